"""The game modes, battle maps and daily missions."""

DIFFICULTIES = ["EASY", "MEDIUM", "HARD", "HELL"]

# In mode order: ARCADE 0 (the story), VERSUS 1, SURVIVAL 2, TRANING 3. A row's id is
# mode + 4 x difficulty. Rewards per difficulty: the story pays its own fixed amounts and versus
# pays 15 + 10 x difficulty whatever the row says, so their rows repeat those sums for designers;
# a survival run pays multiples of its row (60 x reward for a full run of five); training pays its
# row, which is 0 to match the "0" the mode screen shows.
MODES = [
    {
        "name": "STORY",
        "trainer_img": "mode_story",
        "limit_time": 300,
        "rewards": [10, 10, 10, 10],
        "rule": "Fight through 36 story battles in four chapters. Each chapter ends with a boss, "
                "and every level holds up to three stars.",
    },
    {
        "name": "VERSUS",
        "trainer_img": "mode_versus",
        "limit_time": 300,
        "rewards": [15, 25, 35, 45],
        "rule": "One fight against the opponent of your choice. Bring their HP to 0 to win; "
                "higher difficulties pay more zeni.",
    },
    {
        "name": "SURVIVAL",
        "trainer_img": "mode_survival",
        "limit_time": 300,
        "rewards": [2, 3, 4, 6],
        "rule": "Face five random opponents in a row. Your HP carries over from fight to fight "
                "and one defeat ends the run; the further you get, the more zeni you earn.",
    },
    {
        "name": "TRAINING",
        "trainer_img": "mode_training",
        "limit_time": 0,
        "rewards": [0, 0, 0, 0],
        "rule": "Practise freely: nobody takes damage and the opponent stands still.",
    },
]

# What the difficulty adds to the rule text of the fighting modes.
DIFFICULTY_RULES = {
    "EASY": "Opponents are slow to react.",
    "MEDIUM": "Opponents block and strike back.",
    "HARD": "Opponents punish every opening.",
    "HELL": "Opponents read your every move.",
}

# A map's number is its row: the story always fights on map 1, and the map chooser names maps 1
# and 2 "OUTERSPACE" and "DESTROYED CITY".
MAPS = [
    {"name": "Scorched Canyon", "prefab": "ScorchedCanyon"},
    {"name": "Outer Space", "prefab": "OuterSpace"},
    {"name": "Destroyed City", "prefab": "DestroyedCity"},
]

# Keyed by the daily task id the match results and the lucky wheel report (the wheel reports 4).
DAILY_MISSIONS = [
    {"id": 1, "desciption": "Win 3 versus fights", "target": 3, "reward": 50, "reward_type": "ZENIE"},
    {"id": 2, "desciption": "Win 2 story battles", "target": 2, "reward": 50, "reward_type": "ZENIE"},
    {"id": 3, "desciption": "Finish a survival run", "target": 1, "reward": 80, "reward_type": "ZENIE"},
    {"id": 4, "desciption": "Spin the lucky wheel 3 times", "target": 3, "reward": 40, "reward_type": "ZENIE"},
    {"id": 5, "desciption": "Complete every daily mission", "target": 4, "reward": 5, "reward_type": "DIAMOND"},
]

"""The fighter roster: archetypes, then one line per slot saying what differs.

A slot is the row position in the fighter table and identifies the fighter everywhere, so lines
are never reordered or removed: new fighters go at the end, before the announced-only rows.

Each form of a fighter is one CharacterInfo record; its name is the fighter's asset name (the
display name without spaces and punctuation), followed by "_" + the form's suffix for every form
after the base one. The same names are the fighters' skins; the base form's skin previews the
fighter in the menus, and the asset name is also its avatar and intro picture.

A slot whose internal name is not fit to be seen (the seasonal gift finds "Boss15" by its name,
and owned fighters are stored by name) sets "display_name" among its differences: the HUD and
the fighter lists show that instead, while every lookup keeps the name.
"""

# Forms: the suffixes of the forms after the base form (so a fighter has len + 1 forms, 1 to 3).
# ai_level: the power tier shown to designers (0 weakest .. 9 boss); the brain takes its level
# from the match rules, never from here.
ARCHETYPES = {
    "rookie": {"forms": [], "ai_level": 0},
    "speedster": {"forms": ["Ascended"], "ai_level": 2},
    "striker": {"forms": ["Ascended", "Zenith"], "ai_level": 3},
    "bruiser": {"forms": ["Ascended"], "ai_level": 4},
    "caster": {"forms": ["Ascended", "Zenith"], "ai_level": 5},
    "boss": {"forms": ["Awakened", "Apex"], "ai_level": 9},
}

# How a slot is obtained: (price_type, unlock_price).
STARTER = ("ZENIE", 0)  # owned by every new profile


def zeni(price):
    """Bought in the shop for zeni."""
    return ("ZENIE", price)


def own_adverts(count):
    """Unlocked by watching this many adverts for this fighter in the shop."""
    return ("DIRECT_ADS", count)


def total_adverts(count):
    """Joins the roster by itself once this many adverts have been watched in all."""
    return ("ADS", count)


def diamonds(price):
    """A premium fighter; the wheel and the login ladder give some of them away."""
    return ("DIAMOND", price)


GIFT = ("NOEL_GIFT", 0)  # the dated special gift
COMING_SOON = ("COMMING_SOON", 0)  # announced only: hidden, never an opponent

# (name, archetype, how it is obtained, differences from the archetype); the name is shown unless
# the differences give a display_name
ROSTER = [
    ("Tavren Hale", "striker", STARTER, {"ai_level": 1}),
    ("Mirelle Dacre", "speedster", STARTER, {"ai_level": 0}),
    ("Oskan Brael", "bruiser", STARTER, {"ai_level": 1}),
    ("Veyra Quell", "caster", STARTER, {"ai_level": 2}),
    ("Halvik Stone", "striker", zeni(550), {"forms": ["Ascended"]}),
    ("Brannock", "bruiser", zeni(550), {}),
    ("Sable Ithra", "speedster", zeni(550), {"forms": ["Ascended", "Eclipse"]}),  # lucky wheel
    ("Corvane", "caster", zeni(1000), {"forms": ["Ascended"]}),
    ("Idra Marrak", "striker", zeni(1500), {}),
    ("Pell Ostrow", "rookie", zeni(500), {}),
    ("Ashkar Vaunt", "boss", zeni(1050), {"ai_level": 6}),  # first chapter boss
    ("Lio Fennick", "speedster", own_adverts(10), {}),
    ("Brisa Tollan", "caster", own_adverts(10), {"forms": ["Ascended"]}),
    ("Ruk Damaskin", "bruiser", own_adverts(10), {}),
    ("Ilsa Varrow", "striker", zeni(1500), {}),
    ("Orrin Kesh", "caster", zeni(1500), {}),  # lucky wheel
    ("Wren Mereth", "speedster", zeni(1500), {}),
    ("Wystan Oare", "bruiser", own_adverts(15), {}),
    ("Sefa Calder", "striker", total_adverts(20), {"forms": ["Ascended"]}),
    ("Emric Thale", "caster", own_adverts(15), {"forms": ["Ascended"]}),
    ("Dravos Kett", "bruiser", total_adverts(30), {"forms": ["Ascended", "Zenith"]}),
    ("Solenne Arc", "caster", diamonds(150), {}),  # login ladder
    ("Kestrel Dawn", "speedster", zeni(1700), {"forms": ["Ascended", "Zenith"]}),  # login ladder
    ("Vorhaal", "boss", diamonds(300), {}),  # boss of the second and last chapters
    ("Pip Lanternjaw", "rookie", own_adverts(15), {}),
    ("Cazimir Rhune", "boss", diamonds(300), {}),  # third chapter boss
    ("Ottaline Brisk", "speedster", total_adverts(40), {}),
    ("Barrow Kinch", "bruiser", total_adverts(50), {}),
    ("Ysolde Marn", "caster", total_adverts(60), {}),
    ("Zephrine", "speedster", diamonds(150), {"forms": ["Ascended", "Tempest"]}),  # lucky wheel
    ("Haskel Dun", "striker", total_adverts(70), {"forms": ["Ascended"]}),
    ("Meridian Roux", "caster", total_adverts(80), {}),
    ("Idris Vantor", "striker", diamonds(150), {"ai_level": 7}),  # login ladder
    ("Thorne Adeyu", "bruiser", zeni(1700), {"ai_level": 7}),
    ("Lunet Sarova", "caster", zeni(1700), {"forms": ["Ascended"], "ai_level": 7}),
    ("Boss15", "boss", GIFT, {"ai_level": 8, "display_name": "Ulvar Frostcrown"}),  # the frost king
    ("Nameless Rival", "rookie", COMING_SOON, {}),
]

/*
 * Checks the quick fight option from its text to the running battle. Parse turns
 * "MODE,P1,P2,DIFFICULTY" into a match or an error, CheckSlots holds the match's slots against the
 * fighter table of a content directory, and Start takes a match into a world. The option tests
 * need no game, while the run tests drive a BattleWorld and watch which scene becomes active.
 */
#include "game/sim/QuickFight.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/core/SceneIndex.h"
#include "game/match/GameManager.h"
#include "game/match/InGameManager.h"
#include "support/BattleWorld.h"

namespace {

TEST(QuickFightOption, ReadsModeSlotsAndDifficulty) {
    const content::QuickFightParse versus = content::QuickFight::Parse("VERSUS,3,12,HELL");
    ASSERT_TRUE(versus.ok) << versus.error;
    EXPECT_EQ(versus.match.mode, GameMode::VERSUS);
    EXPECT_EQ(versus.match.player, 3);
    EXPECT_EQ(versus.match.npc, 12);
    EXPECT_EQ(versus.match.difficulty, GameDifficult::HELL);
    // Training is accepted in full and in the fighter table's own spelling.
    EXPECT_EQ(content::QuickFight::Parse("TRAINING,0,0,EASY").match.mode, GameMode::TRANING);
    EXPECT_EQ(content::QuickFight::Parse("TRANING,0,0,EASY").match.mode, GameMode::TRANING);

    struct Bad {
        const char* text;
        const char* names;  // what the message must point at
    };
    // In order, the texts have a field too few, a mode this option does not take, a slot that is
    // no number, a negative slot, a difficulty in lower case, a trailing comma that makes a fifth
    // field, and a space after a digit.
    const Bad bad[] = {
        {"VERSUS,1,2", "MODE,P1,P2,DIFFICULTY"}, {"ARCADE,1,2,EASY", "MODE"},  {"VERSUS,x,2,EASY", "P1"},
        {"VERSUS,1,-2,EASY", "P2"},              {"VERSUS,1,2,hard", "DIFFICULTY"}, {"VERSUS,1,2,EASY,", "MODE,P1"},
        {"VERSUS,1 ,2,EASY", "P1"},
    };
    for (const Bad& b : bad) {
        const content::QuickFightParse parsed = content::QuickFight::Parse(b.text);
        EXPECT_FALSE(parsed.ok) << b.text;
        EXPECT_NE(parsed.error.find(b.names), std::string::npos) << parsed.error;
    }
}

TEST(QuickFightOption, RefusesSlotsTheTableCannotPlay) {
    const std::filesystem::path root = AURA_TEST_CONTENT_DIR;
    // An empty string means that both slots can be played; otherwise the string says what is
    // wrong.
    EXPECT_EQ(content::QuickFight::CheckSlots(content::QuickFight::Parse("VERSUS,0,35,EASY").match, root), "");
    struct Bad {
        const char* text;
        const char* says;
    };
    // The table runs from 0 to 36, but slot 36 is in it without being playable. So 37 and 36 are
    // refused with different messages, and the message also tells which side the slot belongs to.
    const Bad bad[] = {
        {"VERSUS,37,1,EASY", "P1 slot 37 is not in the fighter table (0 ... 36)"},
        {"VERSUS,0,36,EASY", "P2 slot 36 is not playable yet"},
        {"TRAINING,36,0,EASY", "P1 slot 36 is not playable yet"},
    };
    for (const Bad& b : bad) {
        const std::string problem = content::QuickFight::CheckSlots(content::QuickFight::Parse(b.text).match, root);
        EXPECT_NE(problem.find(b.says), std::string::npos) << b.text << ": " << problem;
    }
    // A table that cannot be read is reported as a problem too, so a missing directory does not
    // pass for playable slots.
    EXPECT_NE(content::QuickFight::CheckSlots({}, root / "missing").find("could not be read"), std::string::npos);
}

TEST(QuickFightRun, GoesStraightToTheBattleAndLeavingStartsTheNext) {
    match_test::BattleWorld battle;
    content::QuickFight::Start(battle.game().world(), content::QuickFight::Parse("SURVIVAL,2,5,HARD").match);
    ASSERT_TRUE(battle.game().RunUntil([] { return InGameManager::Current() != nullptr; }));
    GameManager* rules = GameManager::I();
    EXPECT_EQ(rules->gameMode, GameMode::SURVIVAL);
    EXPECT_EQ(rules->gameDifficult, GameDifficult::HARD);
    EXPECT_EQ(rules->player, 2);
    // The option asked for slot 5, but the check demands only that a survival opponent is not the
    // player's own slot.
    EXPECT_NE(rules->npc, 2);
    EXPECT_EQ(match_test::BattleWorld::CurrentView(), ViewIndex::EmptyView);

    InGameManager::Current()->ChangeScene();  // leaving the fight, as the result screen does
    // This wait has to come first and must succeed. Until the main scene is active the old battle
    // still is, and the wait for Battle below would be met at once.
    ASSERT_TRUE(battle.game().RunUntil([] {
        return engine::World::Current()->scenes().GetActiveScene().buildIndex() == SceneIndex::MainScene;
    }));
    EXPECT_TRUE(battle.game().RunUntil([] {
        return engine::World::Current()->scenes().GetActiveScene().buildIndex() == SceneIndex::Battle;
    }));
}

TEST(QuickFightRun, ASlotOutsideTheRosterOpensTheMenusAndSaysWhy) {
    match_test::BattleWorld battle;
    // 99 is a well-formed number, so Parse takes it and the refusal comes from the fighter table.
    content::QuickFight::Start(battle.game().world(), content::QuickFight::Parse("VERSUS,0,99,EASY").match);
    ASSERT_TRUE(battle.BootToMainScene());
    // A few more frames give a wrongly started battle the chance to replace the main scene before
    // the check.
    battle.game().Frames(5);
    EXPECT_EQ(engine::World::Current()->scenes().GetActiveScene().buildIndex(), SceneIndex::MainScene);
    EXPECT_TRUE(battle.game().log().Contains("slot 99 is not in the fighter table"));
}

}  // namespace

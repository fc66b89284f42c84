/*
 * Builds move lists from fighter forms and compares them with the hit and cost records they come
 * from. One test reads two loaded forms and looks up the expected numbers through Hit, so a change
 * of balance in the data does not break it. The other rewrites one strike's record in a copied
 * form and rebuilds the list, to see how the record decides what the strike and the counter beat.
 */
#include <gtest/gtest.h>

#include "game/data/CharacterInfo.h"
#include "game/data/HitDataIndexName.h"
#include "game/data/HitType.h"
#include "game/match/MoveList.h"
#include "support/FightScene.h"
#include "support/TestGame.h"

namespace {

using testing_support::FightScene;
using testing_support::TestGame;

// Returns the first record with this index. A miss fails the test but still yields a reference to
// an empty static record, so the caller can run on.
const HitData& Hit(const CharacterInfo& form, HitDataIndexName index) {
    for (const HitData& hit : form.hitDataList) {
        if (hit.index == index) return hit;
    }
    ADD_FAILURE() << "no hit record " << static_cast<int>(index);
    static const HitData none;
    return none;
}

// The list reads every number from the form's records, for two fighters.
TEST(MoveList, DamageKiCostAndWhatGetsThroughComeFromTheRecords) {
    TestGame game;
    for (const char* name : {"TavrenHale", "OskanBrael_Ascended"}) {
        SCOPED_TRACE(name);
        const CharacterInfo& form = *FightScene::LoadForms({name}).at(0);
        const std::vector<MoveList::Move> moves = MoveList::Of(form);
        // Fatal on purpose, because the checks below index up to moves[8].
        ASSERT_EQ(moves.size(), 9u);
        using H = HitDataIndexName;
        EXPECT_EQ(moves[0].name, "ATTACK 1");
        EXPECT_EQ(moves[0].damage, Hit(form, H::ATK_COMBO_1).dame);
        EXPECT_EQ(moves[3].damage, Hit(form, H::ATK_COMBO_4).dame);
        EXPECT_EQ(moves[3].input, "ATK x4");
        EXPECT_EQ(moves[4].name, "TELEPORT STRIKE");
        EXPECT_EQ(moves[4].kiCost, static_cast<int>(form.dashStateData.kiCost));
        // This move lands two hits from two records, and its damage is their sum.
        EXPECT_EQ(moves[5].damage, Hit(form, H::SUPER_ATK_PUSH).dame + Hit(form, H::SUPER_ATK_1).dame);
        EXPECT_EQ(moves[6].name, "COUNTER");
        EXPECT_EQ(moves[6].damage, Hit(form, H::COUNTER).dame);
        EXPECT_EQ(moves[7].kiCost, static_cast<int>(form.normalMoveData.kiCost));
        EXPECT_EQ(moves[8].kiCost, static_cast<int>(form.ultimateMoveData.kiCost));
        // A combo strike can be countered and guarded; the counter answers exactly those.
        EXPECT_TRUE(Hit(form, H::ATK_COMBO_1).canCounter);
        EXPECT_EQ(moves[0].beats, "-");
        EXPECT_NE(moves[6].beats.find("ATTACK 1"), std::string::npos);
        EXPECT_EQ(MoveList::Line(moves[0]),
                  "ATTACK 1   ATK   " + std::to_string(moves[0].damage) + " DMG   0 KI   beats: -");
    }
}

// What a strike gets through follows its first hit's record.
TEST(MoveList, ABrokenHitBeatsTheGuardAndAnUncounterableOneTheStance) {
    TestGame game;
    // Taken by value, since the loop below rewrites its hit records.
    CharacterInfo form = *FightScene::LoadForms({"TavrenHale"}).at(0);
    struct Case {
        HitType type;
        bool canCounter;
        const char* beats;
    };
    for (const Case c :
         {Case{HitType::Normal, true, "-"}, Case{HitType::Broken, true, "GUARD"},
          Case{HitType::Hard, false, "COUNTER STANCE"}, Case{HitType::Broken, false, "GUARD, COUNTER STANCE"}}) {
        for (HitData& hit : form.hitDataList) {
            if (hit.index == HitDataIndexName::ATK_COMBO_2) {
                // Both fields are set in every round, so nothing carries over from the case
                // before.
                hit.hitType = c.type;
                hit.canCounter = c.canCounter;
            }
        }
        const std::vector<MoveList::Move> moves = MoveList::Of(form);
        EXPECT_EQ(moves[1].beats, c.beats);
        // The counter must name ATTACK 2 exactly when that strike can be countered: present in the
        // first two cases, absent in the last two.
        EXPECT_EQ(moves[6].beats.find("ATTACK 2") != std::string::npos, c.canCounter) << moves[6].beats;
    }
}

}  // namespace

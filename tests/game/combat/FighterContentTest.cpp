/*
 * Checks the fighter records against each other, the registered prefabs and the skeleton, without
 * running a fight. The fighter table gives the form names, each name loads one CharacterInfo
 * record, and the times in that record are compared with the events keyed in the animations.
 * Prefabs have to be registered before the first test asks for them by name. A change to an
 * animation's length or event time can therefore fail here until the records are brought into
 * line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/resources/Resources.h"
#include "game/combat/states/AtkComboStateBase.h"
#include "game/content/fighters/FighterPrefabs.h"
#include "game/content/skills/SkillPrefabs.h"
#include "game/data/CharacterInfo.h"
#include "game/data/ConfigFighter.h"
#include "game/data/HitDataIndexName.h"
#include "support/TestGame.h"

namespace {

// Length of one animation and the time of one event in it. An empty hit means the event was not
// found, so callers check it before reading the value.
struct Timing {
    float duration = 0.0f;
    std::optional<float> hit;  // the first "Hit" (or "Release") event
};

// Looks the animation up by name and walks its event keys for the wanted event. A missing
// animation is reported with EXPECT, because ASSERT cannot be used in a function that returns a
// value. The empty result then makes the caller's own ASSERT on hit stop the test.
Timing TimingOf(const engine::SkeletonData& data, std::string_view animation, std::string_view event) {
    const int index = data.FindAnimation(animation);
    EXPECT_GE(index, 0) << animation;
    if (index < 0) return {};
    const engine::Animation& a = data.animations()[static_cast<std::size_t>(index)];
    Timing t{a.duration(), std::nullopt};
    const int id = data.FindEvent(event);
    for (const auto& key : a.events()) {
        if (key.event == id) {
            t.hit = key.time;
            // Stops at the first match, so an animation with several strikes is measured by its
            // earliest stored key.
            break;
        }
    }
    return t;
}

// Collects form names row by row in table order, without removing repeats. A table that fails to
// load gives an empty list, which the caller turns into a failure by its check on the size.
std::vector<std::string> EveryForm() {
    auto table = engine::Resources::LoadRecord<ConfigFighter>("DataTable/ConfigFighter");
    std::vector<std::string> forms;
    if (!table) return forms;
    for (const ConfigFighterRecord& row : table->records) {
        for (const std::string& form : row.GetLevelData()) forms.push_back(form);
    }
    return forms;
}

}  // namespace

// Every form a fighter row names has a strict record whose templates exist, whose skin exists,
// which has a hit record for every attack it deals, and whose timings agree with the skeleton.
TEST(FighterContent, EveryFormIsCompleteAndAgreesWithTheAnimations) {
    testing_support::TestGame game;
    content::SkillPrefabs::Register();
    content::FighterPrefabs::Register();
    auto skeleton = engine::SkeletonAnimation::LoadData(content::FighterPrefabs::kSkeletonPath);
    ASSERT_TRUE(skeleton);
    const std::vector<std::string> forms = EveryForm();
    // Guards the loop below: with an empty list it would run no checks and the test would pass.
    ASSERT_GT(forms.size(), 37u);

    // The attacks for which each form must carry a record. A new attack is checked only once it is
    // added here; SUPER_ATK_2, for one, is not required.
    const HitDataIndexName dealt[] = {
        HitDataIndexName::ATK_COMBO_1,  HitDataIndexName::ATK_COMBO_2,     HitDataIndexName::ATK_COMBO_3,
        HitDataIndexName::ATK_COMBO_4,  HitDataIndexName::NORMAL_MOVE,     HitDataIndexName::ULTIMATE_MOVE_0,
        HitDataIndexName::SUPER_ATK_1,  HitDataIndexName::SUPER_ATK_PUSH,  HitDataIndexName::DASH_ATK,
        HitDataIndexName::COUNTER,      HitDataIndexName::COUNTER_ATK,     HitDataIndexName::ULTIMATE_MOVE_1,
        HitDataIndexName::ULTIMATE_MOVE_LOSE,
    };
    // Starts with the names of the record files and loses one for each form visited. What is left
    // at the end belongs to no fighter.
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(AURA_TEST_CONTENT_DIR) / "CharacterInfo")) {
        files.insert(entry.path().stem().string());
    }
    for (const std::string& name : forms) {
        SCOPED_TRACE(name);
        files.erase(name);
        auto form = engine::Resources::LoadRecord<CharacterInfo>("CharacterInfo/" + name);
        ASSERT_TRUE(form);
        EXPECT_GE(skeleton->FindSkin(form->animatorController), 0);
        EXPECT_EQ(form->atkData.size(), static_cast<std::size_t>(AtkComboStateBase::kComboSteps));
        for (HitDataIndexName index : dealt) {
            bool found = false;
            // The search goes on after the first match, so each record that shares the index has
            // its damage and effect checked.
            for (const HitData& hit : form->hitDataList) {
                if (hit.index != index) continue;
                found = true;
                EXPECT_GT(hit.dame, 0);
                EXPECT_TRUE(hit.hitFx.empty() || engine::Resources::HasPrefab(hit.hitFx)) << hit.hitFx;
            }
            EXPECT_TRUE(found) << HitDataIndexNameName(index);
        }
        // These pointers reach into the loaded record, which lives until the end of this pass and
        // is not changed meanwhile.
        std::vector<const Projectile*> spawned = {&form->normalMoveData.projectile, &form->normalMoveData.particleFx,
                                                  &form->ultimateMoveData.projectile};
        for (const auto& p : form->ultimateMoveData.prepareFx) spawned.push_back(&p);
        for (const auto& p : form->ultimateMoveData.auraFx) spawned.push_back(&p);
        for (const auto& p : form->counterStateData.projectile) spawned.push_back(&p);
        for (const auto& p : form->counterStateData.particleFx) spawned.push_back(&p);
        for (const Projectile* p : spawned) EXPECT_TRUE(engine::Resources::HasPrefab(p->prefab)) << p->prefab;

        // Each combo step lasts past its strike, and its window opens after the strike.
        for (int i = 0; i < AtkComboStateBase::kComboSteps; ++i) {
            const AtkStateData& step = form->atkData[static_cast<std::size_t>(i)];
            const Timing t = TimingOf(*skeleton, AtkComboStateBase::AnimationOf(i), "Hit");
            // Reading an empty optional is undefined, so a missing event must end the test here.
            // An ASSERT leaves the whole test, so the forms after this one are not looked at in
            // that run.
            ASSERT_TRUE(t.hit);
            // With a strike at 0.2 s and an animation of 0.5 s, a changeTime of 0.3 and an endTime
            // of 0.5 pass. A changeTime of 0.2 fails, as the player could then chain away on the
            // very moment of the strike.
            EXPECT_GT(step.changeTime, *t.hit) << "step " << i;
            EXPECT_GE(step.endTime, t.duration) << "step " << i;
            EXPECT_GT(step.endTime, step.changeTime) << "step " << i;
        }
        // Blasts and beams leave on the frame the hands release them.
        const Timing blast = TimingOf(*skeleton, "Normal_Skill_1", "Release");
        ASSERT_TRUE(blast.hit);
        // The comparison allows only float rounding, so the record must repeat the event's time.
        // Moving the event in the skeleton means changing each form's timeCreate as well.
        EXPECT_FLOAT_EQ(form->normalMoveData.projectile.timeCreate, *blast.hit);
        EXPECT_GE(form->normalMoveData.endTime, blast.duration);
        const Timing beam = TimingOf(*skeleton, "Skill_Ultimate_1", "Release");
        ASSERT_TRUE(beam.hit);
        EXPECT_FLOAT_EQ(form->ultimateMoveData.projectile.timeCreate, *beam.hit);
        EXPECT_FALSE(form->ultimateMoveData.projectile.isAutoDestroy) << "the move keeps its beam";
        const Timing push = TimingOf(*skeleton, "Push", "Release");
        ASSERT_TRUE(push.hit);
        // at(0) throws when the list is empty, which fails the test instead of reading past the
        // end.
        EXPECT_FLOAT_EQ(form->counterStateData.projectile.at(0).timeCreate, *push.hit);
        // The teleport strike has time to land before the teleport may restart.
        const Timing teleportStrike = TimingOf(*skeleton, "Atk_Combo_1", "Hit");
        // The strike lands waitTime plus the event time after the start: with 0.1 and 0.2 s,
        // changeTime must be more than 0.3 s.
        EXPECT_GT(form->dashStateData.changeTime, form->dashStateData.waitTime + *teleportStrike.hit);
        EXPECT_GT(form->ultimateMoveData.kiCost, form->normalMoveData.kiCost);
    }
    EXPECT_TRUE(files.empty()) << "records no fighter names, e.g. " << (files.empty() ? "" : *files.begin());
}

// Forms are stronger than the one before, but by a fifth or so, not by multiples.
TEST(FighterContent, FormsGrowWithoutRunningAway) {
    testing_support::TestGame game;
    auto table = engine::Resources::LoadRecord<ConfigFighter>("DataTable/ConfigFighter");
    ASSERT_TRUE(table);
    for (const ConfigFighterRecord& row : table->records) {
        const std::vector<std::string> names = row.GetLevelData();
        // Starts at 1 to pair each form with the one before it in the same row; a row with a
        // single form has nothing to compare.
        for (std::size_t i = 1; i < names.size(); ++i) {
            auto before = engine::Resources::LoadRecord<CharacterInfo>("CharacterInfo/" + names[i - 1]);
            auto after = engine::Resources::LoadRecord<CharacterInfo>("CharacterInfo/" + names[i]);
            ASSERT_TRUE(before && after) << names[i];
            // The casts keep the fraction, since 1200 / 1000 in integers would be 1. From 1000 HP
            // the next form must lie above 1100 and below 1350.
            const float hp = static_cast<float>(after->maxHP) / static_cast<float>(before->maxHP);
            EXPECT_GT(hp, 1.1f) << names[i];
            EXPECT_LT(hp, 1.35f) << names[i];
            // The first hit record stands for the form's strength, so the records need a first
            // entry that means the same attack in both forms. Damage must rise, while maximum ki
            // may stay level.
            EXPECT_GT(after->hitDataList.front().dame, before->hitDataList.front().dame) << names[i];
            EXPECT_GE(after->maxKI, before->maxKI) << names[i];
        }
    }
}

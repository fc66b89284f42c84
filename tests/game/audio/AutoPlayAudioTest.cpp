/*
 * Checks that a pooled effect returns to its SpawnPool after the longer of its lifeTime and its
 * clip, whether or not the sound is heard. Effect describes an object with an AudioSource and an
 * AutoPlayAudio, and the tests spawn it and step game time to just before and just after the
 * expected return.
 */
#include "game/audio/AutoPlayAudio.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/pool/SpawnPool.h"
#include "game/save/DataManager.h"
#include "support/LoopbackGame.h"

namespace {

// Lies between the two life times tried below, so each side wins once: 3.5 over 2, then 5 over
// 3.5.
constexpr double kClipSeconds = 3.5;
constexpr float kMargin = 0.1f;  // seconds either side of the expected return

class AutoPlayAudioTest : public audio_game_test::LoopbackGame {
protected:
    AutoPlayAudioTest() : clip(audio_test::Tone(441.0, kClipSeconds)) {
        pool = engine::GameObject::Create("Pool")->AddComponent<engine::SpawnPool>("TestEffects");
    }

    engine::Prefab Effect(float lifeTime) const {
        // The clip and life time are captured by value, so the factory does not depend on the
        // fixture or on this call's argument.
        return engine::Prefab("Spark_" + std::to_string(lifeTime), [clip = clip, lifeTime] {
            auto spark = std::make_unique<engine::GameObject>("Spark");
            spark->AddComponent<engine::AudioSource>()->SetClip(clip);
            spark->AddComponent<AutoPlayAudio>()->lifeTime = lifeTime;
            return spark;
        });
    }

    std::shared_ptr<const engine::AudioClip> clip;
    engine::SpawnPool* pool = nullptr;
};

TEST_F(AutoPlayAudioTest, TheEffectGoesBackAfterTheLongerOfItsLifeAndItsSound) {
    struct Case {
        float lifeTime;
        float expectedReturn;
    };
    for (const Case c : {Case{2.0f, static_cast<float>(kClipSeconds)}, Case{5.0f, 5.0f}}) {
        SCOPED_TRACE(testing::Message() << "life time " << c.lifeTime);
        engine::GameObject* spark = pool->Spawn(Effect(c.lifeTime));
        ASSERT_NE(spark, nullptr);
        engine::AudioSource* source = spark->GetComponent<engine::AudioSource>();
        EXPECT_TRUE(source->isPlaying());
        EXPECT_FLOAT_EQ(spark->GetComponent<AutoPlayAudio>()->ReturnDelay(), c.expectedReturn);

        // For the first case this reaches 3.4 s, and the step below reaches 3.6 s.
        game.Seconds(c.expectedReturn - kMargin);
        EXPECT_TRUE(pool->IsSpawned(spark));
        game.Seconds(2 * kMargin);
        EXPECT_FALSE(pool->IsSpawned(spark));
        EXPECT_FALSE(source->isPlaying());
    }
}

TEST_F(AutoPlayAudioTest, WithSoundOffTheEffectIsSilentButStillGoesBackOnTime) {
    DataManager::I()->SetSoundOn(false);
    engine::GameObject* spark = pool->Spawn(Effect(1.0f));
    ASSERT_NE(spark, nullptr);
    EXPECT_FALSE(spark->GetComponent<engine::AudioSource>()->isPlaying());
    EXPECT_LT(ListenRms(0.2), audio_game_test::kSilentRms);
    // The clip's length counts even though it is not playing: with a life of 1 s the effect still
    // stays out until 3.5 s.
    game.Seconds(static_cast<float>(kClipSeconds) - kMargin);
    EXPECT_TRUE(pool->IsSpawned(spark));
    game.Seconds(2 * kMargin);
    EXPECT_FALSE(pool->IsSpawned(spark));
}

}  // namespace

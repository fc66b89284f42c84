/*
 * Plays a pooled effect's sound when the object is spawned and books its return at the same
 * moment, on the source that Awake settled.
 */
#include "game/audio/AutoPlayAudio.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/pool/PoolManager.h"
#include "game/save/DataManager.h"
#include "game/audio/BattleAudio.h"

void AutoPlayAudio::Awake() {
    if (!source) source = gameObject().GetComponent<engine::AudioSource>();
}

void AutoPlayAudio::OnSpawned() {
    if (engine::AudioSource* audio = source.Get(); audio && !Muted()) audio->Play();
    // Booked even when muted or without a source, since the effect still has to go back.
    engine::PoolManager::Despawn(&gameObject(), ReturnDelay());
}

float AutoPlayAudio::ReturnDelay() const {
    const engine::AudioSource* audio = source.Get();
    const float clipLength = audio && audio->clip() ? static_cast<float>(audio->clip()->length()) : 0.f;
    // A lifeTime of 0.5 with a clip of 1.2 s returns the object after 1.2 s.
    return std::max(lifeTime, clipLength);
}

bool AutoPlayAudio::Muted() const {
    // The battle decides once, when it wakes, whether its effects are heard.
    if (const BattleAudio* battle = BattleAudio::Current()) return battle->isBattleMuted();
    return !DataManager::I()->isSoundOn();
}

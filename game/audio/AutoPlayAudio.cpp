#include "game/audio/AutoPlayAudio.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/pool/PoolManager.h"
#include "game/save/DataManager.h"
#include "game/match/InGameManager.h"

void AutoPlayAudio::Awake() {
    if (!source) source = gameObject().GetComponent<engine::AudioSource>();
}

void AutoPlayAudio::OnSpawned() {
    if (engine::AudioSource* audio = source.Get(); audio && !Muted()) audio->Play();
    engine::PoolManager::Despawn(&gameObject(), ReturnDelay());
}

float AutoPlayAudio::ReturnDelay() const {
    const engine::AudioSource* audio = source.Get();
    const float clipLength = audio && audio->clip() ? static_cast<float>(audio->clip()->length()) : 0.f;
    return std::max(lifeTime, clipLength);
}

bool AutoPlayAudio::Muted() {
    // The battle decides once, when it wakes, whether its effects are heard. Pooled effects live
    // with their battle, so it is looked up once per effect, not once per spawn.
    if (!battle_) battle_ = InGameManager::Current();
    if (InGameManager* battle = battle_.Get()) return battle->isMute;
    return !DataManager::I()->isSoundOn();
}

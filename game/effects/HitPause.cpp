/*
 * Maps a landed hit to a number of frames and asks the engine's clock to hold for them; hits the
 * switch does not list give 0 and request no hold.
 */
#include "game/effects/HitPause.h"

#include "engine/core/Time.h"
#include "game/data/HitDataIndexName.h"

int HitPause::FramesFor(HitDataIndexName hit) {
    switch (hit) {
        case HitDataIndexName::ATK_COMBO_4: return kComboFinisherFrames;
        case HitDataIndexName::COUNTER:
        case HitDataIndexName::COUNTER_ATK: return kCounterFrames;
        case HitDataIndexName::NORMAL_MOVE: return kBlastFrames;
        default: return 0;
    }
}

void HitPause::Landed(HitDataIndexName hit) {
    if (const int frames = FramesFor(hit); frames > 0) engine::Time::HoldFrames(frames);
}

/*
 * Packs a finished fight into a replay and later checks it by simulating the same set-up again on
 * the recorded input. Verify chains the steps: content checksum first, then a fresh run from
 * PlaybackSetup, then Judge on how that run ended. The functions keep no state between calls; what
 * they learn travels in the returned verdict.
 */
#include "game/sim/ReplayVerifier.h"

#include <fmt/format.h>

namespace content {

Replay ReplayVerifier::FromFight(const SimFightRecord& fight, std::uint64_t contentChecksum) {
    Replay replay;
    // The rows as asked for: a row the difficulty drew is drawn again from the same seed, for
    // each opponent of a survival run.
    replay.setup = fight.setup;
    // The copied pointer may refer to input owned elsewhere, so it must not outlive this call
    // inside the replay; PlaybackSetup points it at the replay's own input.
    replay.setup.replayInput = nullptr;
    replay.contentChecksum = contentChecksum;
    replay.input = fight.result.input;
    replay.frames = fight.result.frames;
    replay.finalHash = fight.result.stateHash;
    return replay;
}

SimFightSetup ReplayVerifier::PlaybackSetup(const Replay& replay) {
    SimFightSetup setup = replay.setup;
    // Borrowed, not copied: the replay must stay alive and in place until the run has finished.
    setup.replayInput = &replay.input;
    setup.liveInput = false;
    // The recording holds every frame played, up to the fall that ended it: no frame more.
    setup.maxFrames = static_cast<int>(replay.input.size());
    return setup;
}

ReplayVerdict ReplayVerifier::CheckContent(const Replay& replay, std::uint64_t contentChecksum) {
    ReplayVerdict verdict;
    if (replay.contentChecksum != contentChecksum) {
        verdict.otherContent = true;
        verdict.message = fmt::format("recorded on other content (checksum {:x}, this game's content is {:x})",
                                      replay.contentChecksum, contentChecksum);
        return verdict;
    }
    verdict.ok = true;
    return verdict;
}

ReplayVerdict ReplayVerifier::Judge(const Replay& replay, const SimFightResult& played) {
    ReplayVerdict verdict;
    // Stored before the checks, so a failed verdict still carries the played result.
    verdict.result = played;
    if (!played.ok) {
        verdict.message = "the fight could not be played back: " + played.error;
        return verdict;
    }
    // Both must match: an equal hash after 899 frames fails against a recorded 900.
    if (played.stateHash != replay.finalHash || played.frames != replay.frames) {
        verdict.message = fmt::format("the fight ended differently: state hash {:x} after {} frames, recorded {:x} after {}",
                                      played.stateHash, played.frames, replay.finalHash, replay.frames);
        return verdict;
    }
    verdict.ok = true;
    verdict.message = fmt::format("replay verified: state hash {:x} after {} frames", replay.finalHash, replay.frames);
    return verdict;
}

ReplayVerdict ReplayVerifier::Verify(const Replay& replay, std::uint64_t contentChecksum) {
    ReplayVerdict content = CheckContent(replay, contentChecksum);
    if (!content.ok) return content;
    return Judge(replay, SimRunner::PlayFresh(PlaybackSetup(replay)).result);
}

}  // namespace content

/*
 * Packs a finished simulated fight into a Replay and checks such a replay by playing it again. The
 * check rests on the simulation being repeatable: same content, setup and input must give the same
 * final hash and frame count.
 */
#include "game/content/sim/ReplayVerifier.h"

#include <fmt/format.h>

namespace content {

Replay ReplayVerifier::FromFight(const SimFightRecord& fight, std::uint64_t contentChecksum) {
    Replay replay;
    replay.setup = fight.setup;
    // The row the fight reports replaces the one in its setup, so playback uses that row.
    replay.setup.npcAiRow = fight.npcAiRow;
    // The pointer refers to input the replay does not own; Verify sets it anew.
    replay.setup.replayInput = nullptr;
    replay.contentChecksum = contentChecksum;
    replay.input = fight.result.input;
    replay.frames = fight.result.frames;
    replay.finalHash = fight.result.stateHash;
    return replay;
}

// Content is compared first, since a fight on other data proves nothing. `ok` becomes true only
// after every check has passed.
ReplayVerdict ReplayVerifier::Verify(const Replay& replay, std::uint64_t contentChecksum) {
    ReplayVerdict verdict;
    if (replay.contentChecksum != contentChecksum) {
        verdict.otherContent = true;
        verdict.message = fmt::format("recorded on other content (checksum {:x}, this game's content is {:x})",
                                      replay.contentChecksum, contentChecksum);
        return verdict;
    }
    // A copy, because the replay is const and its setup needs the input pointer.
    SimFightSetup setup = replay.setup;
    setup.replayInput = &replay.input;
    verdict.result = SimRunner::PlayFresh(setup).result;
    if (!verdict.result.ok) {
        verdict.message = "the fight could not be played back: " + verdict.result.error;
        return verdict;
    }
    if (verdict.result.stateHash != replay.finalHash || verdict.result.frames != replay.frames) {
        verdict.message = fmt::format("the fight ended differently: state hash {:x} after {} frames, recorded {:x} after {}",
                                      verdict.result.stateHash, verdict.result.frames, replay.finalHash, replay.frames);
        return verdict;
    }
    verdict.ok = true;
    verdict.message = fmt::format("replay verified: state hash {:x} after {} frames", replay.finalHash, replay.frames);
    return verdict;
}

}  // namespace content

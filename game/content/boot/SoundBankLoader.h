#pragma once

#include <cstdint>
#include <future>

#include "engine/core/Component.h"
#include "game/content/sound/SoundBank.h"

namespace content {

// Makes the game's sound bank once per run, on a worker thread while the boot goes on, and
// hands it out when it is ready: the menu sounds and music to the audio manager on the same
// object, every clip to the resources as "Sound/" + its bank name ("Sound/fighter/HIT_1", the
// path the fighters' sound entries name). Nothing waits for it until the next scene loads; that
// load waits for it, so no menu or battle ever starts without its sounds.
class SoundBankLoader : public engine::Component {
public:
    static constexpr const char* kResourcePrefix = "Sound/";

    // Starts making the bank from the content folder's sound/ files.
    void Awake() override;
    // From here on, a scene load waits for the bank.
    void Start() override;
    // Hands the bank out as soon as it is ready.
    void Update() override;
    void OnDestroy() override;

    // Waits for the bank if it is still being made and hands it out; later calls do nothing.
    void Finish();

private:
    struct Made {
        sound::SoundBankBuild build;
        double milliseconds = 0.0;  // spent making it
    };

    static Made Make(const std::filesystem::path& soundDir);
    void HandOut(Made made, double waitedMilliseconds);
    void StopListening();

    std::future<Made> pending_;
    std::uint64_t sceneListener_ = 0;
    bool finished_ = false;
};

}  // namespace content

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <future>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/content/sound/SoundBank.h"

namespace content {

// Makes the game's sound bank once per run, on a worker thread while the boot goes on, in two
// stages: the menu and announcer sounds first, then the fighters' sounds and the music. Each
// stage is handed out as soon as it is ready: the menu sounds and music to the audio manager on
// the same object, every clip to the resources as "Sound/" + its bank name
// ("Sound/fighter/HIT_1", the path the fighters' sound entries name). The main scene's load waits
// for the menu sounds only; any other scene's load (a battle) waits for the whole bank, so no
// battle ever starts without its sounds. A later boot in the same run (the sim plays each fight
// from a fresh boot) reuses the bank while the sound files are unchanged.
class SoundBankLoader : public engine::Component {
public:
    static constexpr const char* kResourcePrefix = "Sound/";

    // Starts making the bank from the content folder's sound/ files.
    void Awake() override;
    // From here on, a scene load waits for what it needs of the bank.
    void Start() override;
    // Hands each stage out as soon as it is ready.
    void Update() override;
    void OnDestroy() override;

    // Waits for the whole bank if it is still being made and hands it out; later calls do nothing.
    // A stage whose making failed is reported as an error and handed out empty (the game plays
    // without those sounds); it never leaves anyone waiting.
    void Finish();

    using BuildFunction =
        std::function<sound::SoundBankBuild(const std::filesystem::path&, std::span<const char* const>)>;
    // Makes each stage with `build` instead of SoundBank::Build (nullptr: SoundBank::Build again).
    static void SetBuildForTests(BuildFunction build);

private:
    struct Made {
        sound::SoundBankBuild build;
        double milliseconds = 0.0;  // spent making it
    };
    // What the sound files were when a bank was made from them: a change of any means a new bank.
    struct FileStamp {
        std::filesystem::file_time_type written;
        std::uintmax_t size = 0;
        bool operator==(const FileStamp&) const = default;
    };
    struct Kept {
        std::filesystem::path soundDir;
        std::vector<FileStamp> stamps;
        std::shared_ptr<const Made> menu;
        std::shared_ptr<const Made> rest;
    };
    enum Stage { kMenuStage, kRestStage, kStageCount };

    static BuildFunction& Builder();
    static std::shared_ptr<const Made> Make(const std::filesystem::path& soundDir, Stage stage);
    // The stage's bank once made; the failure reported and an empty bank when making it threw.
    std::shared_ptr<const Made> Take(Stage stage);
    std::shared_ptr<const Made> Failed(Stage stage, const std::string& what);
    // Stamps of the bank's files; empty when one cannot be read (such a bank is not kept).
    static std::vector<FileStamp> Stamps(const std::filesystem::path& soundDir);
    // The bank this run made last, held on the main thread.
    static Kept& KeptBank();
    // Keeps a whole bank for later boots of the run (not when its files could not be stamped).
    void Keep(const std::shared_ptr<const Made>& menu, const std::shared_ptr<const Made>& rest) const;
    // Waits for a stage if it is still being made and hands it out; nothing once it has been.
    void FinishStage(Stage stage);
    void HandOut(Stage stage, const std::shared_ptr<const Made>& made, double waitedMilliseconds, bool reused);
    void StopListening();

    std::future<std::shared_ptr<const Made>> pending_[kStageCount];
    std::shared_ptr<const Made> handedOut_[kStageCount];
    std::filesystem::path soundDir_;
    std::vector<FileStamp> stamps_;
    std::uint64_t sceneListener_ = 0;
    bool failed_ = false;
};

}  // namespace content

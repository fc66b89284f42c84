// prefs.json and its backup as the game finds them at start: any bytes load without a crash, and a
// save afterwards goes through.
#include "engine/prefs/PlayerPrefs.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (fuzz::QuietLog(), true);
    static const fuzz::ScratchDataDirectory dir;
    (void)quiet;
    dir.Empty();
    // The first half is prefs.json, the second the backup, so damage in both is reached.
    const std::string_view text = fuzz::Text(data, size);
    dir.Write(engine::PlayerPrefs::kFileName, text.substr(0, size / 2 + size % 2));
    dir.Write(engine::PlayerPrefs::kBackupFileName, text.substr(size / 2 + size % 2));
    engine::PlayerPrefs::ResetForTests();
    engine::PlayerPrefs::Load();
    engine::PlayerPrefs::SetInt("fuzz", 1);
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::ResetForTests();
    return 0;
}

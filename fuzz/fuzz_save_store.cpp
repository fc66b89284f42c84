// The save store's files: the first byte chooses whether the rest is the file's bytes as found on
// disk, or the plain text the store scrambles and writes itself (so the parser behind the
// unscrambling is reached too).
#include <memory>

#include "engine/services/IDeviceService.h"
#include "engine/services/Services.h"
#include "fuzz/FuzzSupport.h"
#include "game/save/SaveGameManager.h"

namespace {

class FuzzDevice final : public engine::IDeviceService {
public:
    std::string UniqueIdentifier() override { return "fuzz-device-0001"; }
    engine::StorePageResult OpenStorePage() override { return {}; }
    void Quit() override {}
    bool QuitRequested() const override { return false; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool setUp = [] {
        fuzz::QuietLog();
        engine::Services::SetDevice(std::make_unique<FuzzDevice>());
        return true;
    }();
    static const fuzz::ScratchDataDirectory dir;
    (void)setUp;
    if (size == 0) return 0;
    dir.Empty();
    auto& store = AFramework::SaveGameManager::I();
    const std::string_view text = fuzz::Text(data + 1, size - 1);
    if (data[0] & 1) {
        store.SaveToFile(AFramework::SaveGameManager::MANDATORY_SAVE_NAME, std::string(text), false);
    } else {
        dir.Write(AFramework::SaveGameManager::MANDATORY_SAVE_NAME, text);
    }
    store.Load(true, false);
    return 0;
}

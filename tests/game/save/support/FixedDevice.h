#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/services/IDeviceService.h"
#include "engine/services/Services.h"

namespace core_test {

// A device whose identifier the test chooses, so scrambled bytes can be checked by hand.
class FixedDevice final : public engine::IDeviceService {
public:
    explicit FixedDevice(std::string id) : id_(std::move(id)) {}
    std::string UniqueIdentifier() override { return id_; }
    engine::StorePageResult OpenStorePage() override { return {}; }
    void Quit() override { quit_ = true; }
    bool QuitRequested() const override { return quit_; }

    // Installs a device with this identifier for the rest of the test.
    static void Install(std::string id) { engine::Services::SetDevice(std::make_unique<FixedDevice>(std::move(id))); }

private:
    std::string id_;
    bool quit_ = false;
};

}  // namespace core_test

/*
 * Holds at most one waiting callback and hands it the next named press from the matching device,
 * then forgets it. A separate reload callback stays installed and runs on request. Both live in
 * one static state without a lock.
 */
#include "engine/input/BindingCapture.h"

#include <utility>

namespace engine {
namespace {

struct State {
    std::function<void(const std::string&)> caught;
    BindingCapture::Device device = BindingCapture::Device::Keyboard;
    std::function<void()> reload;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

void BindingCapture::Catch(Device device, std::function<void(const std::string&)> caught) {
    S().device = device;
    S().caught = std::move(caught);
}

void BindingCapture::Cancel() { S().caught = nullptr; }

bool BindingCapture::waiting() { return static_cast<bool>(S().caught); }

// Keeps its last value after a catch ends, so it means something only while waiting() is true.
BindingCapture::Device BindingCapture::waitingFor() { return S().device; }

bool BindingCapture::Offer(Device device, std::string_view name) {
    State& s = S();
    if (!s.caught || s.device != device || name.empty()) return false;
    // The catch is over before it is told, so it may start another.
    auto caught = std::move(s.caught);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    s.caught = nullptr;
    caught(std::string(name));
    return true;
}

void BindingCapture::InstallReload(std::function<void()> reload) { S().reload = std::move(reload); }

bool BindingCapture::Reload() {
    if (!S().reload) return false;
    S().reload();
    return true;
}

}  // namespace engine

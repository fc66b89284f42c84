/*
 * Keeps one program-wide pointer to the current notice board and sends messages there, or to the
 * log.
 */
#include "game/save/ProfileNotice.h"

#include "engine/core/Log.h"

namespace {

ProfileNotice* installed = nullptr;

}  // namespace

ProfileNotice::~ProfileNotice() {
    // A board that was already replaced leaves its successor installed.
    if (installed == this) installed = nullptr;
}

void ProfileNotice::Install(ProfileNotice* notice) { installed = notice; }

ProfileNotice* ProfileNotice::Current() { return installed; }

void ProfileNotice::Tell(std::string_view message) {
    if (installed) {
        installed->ShowProfileMessage(message);
    } else {
        engine::Log::Infof("profile: {} (no dialog manager to show it)", message);
    }
}

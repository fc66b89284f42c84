/*
 * Keeps one flag for the whole process, off until Set turns it on.
 */
#include "game/content/UnseenPictures.h"

namespace content {
namespace {

bool& Setting() {
    static bool unseen = false;
    return unseen;
}

}  // namespace

void UnseenPictures::Set(bool unseen) { Setting() = unseen; }

bool UnseenPictures::on() { return Setting(); }

}  // namespace content

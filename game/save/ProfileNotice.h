#pragma once

#include <string_view>

// Where the profile tells the player something it decided by itself (a fighter unlocked by the
// adverts watched). The menus' dialog manager installs itself while it lives and shows the text
// in a message dialog; with none installed the text goes to the log.
class ProfileNotice {
public:
    ProfileNotice() = default;
    virtual ~ProfileNotice();
    ProfileNotice(const ProfileNotice&) = delete;
    ProfileNotice& operator=(const ProfileNotice&) = delete;

    // Puts a notice board in charge (null: none). Not owned; one that goes away removes itself.
    static void Install(ProfileNotice* notice);
    static ProfileNotice* Current();
    // Shows the text on the installed board, else logs it.
    static void Tell(std::string_view message);

    // Shows one message to the player.
    virtual void ShowProfileMessage(std::string_view message) = 0;
};

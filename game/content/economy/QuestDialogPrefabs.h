#pragma once

#include <memory>

namespace engine {
class GameObject;
}

namespace content {

// The reward dialogs around the main menu, registered as "Dialogs/<name>": Quests,
// DialyRewardDialog, DailyLoginDialog, NoelGiftDialog, AchievementDialog and RatingDialog; and
// the online gift's button with its pop-up as the prefab "UI/GiftOnline", which the menu places.
class QuestDialogPrefabs {
public:
    static constexpr const char* kGiftOnlinePrefab = "UI/GiftOnline";

    static void Register();
    // A new online-gift widget (a full-screen layer: the gift button at the lower left, the
    // pop-up centred, hidden); it makes the game's GiftOnlineManager when there is none.
    static std::unique_ptr<engine::GameObject> BuildGiftOnline();
};

}  // namespace content

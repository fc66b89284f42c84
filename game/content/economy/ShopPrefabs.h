#pragma once

namespace content {

// The fighter shop: the view "Views/ShopView" (roster, portrait, stats, unlock panel and the
// sponsor-break coin panel) and the dialog "Dialogs/BuyACharacterDialog".
class ShopPrefabs {
public:
    static void Register();
};

}  // namespace content

#pragma once

namespace content {

// The exchange and the boosters: the view "Views/IAPShopView" and the dialogs
// "Dialogs/BuyZeniDialog" and "Dialogs/BoosterDialog".
class ExchangePrefabs {
public:
    static void Register();
};

}  // namespace content

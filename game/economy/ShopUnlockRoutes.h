#pragma once

#include <array>
#include <optional>
#include <string>

// How each roster slot can be unlocked on the shop screen and the unlock dialog. The route
// belongs to the slot, not to the fighter table: a fixed zeni price, or a count of rewarded
// adverts kept per fighter in two preferences (watched, required). Every other slot has no
// route here.
class ShopUnlockRoutes {
public:
    static constexpr int kRosterSlots = 37;
    // Slots below this one may be tried for one fight with a rewarded advert.
    static constexpr int kFirstSlotWithoutTrial = 20;

    // The preference pair that counts one advert fighter's adverts.
    struct AdvertCounter {
        const char* watchedKey;
        const char* requiredKey;
    };

    // The zeni price of a zeni slot, or nothing.
    static std::optional<int> ZeniPrice(int slot);
    // The advert counter of an advert slot, or nothing.
    static std::optional<AdvertCounter> Advert(int slot);
    static bool IsZeniSlot(int slot) { return ZeniPrice(slot).has_value(); }
    static bool IsAdvertSlot(int slot) { return Advert(slot).has_value(); }

    // Adverts watched and required for an advert slot (0 and 0 for any other).
    static int Watched(int slot);
    static int Required(int slot);
    // Counts one more watched advert for an advert slot, stored at once; false for any other slot.
    static bool CountWatched(int slot);
    // "Watch " + watched + "/" + required, as the locked panels show the progress.
    static std::string WatchProgress(int slot);

    // The price texts of every slot ("550", ...; empty for slots without a zeni price).
    static std::array<std::string, kRosterSlots> PriceTexts();
};

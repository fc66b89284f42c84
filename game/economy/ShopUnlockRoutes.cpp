/*
 * Answers how a slot is unlocked by searching two fixed tables, one of zeni prices and one of
 * advert counters. The advert counts live in the preferences under the keys the table supplies, so
 * they are read afresh on each call.
 */
#include "game/economy/ShopUnlockRoutes.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/ui/ViewManager.h"

namespace {

struct ZeniRoute {
    int slot;
    int price;  // zeni
};

// PriceTexts indexes its array by these slots without a check, so each must stay below
// kRosterSlots; the highest here is 34 of 37.
constexpr std::array<ZeniRoute, 13> kZeniRoutes{{
    {4, 550},   {5, 550},   {6, 550},   {7, 1000},  {8, 1500},  {9, 500},   {10, 1050}, {14, 1500},
    {15, 1500}, {16, 1500}, {22, 1700}, {33, 1700}, {34, 1700},
}};

struct AdvertRoute {
    int slot;
    ShopUnlockRoutes::AdvertCounter counter;
};

// Keep a slot out of the zeni table if it is listed here: the shop tests the zeni route first and
// would never reach its adverts.
constexpr std::array<AdvertRoute, 6> kAdvertRoutes{{
    {11, {ViewManager::ADS_11, ViewManager::MAXADS_11}},
    {12, {ViewManager::ADS_12, ViewManager::MAXADS_12}},
    {13, {ViewManager::ADS_13, ViewManager::MAXADS_13}},
    {17, {ViewManager::ADS_17, ViewManager::MAXADS_17}},
    {19, {ViewManager::ADS_19, ViewManager::MAXADS_19}},
    {24, {ViewManager::ADS_24, ViewManager::MAXADS_24}},
}};

}  // namespace

std::optional<int> ShopUnlockRoutes::ZeniPrice(int slot) {
    for (const ZeniRoute& route : kZeniRoutes) {
        if (route.slot == slot) return route.price;
    }
    return std::nullopt;
}

std::optional<ShopUnlockRoutes::AdvertCounter> ShopUnlockRoutes::Advert(int slot) {
    for (const AdvertRoute& route : kAdvertRoutes) {
        if (route.slot == slot) return route.counter;
    }
    return std::nullopt;
}

int ShopUnlockRoutes::Watched(int slot) {
    const auto counter = Advert(slot);
    return counter ? engine::PlayerPrefs::GetInt(counter->watchedKey, 0) : 0;
}

int ShopUnlockRoutes::Required(int slot) {
    const auto counter = Advert(slot);
    return counter ? engine::PlayerPrefs::GetInt(counter->requiredKey, 0) : 0;
}

bool ShopUnlockRoutes::CountWatched(int slot) {
    const auto counter = Advert(slot);
    if (!counter) return false;
    engine::PlayerPrefs::AddToInt(counter->watchedKey, 1);
    // An advert sat through is never lost to a crash right after it.
    engine::PlayerPrefs::Save();
    return true;
}

std::string ShopUnlockRoutes::WatchProgress(int slot) {
    // A slot with no advert route gives "Watch 0/0", so callers check IsAdvertSlot first.
    return "Watch " + std::to_string(Watched(slot)) + "/" + std::to_string(Required(slot));
}

std::array<std::string, ShopUnlockRoutes::kRosterSlots> ShopUnlockRoutes::PriceTexts() {
    std::array<std::string, kRosterSlots> texts;
    for (const ZeniRoute& route : kZeniRoutes) texts[static_cast<size_t>(route.slot)] = std::to_string(route.price);
    return texts;
}

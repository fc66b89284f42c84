#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/ConfigDataManager.h"
#include "game/data/ConfigFighter.h"
#include "game/data/ConfigFighterRecord.h"

namespace core_test {

inline ConfigFighterRecord Fighter(std::string name, CurrencyType type, int price) {
    ConfigFighterRecord r;
    r.name = std::move(name);
    r.skin_name = r.name;
    r.image = r.name;
    r.level_data = r.name;
    r.price_type = type;
    r.unlock_price = price;
    return r;
}

// A small roster in place of the committed one: two free fighters, priced ones, two advert
// fighters at the same price and one announced only.
inline void InstallSmallRoster() {
    auto table = std::make_shared<ConfigFighter>();
    table->primaryKeyName = "name";
    table->records = {
        Fighter("Aster", CurrencyType::ZENIE, 0),    Fighter("Brannoc", CurrencyType::ZENIE, 500),
        Fighter("Cielle", CurrencyType::DIAMOND, 0), Fighter("Doran", CurrencyType::ZENIE, 0),
        Fighter("Evrin", CurrencyType::ADS, 3),      Fighter("Fessa", CurrencyType::ADS, 3),
        Fighter("Gorm", CurrencyType::ADS, 5),       Fighter("Hale", CurrencyType::COMMING_SOON, 0),
    };
    ConfigDataManager::configFighter = table;
}

}  // namespace core_test

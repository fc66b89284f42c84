/*
 * Checks the committed fighter table against rules that other code ties to fixed slots, where a
 * slot is simply a row's position. The constants list which slots are unlocked by which route, and
 * the helpers Playable and OwnedByNewProfile classify a row by its currency and price. The tests
 * combine the two, then check names, story opponents and forms across the table. Moving or
 * inserting a row shifts the slots after it, so the lists here must then still match.
 */
#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/CommittedTables.h"
#include "game/data/StoryLadder.h"

namespace {

// The versus roulette draws slots 0-36 and the shop keeps 37 price texts.
constexpr std::size_t kRosterSlots = 37;
// A survival run needs four other opponents besides the player's own fighter.
constexpr std::size_t kMinPlayableFighters = 6;
// Upper limit for the number of names in a fighter's level data.
constexpr std::size_t kMaxForms = 3;

struct RouteSlot {
    int slot;
    int amount;  // zeni price, or adverts to watch
};

// The shop's unlock routes, which are fixed by slot.
const std::vector<RouteSlot> kZeniSlots{
    {4, 550}, {5, 550}, {6, 550}, {7, 1000}, {8, 1500}, {9, 500}, {10, 1050},
    {14, 1500}, {15, 1500}, {16, 1500}, {22, 1700}, {33, 1700}, {34, 1700},
};
const std::vector<RouteSlot> kAdvertSlots{{11, 10}, {12, 10}, {13, 10}, {17, 15}, {19, 15}, {24, 15}};
// Slots may appear under more than one route: 6 and 15 also have a zeni price, as does login slot
// 22.
const std::vector<int> kWheelSlots{6, 15, 29};
const std::vector<int> kLoginSlots{21, 22, 32};
// The gift is looked up by this name and not by slot; a later test also ties it to slot 35.
const char* const kGiftFighterName = "Boss15";

const std::vector<ConfigFighterRecord>& Roster() { return CommittedTables::Get().fighters.records; }

// COMMING_SOON in the price type marks a fighter that is only announced, whatever its price says.
bool Playable(const ConfigFighterRecord& fighter) { return fighter.price_type != CurrencyType::COMMING_SOON; }

// Free means a price of 0 in ZENIE. A price of 0 in another currency does not count as owned.
bool OwnedByNewProfile(const ConfigFighterRecord& fighter) {
    return fighter.price_type == CurrencyType::ZENIE && fighter.unlock_price == 0;
}

// Uses at(), so a slot beyond the table throws and fails the test instead of reading past the end.
// A negative slot becomes a huge index and throws as well.
const ConfigFighterRecord& Slot(int slot) { return Roster().at(static_cast<std::size_t>(slot)); }

}  // namespace

TEST(Roster, HasEverySlotWithUniqueNames) {
    ASSERT_GE(Roster().size(), kRosterSlots);
    std::set<std::string> names;
    for (const ConfigFighterRecord& fighter : Roster()) {
        EXPECT_FALSE(fighter.name.empty());
        EXPECT_TRUE(names.insert(fighter.name).second) << "name used twice: " << fighter.name;
    }
}

TEST(Roster, AnnouncedFightersComeLastAndEnoughArePlayable) {
    // Splits the table at the first announced fighter. If there is none, the iterator is the end:
    // the check on the rest holds for an empty range, and the distance is the whole roster.
    const auto firstAnnounced = std::find_if(Roster().begin(), Roster().end(),
                                             [](const ConfigFighterRecord& f) { return !Playable(f); });
    EXPECT_TRUE(std::all_of(firstAnnounced, Roster().end(), [](const ConfigFighterRecord& f) { return !Playable(f); }))
        << "a playable fighter follows a COMMING_SOON row";
    EXPECT_GE(static_cast<std::size_t>(firstAnnounced - Roster().begin()), kMinPlayableFighters);
}

TEST(Roster, NewProfileOwnsSlotZeroAndNoFighterThatIsEarned) {
    // Selection screens fall back to slot 0 when the last chosen fighter is locked.
    EXPECT_TRUE(OwnedByNewProfile(Slot(0)));
    // Starts as a copy of the wheel slots and collects the other routes. A slot on two routes,
    // such as 22, is just checked twice.
    std::vector<int> earned{kWheelSlots};
    earned.insert(earned.end(), kLoginSlots.begin(), kLoginSlots.end());
    for (const RouteSlot& route : kZeniSlots) earned.push_back(route.slot);
    for (const RouteSlot& route : kAdvertSlots) earned.push_back(route.slot);
    for (int slot : earned) EXPECT_FALSE(OwnedByNewProfile(Slot(slot))) << "slot " << slot;
}

TEST(Roster, ShopRouteSlotsCarryTheirPriceAndCurrency) {
    for (const RouteSlot& route : kZeniSlots) {
        EXPECT_EQ(Slot(route.slot).price_type, CurrencyType::ZENIE) << "slot " << route.slot;
        EXPECT_EQ(Slot(route.slot).unlock_price, route.amount) << "slot " << route.slot;
    }
    // For advert routes the price column holds the number of adverts to watch, so slot 11 must
    // read 10 with DIRECT_ADS.
    for (const RouteSlot& route : kAdvertSlots) {
        EXPECT_EQ(Slot(route.slot).price_type, CurrencyType::DIRECT_ADS) << "slot " << route.slot;
        EXPECT_EQ(Slot(route.slot).unlock_price, route.amount) << "slot " << route.slot;
    }
}

TEST(Roster, RewardFightersArePlayableAndNotGivenAwayByTheAdvertTotal) {
    const auto gift = std::find_if(Roster().begin(), Roster().end(),
                                   [](const ConfigFighterRecord& f) { return f.name == kGiftFighterName; });
    // Must stop the test on failure, because the iterator is dereferenced below.
    ASSERT_NE(gift, Roster().end());
    // The name is used as a lookup key, so it has to match exactly one row.
    EXPECT_EQ(std::count_if(Roster().begin(), Roster().end(),
                            [](const ConfigFighterRecord& f) { return f.name == kGiftFighterName; }),
              1);
    // The pointers lead into the shared static table, so they stay valid while the list grows.
    std::vector<const ConfigFighterRecord*> rewards{&*gift};
    for (int slot : kWheelSlots) rewards.push_back(&Slot(slot));
    for (int slot : kLoginSlots) rewards.push_back(&Slot(slot));
    for (const RouteSlot& route : kAdvertSlots) rewards.push_back(&Slot(route.slot));
    for (const ConfigFighterRecord* fighter : rewards) {
        EXPECT_TRUE(Playable(*fighter)) << fighter->name;
        EXPECT_FALSE(OwnedByNewProfile(*fighter)) << fighter->name;
        // An ADS row joins the roster once enough adverts are watched in all.
        EXPECT_NE(fighter->price_type, CurrencyType::ADS) << fighter->name;
    }
}

// What players read in the HUD and the lists is a name, never an internal label like "Boss15";
// the gift fighter keeps its internal name, which the gift and saved profiles look it up by.
TEST(Roster, EveryShownNameIsARealNameAndTheGiftKeepsItsInternalOne) {
    std::set<std::string> shown;
    for (const ConfigFighterRecord& fighter : Roster()) {
        const std::string& name = fighter.DisplayName();
        // Digits are refused, so a fighter shown as "Boss15" fails here. The parameter is an
        // unsigned char because std::isalpha is undefined for negative values.
        EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](unsigned char c) {
            return std::isalpha(c) || c == ' ' || c == '\'' || c == '-';
        })) << "slot shows \"" << name << "\"";
        EXPECT_TRUE(shown.insert(name).second) << "shown name used twice: " << name;
    }
    const ConfigFighterRecord& gift = Slot(35);
    EXPECT_EQ(gift.name, kGiftFighterName);
    // DisplayName falls back to the internal name, so this fails when the gift row has no display
    // name of its own.
    EXPECT_NE(gift.DisplayName(), gift.name);
}

TEST(Roster, AdvertTotalFightersNeedAtLeastOneAdvert) {
    for (const ConfigFighterRecord& fighter : Roster()) {
        if (fighter.price_type == CurrencyType::ADS) {
            // With 0, the required total would be reached before a single advert is watched.
            EXPECT_GT(fighter.unlock_price, 0) << fighter.name;
        }
    }
}

TEST(Roster, StoryOpponentsArePlayableSlots) {
    for (int slot : kStoryOpponentSlots) {
        // Checked before Slot is called, so a short table is reported as a failed comparison and
        // not as an exception.
        ASSERT_LT(static_cast<std::size_t>(slot), Roster().size());
        EXPECT_TRUE(Playable(Slot(slot))) << "story opponent slot " << slot;
    }
}

TEST(Roster, EveryFighterNamesOneToThreeDistinctForms) {
    // Shared by all fighters, so a form may not repeat within one fighter or between two.
    std::set<std::string> allForms;
    for (const ConfigFighterRecord& fighter : Roster()) {
        const std::vector<std::string> forms = fighter.GetLevelData();
        EXPECT_GE(forms.size(), 1u) << fighter.name;
        EXPECT_LE(forms.size(), kMaxForms) << fighter.name;
        for (const std::string& form : forms) {
            // Each form is a CharacterInfo asset and a skin, looked up by exact name.
            EXPECT_FALSE(form.empty()) << fighter.name;
            // GetLevelData does not trim, so "A, B" yields " B" with its space, and an exact
            // lookup by that name would miss.
            EXPECT_TRUE(std::none_of(form.begin(), form.end(), [](unsigned char c) { return std::isspace(c); }))
                << fighter.name << ": \"" << form << "\"";
            EXPECT_TRUE(allForms.insert(form).second) << "form used twice: " << form;
        }
        // The base skin is the first form: level data "TavrenHale,TavrenHale_Ascended" needs the
        // skin name TavrenHale.
        EXPECT_EQ(fighter.skin_name, forms.front()) << fighter.name;
        EXPECT_FALSE(fighter.image.empty()) << fighter.name;
    }
}

/*
 * Checks the casino wheel at two levels. The first tests call CasinoWheel's static functions
 * directly: weights become a table, a draw becomes a segment, and a segment becomes a stop angle,
 * next to the cooldown and the reading of weights from JSON. The CasinoScreen tests then drive the
 * booted view under a set clock, clicking a button, running the game until the prize or a dialog
 * appears, and comparing the profile before and after. They share the view's static reward table,
 * which the fixture drops after each test.
 */
#include "game/economy/CasinoWheel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "game/data/ConfigDataManager.h"
#include "game/economy/CasinoView.h"
#include "game/economy/QuestBook.h"
#include "game/ui/MessageDialog.h"
#include "game/ui/MessageWithOptionDialog.h"
#include "game/economy/support/RewardsWorld.h"

namespace {

using economy_test::At;
using economy_test::RewardsWorld;
using engine::PlayerPrefs;

// One weight for each of the eight segments, adding up to 100, so a weight is also the percentage
// of draws from 0 to 99 that land there.
const CasinoWheel::Weights kWeights{40, 5, 25, 5, 15, 3, 5, 2};

// A draw belongs to the first segment whose cumulative weight is greater than it. With bounds 40
// and 45, draw 39 gives segment 0, draws 40 and 44 give segment 1, and 45 gives segment 2. The
// cases sit on both sides of such bounds to catch an off-by-one comparison.
TEST(CasinoWheel, DrawsLandOnTheSegmentTheirWeightCovers) {
    const CasinoWheel::Table table = CasinoWheel::BuildTable(kWeights);
    struct Case {
        int draw;
        int segment;
    };
    // Cumulative weights: 40, 45, 70, 75, 90, 93, 98, 100.
    for (const Case c : std::vector<Case>{{0, 0}, {39, 0}, {40, 1}, {44, 1}, {45, 2}, {74, 3}, {89, 4}, {92, 5},
                                          {97, 6}, {98, 7}, {99, 7}}) {
        EXPECT_EQ(CasinoWheel::SegmentForDraw(table, c.draw), c.segment) << "draw " << c.draw;
    }
    // Weights short of 100 leave every draw past their total to the last segment.
    const CasinoWheel::Table shortTable = CasinoWheel::BuildTable({10, 10, 10, 10, 10, 10, 0, 0});
    // Six weights of 10 cover draws 0 to 59. Segment 6 has weight 0 and is passed over, and draws
    // from 60 on go to segment 7 although its own weight is 0 too.
    EXPECT_EQ(CasinoWheel::SegmentForDraw(shortTable, 59), 5);
    EXPECT_EQ(CasinoWheel::SegmentForDraw(shortTable, 60), 7);
    EXPECT_EQ(CasinoWheel::SegmentForDraw(shortTable, 99), 7);
}

TEST(CasinoWheel, TheTableAndTheStopAngleFollowTheSegments) {
    const CasinoWheel::Table table = CasinoWheel::BuildTable(kWeights);
    EXPECT_EQ(table[6].type, CasinoRewardType::ZENIE);
    EXPECT_EQ(table[6].amount, 60);
    EXPECT_EQ(table[1].type, CasinoRewardType::FIGHTER_0);
    EXPECT_EQ(table[7].type, CasinoRewardType::FIGHTER_3);
    EXPECT_EQ(table[4].chance, 15);
    // The angle is 45 degrees per segment, minus the offset within the segment, minus whole turns.
    // Segment 3 with offset -10 and 12 turns gives 135 + 10 - 4320 = -4175. Whole turns leave the
    // resting position unchanged.
    EXPECT_FLOAT_EQ(CasinoWheel::StopAngle(3, -10, 12), 135.0f + 10.0f - 4320.0f);
    EXPECT_FLOAT_EQ(CasinoWheel::StopAngle(0, 9, 17), -9.0f - 6120.0f);
}

// Each win moves the featured slot along 6, 15, 29, where it stays. A stored slot outside the
// chain, such as 7, starts it again at 6. The avatar index is the slot's place in that chain
// counted from zero, so 29 gives 2.
TEST(CasinoWheel, TheFeaturedFighterFollowsItsChain) {
    EXPECT_EQ(CasinoWheel::FeaturedSlot(0), 6);  // nothing won yet
    EXPECT_EQ(CasinoWheel::FeaturedSlot(6), 15);
    EXPECT_EQ(CasinoWheel::FeaturedSlot(15), 29);
    EXPECT_EQ(CasinoWheel::FeaturedSlot(29), 29);
    EXPECT_EQ(CasinoWheel::FeaturedSlot(7), 6);
    EXPECT_EQ(CasinoWheel::AvatarIndex(29), 2);
}

TEST(CasinoWheel, TheFreeSpinIsReadyAfterExactly900Seconds) {
    const DateTime last = At(2024, 3, 9, 10, 0, 0);
    EXPECT_FALSE(CasinoWheel::IsFreeSpinReady(last.AddSeconds(899), last));
    // A fraction under the limit must not be rounded up to 900.
    EXPECT_FALSE(CasinoWheel::IsFreeSpinReady(last.AddSeconds(899.9), last));
    EXPECT_TRUE(CasinoWheel::IsFreeSpinReady(last.AddSeconds(900), last));
    EXPECT_EQ(CasinoWheel::FreeSpinRemain(last.AddSeconds(899), last), 1);
    // A clock set back before the last free spin keeps the cooldown whole, never frees the spin.
    EXPECT_FALSE(CasinoWheel::IsFreeSpinReady(last.AddSeconds(-86400), last));
    // Without a cap the remainder would be 900 + 86400 seconds, locking the spin for more than a
    // day.
    EXPECT_EQ(CasinoWheel::FreeSpinRemain(last.AddSeconds(-86400), last), 900);
}

TEST(CasinoWheel, TheCountdownShowsWholeMinutesAndSeconds) {
    const DateTime last = At(2024, 3, 9, 10, 0, 0);
    // Half a second after the spin 899.5 seconds remain, and the text drops the fraction: 14
    // minutes 59 seconds. After 845 seconds 55 remain.
    EXPECT_EQ(CasinoWheel::CooldownText(CasinoWheel::FreeSpinRemain(last.AddSeconds(0.5), last)), "Free on 14:59");
    EXPECT_EQ(CasinoWheel::CooldownText(CasinoWheel::FreeSpinRemain(last.AddSeconds(845), last)), "Free on 00:55");
    // 3725 is 1 x 3600 + 2 x 60 + 5.
    EXPECT_EQ(CasinoWheel::TimeToString(3725), "01:02:05");
}

TEST(CasinoWheel, WeightsFromContentAreCheckedAndNamed) {
    EXPECT_EQ(CasinoWheel::ReadWeights(R"({"ArrSpin":[40,5,25,5,15,3,5,2]})", "w.json").weights, kWeights);
    struct Case {
        const char* json;
        const char* error;
    };
    // Each bad input must yield no weights and an error naming the source and the field.
    // 4294967296 is 2 to the 32nd, which would become 0 if cut to 32 bits before the range check.
    // The seventh case overflows a double, and the fifth passes each single range but sums to 101.
    for (const Case c : std::vector<Case>{
             {R"({"ArrSpin":[1,2,3]})", "w.json: ArrSpin: must be a list of 8 whole numbers"},
             {R"({"ArrSpin":[1,2,3,4,5,6,7,-1]})", "w.json: ArrSpin[7]: must be a whole number from 0"},
             {R"({"ArrSpin":[1,2,3,4,5,6,7,"x"]})", "w.json: ArrSpin[7]: must be a whole number from 0"},
             {R"({"ArrSpin":[1,2,3,4,5,6,7,4294967296]})", "w.json: ArrSpin[7]: 4294967296 is outside 0..100"},
             {R"({"ArrSpin":[50,50,1,0,0,0,0,0]})", "w.json: ArrSpin: adds up to 101"},
             {R"({"ArrSpin":[1,2,3,4,5,6,7,8],"Spins":1})", "w.json: Spins: is not a field of the wheel's weights"},
             {R"({"ArrSpin":[1,2,3,4,5,6,7,1e999]})", "w.json: ArrSpin[7]: not valid JSON: number overflow"},
             {R"(not json)", "w.json: not valid JSON"},
         }) {
        const CasinoWheel::WeightsRead read = CasinoWheel::ReadWeights(c.json, "w.json");
        EXPECT_FALSE(read.weights) << c.json;
        // The expected text is searched for inside the error, so a case may give just its telling
        // part.
        EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
    }
    engine::Resources::SetContentRoot(AURA_TEST_CONTENT_DIR);
    const std::optional<CasinoWheel::Weights> shipped = CasinoWheel::LoadWeights();
    ASSERT_TRUE(shipped);
    int total = 0;
    for (int w : *shipped) total += w;
    // A full total means the last segment gets no draws beyond its own weight.
    EXPECT_EQ(total, CasinoWheel::kDrawRange);
}

// The screen itself, on the booted game.
class CasinoScreen : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests can use view without
    // checking it.
    void SetUp() override {
        ASSERT_TRUE(world.booted());
        ASSERT_TRUE(world.ShowView(ViewIndex::CasinoView));
        view = CasinoView::casinoView.Get();
        ASSERT_NE(view, nullptr);
    }
    // The table lives for the run; a test that changes its weights must not leak them.
    void TearDown() override { CasinoView::sConfigReward.reset(); }
    // Spins with the free button and runs until the prize is paid; the segment it landed on.
    int SpinAndLand() {
        // The segment is already settled when the click returns and is read at once, before the
        // wheel has turned. Comparing it later with the angle and the payout therefore checks both
        // against the draw itself.
        EXPECT_EQ(world.Click("ViewManager/CasinoView/FreeButton"), "");
        const int segment = view->spinningSegment();
        // The wait also ends on a dialog because a doubling offer opens while mIsSpinning is still
        // true; waiting for the flag alone would run into the limit.
        EXPECT_TRUE(world.game().RunUntil([this] { return !view->mIsSpinning || RewardsWorld::TopDialog(); }, 400));
        return segment;
    }
    void CloseMessage() {
        // Closes a plain message and nothing else. With no dialog, or with a doubling offer on
        // top, the cast gives null and nothing is pressed.
        if (auto* message = dynamic_cast<MessageDialog*>(RewardsWorld::TopDialog())) message->OnBack();
        world.game().Frames(2);
    }

    RewardsWorld world{At(2024, 3, 9, 10, 0, 0)};
    CasinoView* view = nullptr;
};

TEST_F(CasinoScreen, AFreeSpinAt899SecondsCosts30ZeniAndAt900ItIsFree) {
    DataManager& profile = world.profile();
    const DateTime last = At(2024, 3, 9, 9, 45, 1);  // 899 s before now
    profile.saveData.SetLastFreeCasino(last);
    profile.AddZeni(100);
    view->Setup(nullptr);
    SpinAndLand();
    EXPECT_EQ(profile.saveData.lastFreeCasino(), last) << "a paid spin must not restart the free spin's clock";
    // The draw is not fixed here, so the balance can only be bounded: 100 less the price of 30 is
    // 70, and a prize of 60 zeni brings it to 130.
    EXPECT_LE(profile.zeni(), 100 - 30 + 60);
    EXPECT_EQ(QuestBook::Counter(3), 1);
    CloseMessage();

    DateTimeHelper::SetNow(At(2024, 3, 9, 10, 0, 1));  // 900 s after the last free spin
    // The balance is taken after the first prize, so whatever the second spin lands on, a lower
    // figure can only mean that it was charged.
    const int before = profile.zeni();
    SpinAndLand();
    EXPECT_EQ(profile.saveData.lastFreeCasino(), At(2024, 3, 9, 10, 0, 1));
    EXPECT_GE(profile.zeni(), before) << "the free spin cost something";
    EXPECT_EQ(QuestBook::Counter(3), 2);
}

TEST_F(CasinoScreen, TheWheelStopsOnTheSegmentItPays) {
    DataManager& profile = world.profile();
    const CasinoWheel::Table table = *CasinoView::sConfigReward;
    for (int spin = 0; spin < 6; ++spin) {
        // The cooldown's countdown frees the button again within a second.
        profile.saveData.SetLastFreeCasino(DateTimeHelper::GetTimeNow().AddSeconds(-1000));
        world.game().Seconds(1.1f);
        // Balances are taken again for each spin, since earlier prizes have already changed them.
        const int zeni = profile.zeni();
        const int power = profile.saveData.boostPower(), hp = profile.saveData.boostHp(), ki = profile.saveData.boostKi();
        const size_t owned = profile.saveData.unlockCharacter().size();
        const int segment = SpinAndLand();
        ASSERT_GE(segment, 0);
        // The wheel's angle puts the segment under the pointer at the top.
        const float angle = view->RotateObject->transform().localEulerAngles().z;
        // Taking away the segment's 45-degree share leaves the offset plus whole turns. std::fmod
        // keeps the sign of its first argument, so the result can fall on either side of zero and
        // is folded into -180..180. For segment 3 at -4175: -4175 - 135 = -4310, the remainder is
        // -350, and adding 360 gives 10.
        float off = std::fmod(angle - CasinoWheel::kSegmentDegrees * static_cast<float>(segment), 360.0f);
        if (off > 180.0f) off -= 360.0f;
        if (off < -180.0f) off += 360.0f;
        // Half a segment is 22.5 degrees, so an offset up to 10.5 is still well inside the paid
        // segment.
        EXPECT_LE(std::abs(off), 10.5f) << "segment " << segment << " at angle " << angle;
        const CasinoRewardConfig& prize = table[static_cast<size_t>(segment)];
        // Despite their names, FIGHTER_1 to FIGHTER_3 pay two boosters of one kind each; FIGHTER_0
        // is the prize that adds a fighter.
        switch (prize.type) {
            case CasinoRewardType::ZENIE: EXPECT_EQ(profile.zeni(), zeni + prize.amount); break;
            case CasinoRewardType::FIGHTER_0: EXPECT_EQ(profile.saveData.unlockCharacter().size(), owned + 1); break;
            case CasinoRewardType::FIGHTER_1: EXPECT_EQ(profile.saveData.boostPower(), power + 2); break;
            case CasinoRewardType::FIGHTER_2: EXPECT_EQ(profile.saveData.boostHp(), hp + 2); break;
            case CasinoRewardType::FIGHTER_3: EXPECT_EQ(profile.saveData.boostKi(), ki + 2); break;
            default: ADD_FAILURE() << "no such prize on the wheel";
        }
        // A message left open would satisfy the wait in SpinAndLand at once on the next round,
        // before the wheel had stopped.
        CloseMessage();
    }
}

TEST_F(CasinoScreen, TheFeaturedFighterChainUnlocks6Then15Then29) {
    DataManager& profile = world.profile();
    const auto& fighters = ConfigDataManager::configFighter->records;
    std::vector<int> featured;
    for (int win = 0; win < 4; ++win) {
        // Recorded before the win, so the list holds what the wheel offered each time: 6, 15, 29
        // and, with the chain used up, 29 again.
        featured.push_back(view->CasinoChracter);
        // Paying the prize directly skips the random draw, so exactly four fighter wins happen.
        view->GetCasinoReward(CasinoRewardType::FIGHTER_0, 1);
        world.game().Frames(1);
        CloseMessage();
    }
    EXPECT_EQ(featured, (std::vector<int>{6, 15, 29, 29}));
    for (int slot : {6, 15, 29}) EXPECT_TRUE(profile.IsUnlockCharacter(fighters[static_cast<size_t>(slot)].name));
    EXPECT_EQ(PlayerPrefs::GetInt(CasinoWheel::kFeaturedKey), 29);
    // Only the first wheel fighter counts toward the fighter quest, and no fighter is owned twice.
    EXPECT_EQ(QuestBook::Counter(4), 1);
    const auto& owned = profile.saveData.unlockCharacter();
    EXPECT_EQ(std::count(owned.begin(), owned.end(), fighters[29].name), 1);
}

TEST_F(CasinoScreen, ADoublingOfferOnlyWhileAdvertsAreLeftToday) {
    DataManager& profile = world.profile();
    world.adverts().SetRewardedReady(true);
    world.adverts().SetCompleteOnShow(true);
    // Every draw lands on the 60-zeni segment.
    view->ArrSpin = {0, 0, 0, 0, 0, 0, 100, 0};
    // The table is kept in a static, so the old one is dropped before the view builds another from
    // the changed weights. Segments 0 to 5 now weigh nothing and segment 6 covers draws 0 to 99.
    CasinoView::sConfigReward.reset();
    view->TryGenerateRewards();

    profile.saveData.SetLastFreeCasino(DateTimeHelper::GetTimeNow().AddSeconds(-1000));
    int zeni = profile.zeni();
    EXPECT_EQ(SpinAndLand(), 6);
    auto* offer = dynamic_cast<MessageWithOptionDialog*>(RewardsWorld::TopDialog());
    ASSERT_NE(offer, nullptr) << "no doubling offer";
    // The offer names the doubled sum, 2 x 60, and the check below makes sure nothing has been
    // credited yet.
    EXPECT_EQ(offer->msg->text(), "Watch ads to x2 your reward 120 Coin");
    EXPECT_EQ(profile.zeni(), zeni) << "paid before the choice";
    EXPECT_EQ(world.Click("DialogManager/MessageWithOptionDialog/Content/BtnOption"), "");
    // Payment follows the advert's completion and not the click itself, hence the wait for the
    // balance to change.
    ASSERT_TRUE(world.game().RunUntil([&] { return profile.zeni() != zeni; }, 60));
    EXPECT_EQ(profile.zeni(), zeni + 120);
    EXPECT_EQ(profile.saveData.rewardVideoView(), 1);
    EXPECT_FALSE(view->mIsSpinning);
    CloseMessage();

    // A doubling advert that is never watched to the end leaves the prize to the next showing.
    world.adverts().SetCompleteOnShow(false);
    profile.saveData.SetLastFreeCasino(DateTimeHelper::GetTimeNow().AddSeconds(-1000));
    world.game().Seconds(1.1f);
    zeni = profile.zeni();
    SpinAndLand();
    EXPECT_EQ(world.Click("DialogManager/MessageWithOptionDialog/Content/BtnOption"), "");
    world.game().Frames(5);
    EXPECT_EQ(profile.zeni(), zeni);
    // The flag staying set marks a prize that is still owed.
    EXPECT_TRUE(view->mIsSpinning);
    // Setting the view up again settles the owed prize at its plain 60 instead of the offered 120,
    // and clears the flag so the wheel can be used again.
    view->Setup(nullptr);
    EXPECT_EQ(profile.zeni(), zeni + 60);
    EXPECT_FALSE(view->mIsSpinning);
    CloseMessage();

    // With 20 adverts counted today the prize is paid as it is, without an offer.
    profile.saveData.SetRewardVideoView(20);
    profile.saveData.SetLastFreeCasino(DateTimeHelper::GetTimeNow().AddSeconds(-1000));
    zeni = profile.zeni();
    SpinAndLand();
    // A plain message in place of the option dialog shows that the payment did not wait for a
    // choice.
    EXPECT_NE(dynamic_cast<MessageDialog*>(RewardsWorld::TopDialog()), nullptr);
    EXPECT_EQ(profile.zeni(), zeni + 60);
}

TEST_F(CasinoScreen, ShortOfDiamondsOrAdvertsTheSpinIsRefusedAndNothingIsSpent) {
    DataManager& profile = world.profile();
    // The refusals rest on the starting state: the profile has too few diamonds for a spin, and no
    // rewarded advert has been made ready as the doubling test does.
    EXPECT_EQ(world.Click("ViewManager/CasinoView/BuyButton"), "");
    auto* message = dynamic_cast<MessageDialog*>(RewardsWorld::TopDialog());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->msg->text(), "You don't have enough resources to spin!!");
    CloseMessage();
    EXPECT_EQ(world.Click("ViewManager/CasinoView/AdsButton"), "");
    message = dynamic_cast<MessageDialog*>(RewardsWorld::TopDialog());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->msg->text(), "Ads not available! Please come back later!");
    CloseMessage();
    EXPECT_FALSE(view->mIsSpinning);
    // Cooling down with under 30 zeni the free button does nothing at all.
    profile.saveData.SetLastFreeCasino(DateTimeHelper::GetTimeNow());
    view->Setup(nullptr);
    // The click's result is left unchecked because what matters is that no spin starts, whether
    // the press is refused or ignored.
    world.Click("ViewManager/CasinoView/FreeButton");
    EXPECT_FALSE(view->mIsSpinning);
    EXPECT_EQ(profile.zeni(), 0);
    // Quest 3 counts spins, so none of the three refused attempts may have advanced it.
    EXPECT_EQ(QuestBook::Counter(3), 0);
}

}  // namespace

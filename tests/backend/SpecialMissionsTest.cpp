/*
 * Drives the special mission through a player's own requests and a clock that the tests move by
 * hand. The fixture publishes the duration, the extension limit and two reward steps, and its
 * helpers start from ann's cloud each time, so State() shows what the backend holds at that
 * moment. Tests clear missions by renaming, spending, linking or buying, then ask for the reward
 * and look at which steps were paid. A mission must be started before its state can be read or its
 * steps paid, and what was spent earlier does not count.
 */
#include <gmock/gmock.h>

#include <limits>

#include "core/save/Compresson.h"
#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/platform/Encoding.h"
#include "sdk/auth/VantelLogin.h"
#include "sdk/cloud/account/AccountRequests.h"
#include "sdk/cloud/currency/CurrencyRequests.h"
#include "sdk/cloud/save/SaveRequests.h"
#include "sdk/cloud/special_mission/SpecialMissionRequests.h"
#include "services/sign_in/SignInService.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;
using testing::ElementsAre;
using testing::Field;

constexpr int RED_GEM = 102;
constexpr int OTHER_CURRENCY = 20300;
// These three repeat the values in the published specialMissionConstData and must change together
// with it.
constexpr int DURATION_HOURS = 72;
constexpr int EXTENSION_HOURS = 24;
constexpr int EXTENSIONS = 2;
// Places in the response's mission list, not mission ids: a published table can change the ids
// while the places stay.
constexpr size_t ACCOUNT = 0;
constexpr size_t NICKNAME = 1;
constexpr size_t RED_GEMS = 2;
constexpr size_t REMOVE_AD = 4;

/// The special mission as the backend holds it: started once, cleared from what the player did, each reward
/// step paid once while the time runs, and extended only once the time is up.
class BackendSpecialMissionsTest : public BackendTest {
protected:
    // Step 7 needs one cleared mission and pays bundle 0; step 8 needs two and pays bundle 1. Each
    // bundle is itself JSON held in a string, hence the escaped quotes.
    BackendSpecialMissionsTest() {
        Publish("currencyData", R"([{"key": 102, "isSync": true}, {"key": 20300, "isSync": true}])");
        Publish("mailBundleData",
                R"([{"id": 0, "isGroup": false, "bundle": "{\"itemId\": 101, \"itemCount\": 5}"},
                    {"id": 1, "isGroup": false, "bundle": "{\"itemId\": 4, \"itemCount\": 1, \"mailType\": 3}"}])");
        Publish("specialMissionConstData",
                R"({"durationHour": 72, "extendCountLimit": 2, "extendDurationHour": 24})");
        Publish("specialMissionRewardData",
                R"([{"rewardId": 7, "clearMissionCount": 1, "rewardMailBundleId": 0, "sortOrder": 0},
                    {"rewardId": 8, "clearMissionCount": 2, "rewardMailBundleId": 1, "sortOrder": 1}])");
    }

    SpecialMissionRequests Mission() { return CloudOf(ann).Of<SpecialMissionRequests>(); }
    ResponseGetSpecialMissionDto State() { return Await(Mission().AsyncSpecialMissionData({})); }
    // One call pays every step that is due, so the answer can carry more than one bundle. It fails
    // when no step is due or the time is up.
    ResponseGetSpecialMissionRewardDto Receive() { return Await(Mission().AsyncGetSpecialMissionReward({})); }
    bool Extend() { return Await(Mission().AsyncSpecialMissionExtendTimeLimit({})).successCode == 0; }

    // A failed ASSERT leaves only this helper, and the calling test runs on. The same holds for
    // the other helpers that return void.
    void ChooseNickname() {
        ASSERT_TRUE(Await(CloudOf(ann).Of<AccountRequests>().ChangeNickname("Nightfall", {})).IsSuccess());
    }

    // Grants just the 10 that it spends, so the player's balance ends where it began.
    void Spend(int itemId) {
        GiveItem(ann, itemId, 10);
        ASSERT_TRUE(Await(CloudOf(ann).Of<CurrencyRequests>().ItemConsume(itemId, 10, 0, false, "test", {}))
                        .IsSuccess());
    }

    void SpendRedGems() { Spend(RED_GEM); }

    // Writes into the player's save, which is only the client's word. The tests use it to show
    // that such a claim clears no mission.
    void UploadSubData(const std::string& json) {
        SaveRequests& save = CloudOf(ann).Save();
        Await(save.LoadUserDataAll({}));
        ASSERT_FALSE(
            Await(save.RequestPutUserDataString({"sub_data"}, {Compresson::CompressString(json)}, {})).error);
    }

    const TestPlayer ann = SignUp("ann");
};

TEST_F(BackendSpecialMissionsTest, TheMissionStartsOnceAndRunsForItsHours) {
    EXPECT_NE(State().successCode, 0);
    const ResponseGetSpecialMissionDto started = Await(Mission().AsyncStartSpecialMission({}));
    ASSERT_EQ(started.successCode, 0);
    EXPECT_EQ(started.extendCount, 0);
    EXPECT_EQ(started.extendCountLimit, EXTENSIONS);
    EXPECT_EQ(DateTime::Parse(started.eventEndTime) - DateTime::Parse(started.eventStartTime),
              TimeSpan::FromHours(DURATION_HOURS));
    EXPECT_EQ(started.mission.size(), 5U);
    EXPECT_THAT(started.missionReward, ElementsAre(Field(&SpecialMissionRewardDataDto::rewardId, 7),
                                                   Field(&SpecialMissionRewardDataDto::rewardId, 8)));
    EXPECT_NE(Await(Mission().AsyncStartSpecialMission({})).successCode, 0);
    // The refused second start must not have moved the end of the running mission.
    EXPECT_EQ(State().eventEndTime, started.eventEndTime);
}

TEST_F(BackendSpecialMissionsTest, EachStepIsPaidOnceForItsCountOfClearedMissions) {
    ASSERT_EQ(Await(Mission().AsyncStartSpecialMission({})).successCode, 0);
    // No mission is cleared yet, and the first step asks for one.
    EXPECT_NE(Receive().successCode, 0);

    ChooseNickname();
    EXPECT_TRUE(State().mission.at(NICKNAME).isCleared);
    const ResponseGetSpecialMissionRewardDto first = Receive();
    ASSERT_EQ(first.successCode, 0);
    EXPECT_THAT(first.receivedBundles, ElementsAre(Field(&SpecialMissionRewardDto::itemId, 101)));
    // Step 7 is already paid and step 8 needs a second cleared mission, so nothing is due.
    EXPECT_NE(Receive().successCode, 0);

    SpendRedGems();
    EXPECT_TRUE(State().mission.at(RED_GEMS).isCleared);
    const ResponseGetSpecialMissionRewardDto second = Receive();
    EXPECT_THAT(second.receivedBundles, ElementsAre(Field(&SpecialMissionRewardDto::mailType, 3)));
    EXPECT_THAT(State().missionReward, ElementsAre(Field(&SpecialMissionRewardDataDto::isRewarded, true),
                                                   Field(&SpecialMissionRewardDataDto::isRewarded, true)));
}

// The game keeps the ad pass itself, so the server believes only the purchases that it served: the store's,
// opened here, and the red gems that it took for the pass.
TEST_F(BackendSpecialMissionsTest, AStepsCountPastWhatAnIntHoldsAnswersTheMostAnIntHolds) {
    // Takes the place of the fixture's bundles. The count 3000000000 is above the int limit of
    // 2147483647, so the reward must answer that limit instead of wrapping to a negative number.
    // Only step 7 comes due here, so bundle 0 is enough.
    Publish("mailBundleData",
            R"([{"id": 0, "isGroup": false, "bundle": "{\"itemId\": 101, \"itemCount\": 3000000000}"}])");
    ASSERT_EQ(Await(Mission().AsyncStartSpecialMission({})).successCode, 0);
    ChooseNickname();
    EXPECT_THAT(Receive().receivedBundles,
                ElementsAre(Field(&SpecialMissionRewardDto::itemCount, std::numeric_limits<int>::max())));
}

TEST_F(BackendSpecialMissionsTest, TheAdPassStepIsClearedByAPurchaseThatTheServerServed) {
    constexpr int AD_PASS_STORE_ROW = 1900;
    constexpr int LEAST_PRICE = 3300;  // the deepest discount of the shipped offers
    ASSERT_EQ(Await(Mission().AsyncStartSpecialMission({})).successCode, 0);
    UploadSubData(R"({"IsAdPassActivated": true})");
    EXPECT_FALSE(State().mission.at(REMOVE_AD).isCleared) << "the save's claim";

    // Covers the first three spends exactly: 1 + 1 + 3298 = 3300. The two tagged for the ad pass
    // come to 3299, one below the price even when added together.
    GiveItem(ann, RED_GEM, LEAST_PRICE);
    const CurrencyRequests currency = CloudOf(ann).Of<CurrencyRequests>();
    // Tagged as the game tags a spend: what it bought, then the amount.
    const auto spend = [&](const std::string& spendId, int amount, const std::string& bought) {
        // For the full price this gives "SEASON_PASS_AdPass_3300".
        const std::string tag = Format("{0}_{1}", bought, amount);
        const PendingSpend pending{.spendId = spendId, .key = RED_GEM, .amount = amount, .tag = tag};
        ASSERT_TRUE(Await(currency.Spend(pending, {})).IsSuccess());
    };
    spend("cheap", 1, "SEASON_PASS_AdPass");
    spend("other", 1, "SEASON_PASS_BossRaid");
    EXPECT_FALSE(State().mission.at(REMOVE_AD).isCleared) << "below its price, or another pass";
    WallClock().Advance(TimeSpan::FromSeconds(1));
    spend("bought", LEAST_PRICE - 2, "SEASON_PASS_AdPass");
    EXPECT_FALSE(State().mission.at(REMOVE_AD).isCleared) << "below its price";

    // The balance is back at zero after the three spends, so the full price has to be granted
    // again.
    GiveItem(ann, RED_GEM, LEAST_PRICE);
    WallClock().Advance(TimeSpan::FromSeconds(1));
    spend("paid", LEAST_PRICE, "SEASON_PASS_AdPass");
    EXPECT_TRUE(State().mission.at(REMOVE_AD).isCleared);
    ASSERT_TRUE(Await(currency.ReturnSpend("paid", {})).IsSuccess());
    EXPECT_FALSE(State().mission.at(REMOVE_AD).isCleared) << "its price given back";

    // A purchase for money clears the mission by itself, although the red gem payment has just
    // been returned.
    ASSERT_TRUE(BuyForMoney(ann, CurrencyGrantSource::StorePurchase, AD_PASS_STORE_ROW));
    EXPECT_TRUE(State().mission.at(REMOVE_AD).isCleared);
}

TEST_F(BackendSpecialMissionsTest, RedGemsSpentBeforeTheStartAnotherCurrencyAndAGuestKeyClearNothing) {
    // Must come before the start: the same spend made afterwards would clear the red gems mission.
    SpendRedGems();
    ASSERT_EQ(Await(Mission().AsyncStartSpecialMission({})).successCode, 0);
    Spend(OTHER_CURRENCY);
    // The loop takes in the account mission too, so the key that ann signed up with must not count
    // as a link. The range is a member of the returned temporary, which keeps the whole response
    // alive until the loop ends.
    for (const SpecialMissionDataDto& mission : State().mission) {
        EXPECT_FALSE(mission.isCleared) << mission.missionId;
    }
}

// The local sign-in is the one provider whose keys the backend can check, by the stamp of the data folder's
// key; any other key its caller may have made up, also in the local sign-in's form.
TEST_F(BackendSpecialMissionsTest, OnlyALinkOfTheLocalSignInClearsTheAccountMission) {
    ASSERT_EQ(Await(Mission().AsyncStartSpecialMission({})).successCode, 0);
    UploadSubData(R"({"LinkedPlatform": 8})");
    const std::string local = LocalSignIn::GoogleAccount();
    const std::string uuid = Encoding::NewUuid();
    // Each entry misses in its own way: a plain word, the real key with a character added or its
    // last one replaced, the right prefix without a uuid, a uuid without a stamp, a stamp made
    // with a different key, and the real key under another provider.
    const std::pair<LoginProviderKey, std::string> madeUp[] = {
        {LoginProviderKey::Gmail, "mail"},
        {LoginProviderKey::Gmail, local + "0"},
        {LoginProviderKey::Gmail, local.substr(0, local.size() - 1) + "z"},
        {LoginProviderKey::Gmail, "google-not-a-uuid-of-the-local-sign-in"},
        {LoginProviderKey::Gmail, "google-" + uuid},
        {LoginProviderKey::Gmail, LocalSignInKeys::Make(uuid, "another folder's key")},
        {LoginProviderKey::Gmail, LocalSignInKeys::Make(uuid, "")},
        {LoginProviderKey::Google, local},
        {LoginProviderKey::Apple, local},
    };
    for (const auto& [provider, key] : madeUp) {
        // The link itself is accepted for each of these keys; it is only the mission that stays
        // uncleared.
        ASSERT_FALSE(Await(VantelLogin::Get().LinkUserAsync(provider, key)).error) << key;
        EXPECT_FALSE(State().mission.at(ACCOUNT).isCleared) << EnumName(provider) << " " << key;
    }
    // The same key already failed under Google and Apple above, so the provider and the key must
    // both be right. Those earlier links do not stand in the way of this one.
    ASSERT_FALSE(Await(VantelLogin::Get().LinkUserAsync(LoginProviderKey::Gmail, local)).error);
    EXPECT_TRUE(State().mission.at(ACCOUNT).isCleared);
}

TEST_F(BackendSpecialMissionsTest, ASpendGivenBackClearsNothingUnlessAStepWasPaidOnIt) {
    ASSERT_EQ(Await(Mission().AsyncStartSpecialMission({})).successCode, 0);
    // Enough for the three spends of 10 below, even without counting on what is given back.
    GiveItem(ann, RED_GEM, 30);
    const CurrencyRequests currency = CloudOf(ann).Of<CurrencyRequests>();
    const auto spend = [&](const std::string& spendId) {
        ASSERT_TRUE(
            Await(currency.Spend({.spendId = spendId, .key = RED_GEM, .amount = 10}, {})).IsSuccess());
    };
    const auto giveBack = [&](const std::string& spendId) {
        return Await(currency.ReturnSpend(spendId, {})).IsSuccess();
    };

    spend("first");
    ASSERT_TRUE(giveBack("first"));
    EXPECT_FALSE(State().mission.at(RED_GEMS).isCleared) << "a price returned clears no mission";

    spend("second");
    spend("third");
    ASSERT_TRUE(giveBack("second"));
    EXPECT_TRUE(State().mission.at(RED_GEMS).isCleared) << "the third spend still holds it";

    // Pays step 7 on the red gems mission alone. The third spend is now all that holds that
    // mission, so giving it back would leave a paid step without its cleared mission, and the
    // return is refused.
    ASSERT_EQ(Receive().successCode, 0);
    EXPECT_FALSE(giveBack("third")) << "its step was paid";
    EXPECT_TRUE(State().mission.at(RED_GEMS).isCleared);
}

TEST_F(BackendSpecialMissionsTest, TheTimeIsExtendedOnlyOnceItIsUpAndNoMoreThanItsLimit) {
    ASSERT_EQ(Await(Mission().AsyncStartSpecialMission({})).successCode, 0);
    // With one mission cleared a step is due, so the refused reward below can only come from the
    // time being up.
    ChooseNickname();
    EXPECT_FALSE(Extend());

    // Moving on by the full 72 hours is enough: at that point the reward is refused and an
    // extension is accepted.
    WallClock().Advance(TimeSpan::FromHours(DURATION_HOURS));
    EXPECT_NE(Receive().successCode, 0);
    for (int extension = 1; extension <= EXTENSIONS; ++extension) {
        ASSERT_TRUE(Extend()) << extension;
        EXPECT_EQ(State().extendCount, extension);
        // The new time has just begun, so a second extension is refused although the limit may not
        // be reached yet.
        EXPECT_FALSE(Extend());
        WallClock().Advance(TimeSpan::FromHours(EXTENSION_HOURS));
    }
    // The time is up again, but both extensions are used: 72 + 24 + 24 hours is the longest run.
    EXPECT_FALSE(Extend());
    EXPECT_EQ(State().extendCount, EXTENSIONS);
}

TEST_F(BackendSpecialMissionsTest, ARewardTakenInTheExtendedTimeIsStillPaidOnce) {
    ASSERT_EQ(Await(Mission().AsyncStartSpecialMission({})).successCode, 0);
    ChooseNickname();
    WallClock().Advance(TimeSpan::FromHours(DURATION_HOURS));
    ASSERT_TRUE(Extend());
    EXPECT_EQ(Receive().successCode, 0);
    // Extending does not make a paid step payable again, and step 8 still lacks its second
    // mission.
    EXPECT_NE(Receive().successCode, 0);
}

// The ad pass's price is the least of its offers in red gems: an offer in another currency sets none.
TEST_F(BackendSpecialMissionsTest, TheAdPassPriceIsTheLeastOfItsOffersInRedGems) {
    constexpr const char* RED_GEMS_THEN_OTHER = R"([{"priceId": 102, "priceAmount": 500},
                                                   {"priceId": 20300, "priceAmount": 100}])";
    constexpr const char* OTHER_ONLY = R"([{"priceId": 20300, "priceAmount": 100}])";
    // The cases share one player and one mission, so their spends pile up and the order matters:
    // the clearing case has to come last. Before it, 1 + 100 = 101 red gems stay below the price
    // of 500. The 100 would meet the cheaper offer's amount, but that offer is in the other
    // currency.
    const struct {
        const char* offers;
        int amount;
        bool clears;
    } cases[] = {
        {OTHER_ONLY, 1, false},
        {RED_GEMS_THEN_OTHER, 100, false},
        {RED_GEMS_THEN_OTHER, 500, true},
    };
    ASSERT_EQ(Await(Mission().AsyncStartSpecialMission({})).successCode, 0);
    const CurrencyRequests currency = CloudOf(ann).Of<CurrencyRequests>();
    for (const auto& [offers, amount, clears] : cases) {
        // Published after the mission has started, and the price still follows it: 500 red gems
        // clear the mission in the last case.
        Publish("adRemovePackageData", offers);
        GiveItem(ann, RED_GEM, amount);
        // Serves as both the tag and the spend's id. The amounts differ from case to case, so each
        // spend has an id of its own.
        const std::string tag = Format("SEASON_PASS_AdPass_{0}", amount);
        const PendingSpend pending{.spendId = tag, .key = RED_GEM, .amount = amount, .tag = tag};
        ASSERT_TRUE(Await(currency.Spend(pending, {})).IsSuccess());
        EXPECT_EQ(State().mission.at(REMOVE_AD).isCleared, clears) << offers << " " << amount;
    }
}

// The steps paid on two cleared missions stay earned while another spend still holds the red gems mission.
TEST_F(BackendSpecialMissionsTest, ASpendIsGivenBackAfterThePayWhileAnotherStillHoldsItsMission) {
    ASSERT_EQ(Await(Mission().AsyncStartSpecialMission({})).successCode, 0);
    ChooseNickname();
    // This first spend stays in place to the end and is what lets the later one be returned.
    SpendRedGems();
    GiveItem(ann, RED_GEM, 10);
    const CurrencyRequests currency = CloudOf(ann).Of<CurrencyRequests>();
    ASSERT_TRUE(Await(currency.Spend({.spendId = "kept", .key = RED_GEM, .amount = 10}, {})).IsSuccess());
    // The nickname and the red gems make two cleared missions, so steps 7 and 8 are paid by a
    // single call.
    ASSERT_EQ(Receive().receivedBundles.size(), 2U);
    // Accepted although steps were paid: the first spend keeps the red gems mission cleared, so
    // the count stays at two. Had it been the last such spend, the return would be refused.
    EXPECT_TRUE(Await(currency.ReturnSpend("kept", {})).IsSuccess());
    EXPECT_TRUE(State().mission.at(RED_GEMS).isCleared);
}

TEST_F(BackendSpecialMissionsTest, MissionsBeyondTheTableKeepTheirPlaceAsTheirId) {
    // Three rows for five missions. The first three take their ids from the table, and the
    // remaining two, at places 3 and 4 counted from zero, use those places as ids.
    Publish("specialMissionMissionData", R"([{"missionId": 11}, {"missionId": 12}, {"missionId": 13}])");
    const ResponseGetSpecialMissionDto started = Await(Mission().AsyncStartSpecialMission({}));
    ASSERT_EQ(started.successCode, 0);
    EXPECT_THAT(started.mission, ElementsAre(Field(&SpecialMissionDataDto::missionId, 11),
                                             Field(&SpecialMissionDataDto::missionId, 12),
                                             Field(&SpecialMissionDataDto::missionId, 13),
                                             Field(&SpecialMissionDataDto::missionId, 3),
                                             Field(&SpecialMissionDataDto::missionId, 4)));
}

}  // namespace
}  // namespace ember::backend

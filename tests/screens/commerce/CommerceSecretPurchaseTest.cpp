/*
 * Checks the password popup of a private listing and the popup that explains the daily limit of
 * private purchases. The fixture opens the password popup for a listing with two tries; Type
 * scripts the server's next answer, enters a password and lets a second pass. The answer's code
 * picks the notice, while its counts and wait go into the shared listing, from which the wait text
 * is made. The limit tests set the VIP level and the day's counters before they open the popup,
 * since both decide which texts and buttons it shows. Later answers to the search request then
 * change those counters under the open popup.
 */
#include <gmock/gmock.h>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "engine/base/Format.h"
#include "engine/json/Json.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "player/models/commerce/Commerce.h"
#include "player/models/vip/Vip.h"
#include "screens/commerce/CommerceSecretPurchase.h"
#include "screens/commerce/UICommerceInputPasswordPopup.h"
#include "screens/commerce/UICommerceSecretTradeConfirmPopup.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/VipRows.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Player::CommerceProductCache;

// Texts are compared by id through Localization::Dev, so most checks hold whatever the wording is.
constexpr TextId MAY_TRY_TEXT{22175};
constexpr TextId SIX_DIGITS_TEXT{22176};
constexpr TextId WAIT_TEXT{22181};
constexpr TextId WRONG_TEXT{22184};
constexpr TextId LOCKED_TEXT{22185};
constexpr TextId TOO_EARLY_TEXT{22311};
constexpr TextId VIP_TOO_LOW_TEXT{22188};
constexpr TextId MORE_WITH_VIP_TEXT{22189};
constexpr TextId USED_UP_TEXT{22190};
constexpr TextId NOT_NOW_TEXT{11808};
constexpr const char* CHECK = "/validate/password/";
constexpr const char* SEARCH = "/object/list";
// The server's clock runs in Korean time, while the times in its answers are UTC; this is the
// difference between them.
constexpr int KST_OFFSET_HOURS = 9;
constexpr int WAIT_SECONDS = 60;

/// The password of a private listing, checked by a scripted server, and the popup that explains the limit.
class CommerceSecretPurchaseTest : public PanelSessionTest<UICommerceInputPasswordPopup> {
protected:
    // The small VIP tables make each level's grant easy to work out. Type 27 is the buff that
    // counts: level 4 has buff 1 alone, which gives 1; level 5 has both buffs, 1 and 2, which
    // gives 3; level 6 has buff 2 alone, which gives 2. The grant thus falls from level 5 to level
    // 6.
    CommerceSecretPurchaseTest()
        : PanelSessionTest({{"vipData", R"([{"level": 4, "buffIds": [1]}, {"level": 5, "buffIds": [1, 2]},
                                            {"level": 6, "buffIds": [2]}])"},
                            {"vipBuffData", R"([{"id": 1, "buffType": 27, "buffValues": [1.9]},
                                                {"id": 2, "buffType": 27, "buffValues": [2]},
                                                {"id": 2, "buffType": 9, "buffValues": [50]}])"}}) {
        // The test keeps the same listing object as the popup, so it can read the tries that an
        // answer writes to it.
        cache = std::make_shared<CommerceProductCache>(Json::Parse<vantel::CommerceProductDto>(
            R"({"exchangeUuid": "u1", "isSecret": true, "validationFailCountLimit": 2})"));
        // The callback runs when a password is accepted; it stores the password so that tests can
        // see whether and with what it was called.
        CommerceSecretPurchase::AskPassword(cache,
                                            [this](std::string password) { given = std::move(password); });
        Step();
    }

    // The answer has to be scripted before the confirm, which sends the request. The second
    // stepped afterwards lets the answer arrive, and any wait it carries has run down by about
    // that much on return.
    void Type(std::string_view password, std::string_view answer) {
        network->Answer(CHECK, std::string(answer));
        Below("passwordInputText")->GetComponent<TextInput>()->SetText(password);
        Popup().OnClickConfirm();
        StepSeconds(1);
    }

    /// The server's answer to a check, with a wait of so many seconds from now.
    static std::string Answer(int code, int fails, int limit, int waitSeconds) {
        // Turns Korean time into UTC and adds the wait. At 21:00:00 in Korea with a wait of 60
        // seconds this gives 12:01:00 UTC.
        const DateTime nextUtc = TimeManager::ServerTimeKstNow() - TimeSpan::FromHours(KST_OFFSET_HOURS) +
                                 TimeSpan::FromSeconds(waitSeconds);
        // Doubled braces stand for single ones in the JSON, because Format reads a single brace as
        // the start of a placeholder.
        return Format(R"({{"successCode": {0}, "validationFailCount": {1}, "validationFailCountLimit": {2},
                          "nextCanValidationTime": "{3}"}})",
                      code, fails, limit, GameExtensions::ToIsoString(nextUtc));
    }

    /// The countdown of a wait answered so many seconds ahead, after the second that the answer took.
    static auto Waiting(int waitSeconds, int fails, int limit) {
        // A wait of 60 may read 59 or 58 by the time it is checked, depending on where within a
        // second the answer fell. Accepting both keeps the test steady.
        return testing::AnyOf(Localization::Dev(WAIT_TEXT, waitSeconds - 1, fails, limit),
                              Localization::Dev(WAIT_TEXT, waitSeconds - 2, fails, limit));
    }

    // Asks whether the popup is anywhere in the stack, so a panel above it does not make it count
    // as closed.
    static bool IsOpen() { return UIPanelStackManager::Instance().Contains(Popup()); }

    std::shared_ptr<CommerceProductCache> cache;
    // Stays without a value until the callback runs, which tells "not accepted" apart from an
    // accepted password of any content.
    std::optional<std::string> given;
};

TEST_F(CommerceSecretPurchaseTest, ARightPasswordClosesThePopupAndGoesOnWithIt) {
    // An answer is scripted even here, so if a request were sent it would be answered and show up
    // in Sent.
    Type("", R"({})");
    EXPECT_TRUE(network->Sent(CHECK).empty()) << "an empty input sends nothing";
    EXPECT_EQ(LastNotice(), "The password has six digits.") << "and says what it wants";
    Type("190909", R"({"successCode": 0})");
    EXPECT_EQ(given, "190909");
    EXPECT_FALSE(IsOpen());
}

TEST_F(CommerceSecretPurchaseTest, WrongPasswordsCountOnTheListingUntilItLocks) {
    // Code 8 is a wrong password. The listing allows two tries, so after the first the player is
    // told 1 of 2 and may go on.
    Type("111111", R"({"successCode": 8, "validationFailCount": 1, "validationFailCountLimit": 2})");
    EXPECT_EQ(LastNotice(), Localization::Dev(WRONG_TEXT, 1, 2));
    EXPECT_EQ(cache->ValidationFailCount(), 1) << "the search rows show the lock from the listing";
    EXPECT_FALSE(given);

    // The code is 8 once more; it is the count reaching its limit, 2 of 2, that turns the wait
    // text to locked.
    Type("222222", R"({"successCode": 8, "validationFailCount": 2, "validationFailCountLimit": 2})");
    EXPECT_EQ(TextOf("waitText"), Localization::Dev(LOCKED_TEXT));
    // Code 13 means that the check came too early. The counts do not change, and the popup stays
    // open.
    Type("333333", R"({"successCode": 13, "validationFailCount": 2, "validationFailCountLimit": 2})");
    EXPECT_EQ(LastNotice(), Localization::Dev(TOO_EARLY_TEXT));
    EXPECT_TRUE(IsOpen());
}

// Every answer carries the listing's tries and wait as the server now counts them, and the popup shows them
// as it would opened afresh, whatever notice the answer brings.
TEST_F(CommerceSecretPurchaseTest, TheWaitTextFollowsEveryAnswerAsTheServerCountsIt) {
    // Four digits are sent all the same, unlike an empty input, and the server counts them as a
    // try. The notice speaks of the six digits instead of a wrong password.
    Type("1234", Answer(8, 1, 2, WAIT_SECONDS));
    EXPECT_EQ(LastNotice(), Localization::Dev(SIX_DIGITS_TEXT));
    EXPECT_THAT(TextOf("waitText"), Waiting(WAIT_SECONDS, 1, 2))
        << "a short password is still a wrong try, with its wait";

    // The new answer's wait of 30 seconds replaces the one of about 59 still running, so the text
    // must follow the latest answer and not the longer wait.
    Type("111111", Answer(13, 1, 2, WAIT_SECONDS / 2));
    EXPECT_EQ(LastNotice(), Localization::Dev(TOO_EARLY_TEXT));
    EXPECT_THAT(TextOf("waitText"), Waiting(WAIT_SECONDS / 2, 1, 2));

    // Code 11 is the answer for a listing that is locked. The count went from 1 to 2 without a
    // wrong try reported here, so the popup must take the server's figure instead of adding up its
    // own.
    Type("222222", Answer(11, 2, 2, WAIT_SECONDS));
    EXPECT_EQ(LastNotice(), Localization::Dev(LOCKED_TEXT));
    EXPECT_EQ(TextOf("waitText"), Localization::Dev(LOCKED_TEXT)) << "tried out elsewhere";
}

// A check that the server turns down for a reason of its own, or that never comes back, carries no tries: the
// listing keeps those it had, and the player hears that it did not go through.
TEST_F(CommerceSecretPurchaseTest, ACheckRefusedOrUnansweredKeepsTheTriesAndSaysSo) {
    Type("111111", R"({"successCode": 8, "validationFailCount": 1, "validationFailCountLimit": 2})");
    const std::string shown = TextOf("waitText");

    // This answer has no count fields. If the missing values were stored as zeros, the tries would
    // fall from 1 to 0 and the limit from 2 to 0.
    Type("222222", R"({"successCode": 1})");
    EXPECT_EQ(LastNotice(), Localization::Dev(NOT_NOW_TEXT));
    EXPECT_EQ(cache->ValidationFailCount(), 1);
    EXPECT_EQ(cache->ValidationFailCountLimit(), 2);

    // Type is not used here because it would script an answer, and this check must get none.
    network->Stall(CHECK);
    Below("passwordInputText")->GetComponent<TextInput>()->SetText("333333");
    Popup().OnClickConfirm();
    // Input is locked while the check runs, so the end of the lock marks the end of the request,
    // however long its time-out is.
    while (InputManager::IsLocked()) {
        StepSeconds(1);
    }
    EXPECT_EQ(LastNotice(), Localization::Dev(NOT_NOW_TEXT));
    // A limit of 0 means no limit, so letting a failed check write 0 here would give the listing
    // endless tries.
    EXPECT_EQ(cache->ValidationFailCountLimit(), 2) << "a listing that locks does not open for a time-out";
    EXPECT_EQ(TextOf("waitText"), shown);
    EXPECT_FALSE(given);
}

TEST_F(CommerceSecretPurchaseTest, AListingWithoutALimitOrAWaitMayBeTriedAtOnce) {
    EXPECT_EQ(TextOf("waitText"), Localization::Dev(MAY_TRY_TEXT));
    // Five wrong tries against a limit of 0, and a next time that is the present moment: neither
    // the count nor the wait may hold the player back.
    Type("111111", Answer(8, 5, 0, 0));
    EXPECT_EQ(LastNotice(), Localization::Dev(WRONG_TEXT, 5, 0));
    EXPECT_EQ(TextOf("waitText"), Localization::Dev(MAY_TRY_TEXT)) << "no limit never locks";
}

TEST_F(CommerceSecretPurchaseTest, AListingWhoseOnlyTryIsUsedOpensLocked) {
    // The tries are written to the listing before it is asked for again, so the popup must read
    // them as it opens and not wait for an answer. One try used of one allowed means locked.
    cache->UpdageValidationInfo(1, 1, "");
    CommerceSecretPurchase::AskPassword(cache, [](std::string) {});
    Step();
    EXPECT_EQ(TextOf("waitText"), Localization::Dev(LOCKED_TEXT));
}

// A second tap while the server checks would send the same password again and cost a try of its own.
TEST_F(CommerceSecretPurchaseTest, NoTapReachesThePopupWhileThePasswordIsChecked) {
    network->Stall(CHECK);
    Below("passwordInputText")->GetComponent<TextInput>()->SetText("111111");
    Popup().OnClickConfirm();
    // A single frame is enough to see the lock, which must be in place from the confirm on.
    Step();
    EXPECT_TRUE(InputManager::IsLocked());

    // Long enough for the request to time out; the lock must then lift, or the player could press
    // nothing any more.
    StepSeconds(60);
    EXPECT_FALSE(InputManager::IsLocked()) << "a check that never comes back ends with its time-out";
}

TEST_F(CommerceSecretPurchaseTest, TheLimitPopupOffersVipBelowItsLevelAndComparesTheLevelsGrants) {
    // No VIP level or counter is set here, so the popup explains that the level is too low and
    // offers the VIP page in place of a plain confirm.
    CommerceSecretPurchase::ExplainLimit();
    Step();
    const auto& limit = *UIManagedPanel::Get<UICommerceSecretTradeConfirmPopup>();
    EXPECT_EQ(limit.GetNode().FindDescendant("descText1")->GetComponent<Text>()->GetText(),
              Localization::Dev(VIP_TOO_LOW_TEXT));
    EXPECT_TRUE(limit.GetNode().FindDescendant("goVipPurchaseBtn")->ActiveInHierarchy());
    EXPECT_FALSE(limit.GetNode().FindDescendant("confirmBtn")->ActiveInHierarchy());

    const auto& levels = SharedData().vipData;
    // The second row is level 5. Its two type 27 values are cut to whole numbers before they are
    // added, 1 + 2 = 3, where adding first would give 3.9. The value 50 belongs to type 9 and is
    // left out.
    EXPECT_EQ(UICommerceSecretTradeConfirmPopup::GetSecretBuyCnt(levels[1]), 3) << "1.9 counts as 1";
    // From level 4 the next level raises the grant from 1 to 3. From level 5 it would fall from 3
    // to 2, so there is nothing to offer. Levels 6 and 7 have no row after them to compare with.
    EXPECT_TRUE(UICommerceSecretTradeConfirmPopup::SecreteBuyUpLevel(4));
    EXPECT_FALSE(UICommerceSecretTradeConfirmPopup::SecreteBuyUpLevel(5));
    EXPECT_FALSE(UICommerceSecretTradeConfirmPopup::SecreteBuyUpLevel(6)) << "the last level";
    EXPECT_FALSE(UICommerceSecretTradeConfirmPopup::SecreteBuyUpLevel(7)) << "no such level";
}

/// The limit popup of a VIP level whose private purchases of the day are used up.
class SecretTradeLimitTest : public CommerceSecretPurchaseTest {
protected:
    // Sets three purchases used of three before the popup opens, because the popup chooses its
    // texts and buttons from the level and these counters. The time of the reset is not touched,
    // so a test that needs one must load it from the server first.
    const UICommerceSecretTradeConfirmPopup& UsedUpAt(int level) {
        Player::Vip::SetVipLevel(level);
        *Player::Commerce::secretBuyCount = 3;
        *Player::Commerce::secretBuyCountLimit = 3;
        CommerceSecretPurchase::ExplainLimit();
        Step();
        return *UIManagedPanel::Get<UICommerceSecretTradeConfirmPopup>();
    }

    /// The server's counters of the day, used up, with the reset so many hours ahead.
    static std::string UsedUpCounters(int resetHours) {
        // The same step from Korean time to UTC as in Answer, with hours in place of seconds.
        const DateTime resetUtc = TimeManager::ServerTimeKstNow() - TimeSpan::FromHours(KST_OFFSET_HOURS) +
                                  TimeSpan::FromHours(resetHours);
        return Format(R"({{"secretBuyCount": 3, "secretBuyCountLimit": 3, "nextSecretBuyResetTime": "{0}"}})",
                      GameExtensions::ToIsoString(resetUtc));
    }

    // Looks at the node together with its parents, so a button inside a hidden group counts as not
    // shown.
    static bool Shows(const UIManagedPanel& panel, std::string_view name) {
        return panel.GetNode().FindDescendant(name)->ActiveInHierarchy();
    }

    static std::string TextIn(const UIManagedPanel& panel, std::string_view name) {
        return panel.GetNode().FindDescendant(name)->GetComponent<Text>()->GetText();
    }
};

TEST_F(SecretTradeLimitTest, UsedUpWhereAHigherLevelGrantsMoreOffersTheVip) {
    // Level 4 grants 1 and level 5 grants 3, so a higher level would help and the popup leads to
    // the VIP page.
    const auto& popup = UsedUpAt(4);
    EXPECT_EQ(TextIn(popup, "descText1"), Localization::Dev(MORE_WITH_VIP_TEXT));
    EXPECT_TRUE(Shows(popup, "descText2")) << "the time to the day's reset";
    EXPECT_TRUE(Shows(popup, "goVipPurchaseBtn"));
    EXPECT_FALSE(Shows(popup, "confirmBtn"));
}

TEST_F(SecretTradeLimitTest, UsedUpWhereNoHigherLevelGrantsMoreOnlyConfirms) {
    // Level 5 grants 3 and level 6 only 2, so buying a level would not help and the popup offers
    // nothing but the confirm.
    const auto& popup = UsedUpAt(5);
    EXPECT_EQ(TextIn(popup, "descText1"), Localization::Dev(USED_UP_TEXT));
    EXPECT_TRUE(Shows(popup, "descText2"));
    EXPECT_FALSE(Shows(popup, "goVipPurchaseBtn"));
    EXPECT_TRUE(Shows(popup, "confirmBtn"));
}

TEST_F(SecretTradeLimitTest, TheTimeToTheResetFollowsTheServersCounters) {
    const auto& popup = UsedUpAt(4);
    // The popup is closed again because the check below opens its own; the level and the used-up
    // counters stay as they were set.
    PopPanel();
    ExpectFollowsTheState(
        [&]() -> UIManagedPanel& {
            CommerceSecretPurchase::ExplainLimit();
            return *UIManagedPanel::Get<UICommerceSecretTradeConfirmPopup>();
        },
        [&] {
            // The counters stay at 3 of 3 and only the reset moves, to two hours ahead, so any
            // difference in the popup comes from the time it shows.
            network->Answer(SEARCH, UsedUpCounters(2));
            (void)Await(Player::Commerce::AsyncUpdateSecretBuyInfo());
        });
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(popup));
}

TEST_F(SecretTradeLimitTest, TheDaysResetAsksTheServerAgainAndClosesThePopupOnceAPurchaseIsLeft) {
    // Loads a reset one hour ahead before the popup opens. UsedUpAt then sets the counts but
    // leaves this time as it is.
    network->Answer(SEARCH, UsedUpCounters(1));
    (void)Await(Player::Commerce::AsyncUpdateSecretBuyInfo());
    const auto& popup = UsedUpAt(5);
    // Replaces the scripted answer while the popup is open, so the request made at the reset finds
    // none used of three.
    network->Answer(SEARCH, R"({"secretBuyCount": 0, "secretBuyCountLimit": 3})");
    // One hour to the reset and two seconds more, for the countdown to run out and the new answer
    // to arrive.
    StepSeconds(60 * 60 + 2);
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(popup)) << "the new day's purchases are left";
}

TEST_F(SecretTradeLimitTest, AVipBoughtThatGrantsPurchasesClosesThePopup) {
    const auto& popup = UsedUpAt(4);
    // Goes to the VIP page by the popup's own button, which leaves the popup in the stack below
    // it.
    popup.GetNode().FindDescendant("goVipPurchaseBtn")->GetComponent<Button>()->clicked.Emit();
    Step();
    // The purchase itself is not played; the higher limit that follows from it is scripted
    // instead. Three used of five leaves two, so there is no longer a limit to explain.
    network->Answer(SEARCH, R"({"secretBuyCount": 3, "secretBuyCountLimit": 5})");
    // Closing the VIP page returns to the popup, which must then ask for the counters again; the
    // second stepped afterwards gives the answer time to come.
    PopPanel();
    StepSeconds(1);
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(popup)) << "purchases are left";
}

}  // namespace
}  // namespace ember

/*
 * Checks the requests and answers of the session's smaller services, from experiments and reports
 * to mail, invitations and time deals, plus the lucky pig requests and the time deal record. The
 * first test compares method, path and body for each call; the later ones script an answer on the
 * fake network, await the call and check what it returned or what state it left behind. Two of
 * them look at state outside the call: the red dot flag of the mail and the friend code in the
 * player's account.
 */
#include <gmock/gmock.h>

#include "player/UserInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "sdk/cloud/lucky_pig/LuckyPigRequests.h"
#include "session/ab_test/ABTestCalls.h"
#include "session/integrated/IntegratedCalls.h"
#include "session/invitation/InvitationCalls.h"
#include "session/mail/MailCalls.h"
#include "session/mail/MailRedDot.h"
#include "session/report/ReportCalls.h"
#include "session/time_deal/TimeDealCalls.h"
#include "session/translation/TranslationCalls.h"
#include "session/vip/VipCalls.h"
#include "tests/support/SessionTest.h"

namespace ember {
namespace {

using namespace testing;

using SmallCallsTest = SessionTest;

TEST_F(SmallCallsTest, EachCallSendsItsRequest) {
    ExpectSent(session.Of<ABTestCalls>().AsyncGetVariation(), "GET /zovuri/7/variation");
    ExpectSent(session.Of<ABTestCalls>().AsyncPostSetVariation(3, "B", "byStaticData"),
               "POST /zovuri/7/variation/set",
               R"({"experimentKey":3,"variation":"B","reason":"byStaticData"})");
    ExpectSent(session.Of<ReportCalls>().AsyncPostReportUser(12, 2, "rude"), "POST /user-report/7",
               R"({"reportedCharacterId":12,"reportContent":2,"memo":"rude"})");
    ExpectSent(session.Of<TranslationCalls>().AsyncTranslate("hi", "ko"), "POST /translate/",
               R"({"message":"hi","language":"ko"})");
    ExpectSent(session.Of<IntegratedCalls>().AsyncGetIntegrated(), "GET /integrated/7");

    ExpectSent(session.Of<VipCalls>().AsyncGetVipStatus(), "GET /vip/7");
    // A post that takes no arguments still carries an empty JSON object as its body.
    ExpectSent(session.Of<VipCalls>().AsyncPostPurchaseVip(), "POST /vip/7/purchase", "{}");
    ExpectSent(session.Of<VipCalls>().AsyncPostReceiveVipDailyReward(), "POST /vip/7/receive/daily-reward",
               "{}");
    ExpectSent(session.Of<VipCalls>().AsyncPurchaseStarterPackage(12, 1), "POST /starter-package/7/purchase",
               R"({"productId":12,"count":1})");
    ExpectSent(session.Of<TimeDealCalls>().AsyncGetTimeDealProduct(), "GET /timedeal/7/purchasable");
    ExpectSent(session.Of<TimeDealCalls>().AsyncPostPurchaseTimeDealProduct(4, 2),
               "POST /timedeal/7/purchase/shop", R"({"productId":4,"count":2})");
    ExpectSent(session.Of<InvitationCalls>().AsyncPostFriendInviteReceiveReward(),
               "POST /invitation/7/receive/reward", "{}");
    ExpectSent(session.Of<InvitationCalls>().AsyncRequestLinkFriend("ABC"),
               "POST /invitation/7/link/invite-code", R"({"inviteCode":"ABC"})");

    // These requests are built straight on the session's cloud object instead of being fetched
    // with Of.
    const vantel::LuckyPigRequests luckyPig(session.Cloud());
    ExpectSent(luckyPig.AsyncLuckyPigData({}), "GET /lucky-pig/7");
    ExpectSent(luckyPig.AsyncGetLuckyPigReward({}), "POST /lucky-pig/7/coin/use", "{}");
    ExpectSent(luckyPig.AsyncGetLuckyPigCoinObtain({}), "POST /lucky-pig/7/coin/obtain", "{}");
}

TEST_F(SmallCallsTest, AnswersComeBackAsTheyWere) {
    network->Answer("/variation",
                    R"({"successCode":0,"list":[{"experimentKey":3,"variation":"C","reason":"r"}]})");
    const vantel::ResponseGetVariation variations = Await(session.Of<ABTestCalls>().AsyncGetVariation());
    ASSERT_THAT(variations.list, SizeIs(1));
    EXPECT_EQ(variations.list[0].variation, "C");

    // A second answer for the same path replaces the first. With no list in the JSON, the field
    // stays an empty list and the call doesn't fail.
    network->Answer("/variation", R"({"successCode":0})");
    EXPECT_THAT(Await(session.Of<ABTestCalls>().AsyncGetVariation()).list, IsEmpty());

    network->Answer("/coin/use", R"({"successCode":0,"leftCoinAmount":2,"obtainRedgemAmount":50})");
    const auto state = Await(vantel::LuckyPigRequests(session.Cloud()).AsyncGetLuckyPigReward({}));
    EXPECT_EQ(state.leftCoinAmount, 2);
    EXPECT_EQ(state.obtainRedgemAmount, 50);
}

// Mail that can be received raises the flag, but an empty list or an unusable answer never lowers
// it. The second row shows this: the flag is true before, the list is empty, and it is still true
// after.
TEST_F(SmallCallsTest, TheMailCheckOnlyRaisesTheRedDot) {
    struct Case {
        bool before;
        std::string answer;
        bool after;
    };
    const std::vector<Case> cases = {
        {false, R"({"receivableMails":[]})", false},
        {true, R"({"receivableMails":[]})", true},
        {true, "", true},
        {false, R"({"receivableMails":[{"id":4}]})", true},
    };
    for (const Case& c : cases) {
        // The flag is static and outlives each pass, so every case has to set its own starting
        // value.
        MailRedDot::NeedRedDot = c.before;
        network->Answer("/client-mail/receivable/list/", c.answer);
        Await(session.Of<MailCalls>().AsyncCheckMailRedDot());
        EXPECT_EQ(*MailRedDot::NeedRedDot, c.after) << c.answer;
    }
    // One mail is enough to decide on the dot, so the check asks for an amount of 1 and not for
    // the whole mailbox.
    EXPECT_EQ(network->Sent().back().body, R"({"mailAmount":1})");
}

TEST_F(SmallCallsTest, TheInviteStatusKeepsThePlayersCodeEvenWhenRefused) {
    // The account that receives the code has to exist before the status is asked for.
    UserInfoManager& user = *Make<UserInfoManager>();
    // A success code of 3 is a refusal, yet the code that came with it is stored.
    network->Answer("/invitation/7", R"({"successCode":3,"inviteCode":"MINE"})");
    Await(session.Of<InvitationCalls>().AsyncGetFriendInvite());
    EXPECT_EQ(user.Account().FriendCode(), "MINE");

    // The reward answer also has an inviteCode field. It must not replace the player's own code,
    // so OTHER may not show up in the last check.
    network->Answer("/invitation/7/receive/reward", R"({"successCode":0,"inviteCode":"OTHER"})");
    Await(session.Of<InvitationCalls>().AsyncPostFriendInviteReceiveReward());
    network->Drop("/invitation/7");
    // A dropped request doesn't throw here; it comes back as a response whose success code isn't
    // 0.
    EXPECT_NE(Await(session.Of<InvitationCalls>().AsyncGetFriendInvite()).successCode, 0);
    EXPECT_EQ(user.Account().FriendCode(), "MINE") << "a status that went unanswered tells no code";
}

TEST_F(SmallCallsTest, ATimeDealIsSoldOutOnlyWithALimit) {
    using vantel::ResetType;
    struct Case {
        ResetType sellType;
        int sellCount;
        int purchased;
        bool isSoldOut;
    };
    // The first row has 5 purchases against a count of 0 and is still for sale, because a sell
    // type of None sets no limit. With a limit, the deal is sold out once the purchases reach the
    // count: 3 of 3 is, 2 of 3 is not. Undefined counts as a limited type, so 1 of 1 is sold out.
    for (const Case& each : std::vector<Case>{{ResetType::None, 0, 5, false},
                                              {ResetType::Daily, 3, 3, true},
                                              {ResetType::Daily, 3, 2, false},
                                              {ResetType::Undefined, 1, 1, true}}) {
        vantel::TimeDealProductDto deal;
        deal.sellType = each.sellType;
        deal.sellCount = each.sellCount;
        deal.currentPurchasedCount = each.purchased;
        EXPECT_EQ(deal.IsSoldOut(), each.isSoldOut) << each.sellCount << " " << each.purchased;
    }
}

// The start time is parsed at the first call and remembered in the record. Changing the string
// afterwards has no effect, so a record can't be reused for another sale by overwriting its
// string.
TEST_F(SmallCallsTest, ASaleIsReadOnce) {
    vantel::TimeDealProductDto deal;
    deal.sellStartTimeIsoString = "2026-03-01T10:00:00";
    const DateTime start = deal.SellStartTime();
    deal.sellStartTimeIsoString = "2027-01-01T00:00:00";
    EXPECT_EQ(deal.SellStartTime(), start);
    // Compared with a literal as well, since two equal results could both be wrong.
    EXPECT_EQ(start, DateTime(2026, 3, 1, 10));
}

}  // namespace
}  // namespace ember

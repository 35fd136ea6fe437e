#include <gmock/gmock.h>

#include "sdk/cloud/lucky_pig/LuckyPigRequests.h"
#include "session/ab_test/ABTestCalls.h"
#include "session/integrated/IntegratedCalls.h"
#include "session/report/ReportCalls.h"
#include "session/translation/TranslationCalls.h"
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

    network->Answer("/variation", R"({"successCode":0})");
    EXPECT_THAT(Await(session.Of<ABTestCalls>().AsyncGetVariation()).list, IsEmpty());

    network->Answer("/coin/use", R"({"successCode":0,"leftCoinAmount":2,"obtainRedgemAmount":50})");
    const auto state = Await(vantel::LuckyPigRequests(session.Cloud()).AsyncGetLuckyPigReward({}));
    EXPECT_EQ(state.leftCoinAmount, 2);
    EXPECT_EQ(state.obtainRedgemAmount, 50);
}

}  // namespace
}  // namespace ember

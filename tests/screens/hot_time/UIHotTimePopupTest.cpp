#include <gtest/gtest.h>

#include <string>

#include "core/time/TimeManager.h"
#include "engine/widgets/Button.h"
#include "player/models/hot_time/HotTime.h"
#include "screens/hot_time/UIHotTimePopup.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/controls/UIButton.h"

namespace ember {
namespace {

using Player::HotTime;

constexpr const char* STATUS_URL = "/blessing-event/7/";
constexpr const char* START_URL = "/blessing-event/7/start";
constexpr double ANSWER_SECONDS = 1;

std::string StatusJson(int used, int limit, bool active, int leftSeconds = 0) {
    const DateTime endUtc =
        TimeManager::ServerTimeKstNow() - TimeSpan::FromHours(9) + TimeSpan::FromSeconds(leftSeconds);
    return R"({"buffTitle": "Ashen", "usedCount": )" + std::to_string(used) + R"(, "limitCount": )" +
           std::to_string(limit) + R"(, "isActive": )" + (active ? "true" : "false") +
           R"(, "durationSecond": 600, "activeEndTime": ")" + (active ? endUtc.ToString("o") : "") + R"("})";
}

class UIHotTimePopupTest : public PanelSessionTest<UIHotTimePopup> {
protected:
    void Open(const std::string& status) {
        network->Answer(STATUS_URL, status);
        Popup().Open();
        StepSeconds(ANSWER_SECONDS);
    }

    static void TapStart() { Popup().ButtonReceive().TargetButton()->clicked.Emit(); }
};

TEST_F(UIHotTimePopupTest, WithNoStartLeftTheButtonIsOffAndATapAsksNothing) {
    Open(StatusJson(3, 3, false));
    EXPECT_EQ(TextOf("_textCount"), "0/3");
    EXPECT_EQ(TextOf("_textTime"), "00:10:00");
    EXPECT_TRUE(HotTime::GetVisitHotTimeToday(vantel::HottimeType::StageRank));
    TapStart();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(LastNotice(), "None are left for today.");
    EXPECT_TRUE(network->Sent(START_URL).empty());
}

TEST_F(UIHotTimePopupTest, AHeapOfStartsIsGrouped) {
    Open(StatusJson(500, 2000, false));
    EXPECT_EQ(TextOf("_textCount"), "1,500/2,000");
}

TEST_F(UIHotTimePopupTest, ARunningBuffIsNotStartedAgainAndItsEndFetchesTheStatus) {
    Open(StatusJson(1, 3, true, 5));
    TapStart();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(LastNotice(), "The hot time is running already.");
    EXPECT_TRUE(network->Sent(START_URL).empty());

    const size_t reads = network->Sent(STATUS_URL).size();
    network->Answer(STATUS_URL, StatusJson(1, 3, false));
    StepSeconds(6);
    EXPECT_EQ(TextOf("_textTime"), "00:10:00");
    EXPECT_GT(network->Sent(STATUS_URL).size(), reads);
}

TEST_F(UIHotTimePopupTest, AStartTakesTheNewStatus) {
    Open(StatusJson(0, 3, false));
    network->Answer(START_URL, StatusJson(1, 3, true, 600));
    TapStart();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(network->Sent(START_URL).size(), 1U);
    EXPECT_EQ(TextOf("_textCount"), "2/3");
}

}  // namespace
}  // namespace ember

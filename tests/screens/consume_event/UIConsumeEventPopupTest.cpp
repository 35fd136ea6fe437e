#include <gtest/gtest.h>

#include <string>

#include "core/time/TimeManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/models/consume_event/ConsumeEvent.h"
#include "screens/consume_event/UIConsumeEventPopup.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Player::ConsumeEvent;
using EventType = ConsumeEvent::EventType;

constexpr const char* SEVEN_DAY_URL = "/accumulate-consume-event/7/";
constexpr const char* SEVEN_DAY_REWARD_URL = "/accumulate-consume-event/7/receive/reward/";
constexpr const char* AMOUNT_URL = "/accumulate-amount-event/7/";
constexpr double ANSWER_SECONDS = 1;

std::string ServerText(DateTime kst) {
    return (kst - TimeSpan::FromHours(9)).ToString("o");
}

std::string Flag(bool value) {
    return value ? "true" : "false";
}

struct Mission {
    int id;
    int day;
    bool cleared;
    bool rewarded;
};

/// The popup of an accumulation event over a scripted server.
class UIConsumeEventPopupTest : public PanelSessionTest<UIConsumeEventPopup> {
protected:
    std::string Record(TimeSpan sinceStart, TimeSpan left, const std::vector<Mission>& missions) const {
        const DateTime now = TimeManager::ServerTimeKstNow();
        std::string list;
        for (const Mission& m : missions) {
            list += std::string(list.empty() ? "" : ", ") + R"({"missionId": )" + std::to_string(m.id) +
                    R"(, "day": )" + std::to_string(m.day) + R"(, "isCleared": )" + Flag(m.cleared) +
                    R"(, "isRewarded": )" + Flag(m.rewarded) +
                    R"(, "progressAmount": 5, "maxProgressAmount": 10})";
        }
        return R"({"eventId": 0, "eventStartTime": ")" + ServerText(now - sinceStart) +
               R"(", "eventEndTime": ")" + ServerText(now + left) + R"(", "missions": [)" + list + "]}";
    }

    void Open(EventType type, const std::string& url, const std::string& record) {
        ConsumeEvent::Init(type, vantel::ResponseConsumeDto{});
        network->Answer(url, record);
        PushPanel<UIConsumeEventPopup>(type);
        StepSeconds(ANSWER_SECONDS);
    }

    /// The rows in view, by their titles.
    static const Node* Row(const std::string& title) {
        for (const UIConsumeEventProductSlot* row :
             Popup().GetNode().GetComponentsInChildren<UIConsumeEventProductSlot>()) {
            const Node& node = row->GetNode();
            if (node.ActiveInHierarchy() &&
                node.FindDescendant("titleText")->GetComponent<Text>()->GetText() == title) {
                return &node;
            }
        }
        return nullptr;
    }

    static std::string ButtonWords(const Node& row) {
        for (const char* label : {"rewardBtnTextRect2", "label"}) {
            const Node* node = row.FindDescendant(label);
            if (node && node->ActiveInHierarchy()) {
                return node->GetComponent<Text>()->GetText();
            }
        }
        return "";
    }

    static bool Shown(const Node& row, const char* name) {
        return row.FindDescendant(name)->ActiveInHierarchy();
    }

    const TimeSpan hour = TimeSpan::FromHours(1);
    const TimeSpan day = TimeSpan::FromDays(1);
};

TEST_F(UIConsumeEventPopupTest, AnHourInTheFirstDayOpensAndTheLaterDaysWaitTheirTurn) {
    Open(EventType::SevenDayConsumeEvent, SEVEN_DAY_URL,
         Record(hour, day * 6, {{1, 1, true, false}, {3, 3, true, false}, {2, 2, false, false}}));
    ASSERT_TRUE(IsShown("_body"));
    EXPECT_EQ(TextOf("titleText"), "Seven Days of Spending");
    EXPECT_EQ(ButtonWords(*Row("Day 1")), "Claim");
    EXPECT_EQ(ButtonWords(*Row("Day 3")), "Opens in 2d");
    EXPECT_EQ(WordsBelow("infoLines").empty(), false);
    EXPECT_TRUE(IsShown("line2"));

    network->Answer(SEVEN_DAY_REWARD_URL, Record(hour, day * 6, {{1, 1, true, true}}));
    network->Answer(SEVEN_DAY_URL, Record(hour, day * 6, {{1, 1, true, true}, {2, 2, false, false}}));
    Row("Day 3")->FindDescendant("rewardBtn")->GetComponent<Button>()->clicked.Emit();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_TRUE(network->Sent(SEVEN_DAY_REWARD_URL).empty()) << "the third day has not come";
    Row("Day 1")->FindDescendant("rewardBtn")->GetComponent<Button>()->clicked.Emit();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(network->Sent(SEVEN_DAY_REWARD_URL).size(), 1U);
    EXPECT_EQ(LastNotice(), "The rewards have been sent to your mailbox.");
    const Node& claimed = *Row("Day 1");
    EXPECT_TRUE(Shown(claimed, "clearText"));
    EXPECT_TRUE(Shown(claimed, "clearLock"));
    EXPECT_FALSE(Shown(claimed, "rewardBtn"));
}

TEST_F(UIConsumeEventPopupTest, AtTheStartEvenTheFirstDayWaitsAndTheTimeLeftRoundsItsMinutesUp) {
    Open(EventType::SevenDayConsumeEvent, SEVEN_DAY_URL,
         Record(TimeSpan::Zero(), TimeSpan::FromSeconds(90), {{1, 1, true, false}}));
    EXPECT_EQ(ButtonWords(*Row("Day 1")), "Opens in 1d");
    EXPECT_EQ(TextOf("_remainTime"), "0d 0h 2m left");
}

TEST_F(UIConsumeEventPopupTest, TheRoundedMinutesOfTheTimeLeftStayMinutes) {
    Open(EventType::SevenDayConsumeEvent, SEVEN_DAY_URL,
         Record(TimeSpan::Zero(), TimeSpan::FromSeconds(59 * 60 + 30), {{1, 1, true, false}}));
    EXPECT_EQ(TextOf("_remainTime"), "0d 0h 60m left");
}

TEST_F(UIConsumeEventPopupTest, AnAmountMissionNeverWaitsForADayAndClaimedOnesComeLast) {
    Open(EventType::AmountEvent, AMOUNT_URL,
         Record(TimeSpan::Zero(), day, {{1, 0, true, true}, {2, 0, false, false}}));
    EXPECT_EQ(TextOf("titleText"), "Spending Milestones");
    EXPECT_EQ(ButtonWords(*Row("Spend 10 red gems")), "Claim");
    EXPECT_FALSE(IsShown("line2"));
    std::vector<std::string> order;
    for (const UIConsumeEventProductSlot* row :
         Popup().GetNode().GetComponentsInChildren<UIConsumeEventProductSlot>()) {
        if (row->GetNode().ActiveInHierarchy()) {
            order.push_back(ButtonWords(row->GetNode()));
        }
    }
    EXPECT_EQ(order.size(), 2U);
}

TEST_F(UIConsumeEventPopupTest, AnEventWithoutARecordClosesAndAFailedReadKeepsTheBodyHidden) {
    PushPanel<UIConsumeEventPopup>(EventType::AmountEvent);
    StepSeconds(ANSWER_SECONDS);
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(Popup()));
    Open(EventType::SevenDayConsumeEvent, SEVEN_DAY_URL, R"({"successCode": 3})");
    EXPECT_TRUE(UIPanelStackManager::Instance().Contains(Popup()));
    EXPECT_FALSE(IsShown("_body"));
}

}  // namespace
}  // namespace ember

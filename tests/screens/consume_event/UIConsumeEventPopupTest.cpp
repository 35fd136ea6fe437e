/*
 * Tests drive the popup of a timed spending event, and its shortcut icon, from JSON records that a
 * fake server returns. A test builds a record with times relative to the current server clock,
 * then Open() sets up the event, registers the answer, pushes the panel and steps time until the
 * answer has been drawn. The order matters: an answer has to be registered before the push or tap
 * that asks for it. Checks then read the node tree by node name and visible text, and the
 * network's list of sent requests. ConsumeEvent keeps the event by type outside the popup, so some
 * tests change it behind an open popup or an icon.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/time/TimeManager.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/models/consume_event/ConsumeEvent.h"
#include "player/models/consume_event/ConsumeEventInfo.h"
#include "player/rules/items/ItemRules.h"
#include "screens/consume_event/UIConsumeEventIcon.h"
#include "screens/consume_event/UIConsumeEventPopup.h"
#include "screens/items/UIItemSlot.h"
#include "tables/GameVariables.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "tests/support/ServerTimes.h"
#include "tests/support/UITest.h"
#include "ui/controls/UIButton.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Player::ConsumeEvent;
using Player::ConsumeEventInfo;
using EventType = ConsumeEvent::EventType;

constexpr const char* SEVEN_DAY_URL = "/accumulate-consume-event/7/";
// The claim's address begins with the address of the read, so tests that count claims ask Sent()
// for this longer one.
constexpr const char* SEVEN_DAY_REWARD_URL = "/accumulate-consume-event/7/receive/reward/";
constexpr const char* AMOUNT_URL = "/accumulate-amount-event/7/";
// Time stepped after a request so that its answer arrives and is drawn. It also counts against the
// event's clock, which the tests with only seconds to spare allow for.
constexpr double ANSWER_SECONDS = 1;

// Gives JSON literals; std::to_string on a bool would write 1 or 0 instead.
std::string Flag(bool value) {
    return value ? "true" : "false";
}

/// Mission 1 has a row in a later run of the seven-day event, one in its first run and one in the amount
/// event, each with its own amount of the same item; mission 2's row comes before mission 1's.
vantel::ShippedSharedTables::JsonByKey RewardTables() {
    // The row order is part of the test. Record() writes eventId 0, so mission 1 has to reach
    // bundle 3: matching the mission alone would stop at bundle 2, and matching the event alone
    // would stop at bundle 5.
    return {
        {"accumulateConsumeEventRewardData", R"([
            {"id": 1, "eventId": 1, "missionId": 1, "rewardMailBundleId": 2},
            {"id": 2, "eventId": 0, "missionId": 2, "rewardMailBundleId": 5},
            {"id": 3, "eventId": 0, "missionId": 1, "rewardMailBundleId": 3}])"},
        {"accumulateAmountEventRewardData",
         R"([{"id": 1, "eventId": 1, "missionId": 1, "rewardMailBundleId": 7}])"},
    };
}

// One entry of the record's mission list. The flags are independent of the progress, which
// Record() writes as 5 of 10 even for a cleared mission. Amount missions use day 0.
struct Mission {
    int id;
    int day;
    bool cleared;
    bool rewarded;
};

/// The popup of an accumulation event over a scripted server.
class UIConsumeEventPopupTest : public PanelSessionTest<UIConsumeEventPopup> {
protected:
    UIConsumeEventPopupTest() : PanelSessionTest(RewardTables()) {
        // The reward rows hold only bundle ids; this cache supplies the items and amounts behind
        // them. The base constructor has already been given the reward tables by the time this
        // runs.
        MailbundleManager::InitMailBundleCache(&SharedData().mailBundleData.Rows());
    }

    // Builds the server's answer around a single reading of the clock, so start and end are
    // exactly sinceStart + left apart. Record(hour, day * 6, ...) is an event that began an hour
    // ago and has six days to go. Missions keep the caller's order. Some tests edit the returned
    // text by searching for exact fragments, so a change of spacing or key order here affects them
    // too.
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

    // Sets up the event with an empty response, so that it exists but has no details until the
    // popup's own read is answered. A shorter answerSeconds lets a test look at the popup sooner
    // after the record's start time.
    void Open(EventType type, const std::string& url, const std::string& record,
              double answerSeconds = ANSWER_SECONDS) {
        ConsumeEvent::Init(type, vantel::ResponseConsumeDto{});
        network->Answer(url, record);
        PushPanel<UIConsumeEventPopup>(type);
        StepSeconds(answerSeconds);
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

    /// The words on the button, both of its texts where both show.
    static std::string ButtonWords(const Node& row) {
        std::vector<std::string> words;
        for (const char* label : {"rewardBtnTextRect2", "label"}) {
            const Node* node = row.FindDescendant(label);
            if (node && node->ActiveInHierarchy()) {
                words.push_back(node->GetComponent<Text>()->GetText());
            }
        }
        return Join(" + ", words);
    }

    // The look is judged by the sprite now on the button, compared with the name the button itself
    // holds for its lit state, so no asset name is written into the tests.
    static bool Lit(const Node& row) {
        const UIButton& button = *row.FindDescendant("rewardBtn")->GetComponent<UIButton>();
        return button.TargetImage->GetSprite().Name() == button.TabOnSpriteName;
    }

    /// The amounts of the rewards in view.
    static std::vector<Decimal> Rewards(const Node& row) {
        std::vector<Decimal> amounts;
        for (const UIItemSlot* slot : row.GetComponentsInChildren<UIItemSlot>()) {
            if (slot->GetNode().ActiveInHierarchy()) {
                amounts.push_back(slot->ItemCount());
            }
        }
        return amounts;
    }

    // The named node must exist in the row, since the result of the search is used unchecked.
    static bool Shown(const Node& row, const char* name) {
        return row.FindDescendant(name)->ActiveInHierarchy();
    }

    const TimeSpan hour = TimeSpan::FromHours(1);
    const TimeSpan day = TimeSpan::FromDays(1);
};

// An hour after the start only day 1 is running. Day 3 is cleared, but two day turns are still
// ahead of it, hence "Opens in 2d". The missions are passed out of order as 1, 3, 2.
TEST_F(UIConsumeEventPopupTest, AnHourInTheFirstDayOpensAndTheLaterDaysWaitTheirTurn) {
    Open(EventType::SevenDayConsumeEvent, SEVEN_DAY_URL,
         Record(hour, day * 6, {{1, 1, true, false}, {3, 3, true, false}, {2, 2, false, false}}));
    ASSERT_TRUE(IsShown("_body"));
    EXPECT_EQ(TextOf("titleText"), "Seven Days of Spending");
    EXPECT_EQ(ButtonWords(*Row("Day 1")), "Claim");
    EXPECT_EQ(ButtonWords(*Row("Day 3")), "Opens in 2d");
    EXPECT_EQ(WordsBelow("infoLines").empty(), false);
    EXPECT_TRUE(IsShown("line2"));

    // Both the claim's reply and any read after it report mission 1 as rewarded, so the row ends
    // up claimed whichever of the two the popup draws last.
    network->Answer(SEVEN_DAY_REWARD_URL, Record(hour, day * 6, {{1, 1, true, true}}));
    network->Answer(SEVEN_DAY_URL, Record(hour, day * 6, {{1, 1, true, true}, {2, 2, false, false}}));
    // The locked day is tapped first, while no claim has been sent; an empty list here and a
    // single entry after the next tap show that only day 1 reached the server.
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

// A claim that the server refuses carries no event: the popup says so, and the event runs on as it was.
TEST_F(UIConsumeEventPopupTest, ARefusedClaimSaysSoAndTheEventRunsOnAsItWas) {
    Open(EventType::SevenDayConsumeEvent, SEVEN_DAY_URL,
         Record(hour, day * 6, {{1, 1, true, false}, {2, 2, false, false}}));
    network->Answer(SEVEN_DAY_REWARD_URL, R"({"successCode": 1})");
    Row("Day 1")->FindDescendant("rewardBtn")->GetComponent<Button>()->clicked.Emit();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    EXPECT_EQ(ButtonWords(*Row("Day 1")), "Claim");
    EXPECT_EQ(ButtonWords(*Row("Day 2")), "Opens in 1d");
    EXPECT_FALSE(ConsumeEvent::GetEventInfo(EventType::SevenDayConsumeEvent)->IsEventEnd())
        << "closing the popup would say that the event has ended";
}

// A reward not yet reached says why, and asks nothing of the server.
TEST_F(UIConsumeEventPopupTest, ATapOnARewardNotYetReachedSaysWhy) {
    Open(EventType::SevenDayConsumeEvent, SEVEN_DAY_URL,
         Record(hour, day * 6, {{1, 1, false, false}, {3, 3, true, false}}));
    // Each row is blocked for one reason only: day 1 has come but is not cleared, and day 3 is
    // cleared but has not come.
    const std::pair<const char*, const char*> taps[] = {
        {"Day 1", "The mission is not cleared yet."},
        {"Day 3", "Opens in 2d"},
    };
    for (const auto& [title, notice] : taps) {
        Row(title)->FindDescendant("rewardBtn")->GetComponent<Button>()->clicked.Emit();
        StepSeconds(ANSWER_SECONDS);
        EXPECT_EQ(LastNotice(), notice) << title;
    }
    EXPECT_TRUE(network->Sent(SEVEN_DAY_REWARD_URL).empty());
}

// Any moment past the start is in the first day, which then opens: the popup is redrawn in the frame after
// the record was read, a moment past the start.
TEST_F(UIConsumeEventPopupTest, AMomentPastTheStartOpensTheFirstDayAndTheTimeLeftRoundsItsMinutesUp) {
    Open(EventType::SevenDayConsumeEvent, SEVEN_DAY_URL,
         Record(TimeSpan::Zero(), TimeSpan::FromSeconds(90), {{1, 1, true, false}}), ANSWER_SECONDS / 2);
    EXPECT_EQ(ButtonWords(*Row("Day 1")), "Claim");
    // Slightly under 90 seconds remain, one whole minute and part of another, and the part counts
    // as a full minute.
    EXPECT_EQ(TextOf("_remainTime"), "0d 0h 2m left");
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(ButtonWords(*Row("Day 1")), "Claim");
}

// The turn of an event day over the open popup opens that day's mission as an opening would show it.
TEST_F(UIConsumeEventPopupTest, ADayTurningOverTheOpenPopupOpensItsMission) {
    const TimeSpan twoSeconds = TimeSpan::FromSeconds(2);
    // The event is two seconds short of its first full day. Open() uses one of them, so the popup
    // is drawn about a second before the turn, and the 3.5 seconds below carry it across.
    Open(EventType::SevenDayConsumeEvent, SEVEN_DAY_URL,
         Record(day - twoSeconds, day * 6, {{2, 2, true, false}, {3, 3, false, false}}));
    // Only about a second is left, yet the text says a whole day: it counts the day turns ahead,
    // not the full 24-hour spans.
    EXPECT_EQ(ButtonWords(*Row("Day 2")), "Opens in 1d");
    EXPECT_EQ(ButtonWords(*Row("Day 3")), "Opens in 2d");
    EXPECT_FALSE(Lit(*Row("Day 2")));
    StepSeconds(3.5);
    EXPECT_EQ(ButtonWords(*Row("Day 2")), "Claim");
    EXPECT_TRUE(Lit(*Row("Day 2")));
    EXPECT_EQ(ButtonWords(*Row("Day 3")), "Opens in 1d");
}

TEST_F(UIConsumeEventPopupTest, TheRoundedMinutesOfTheTimeLeftCarryIntoTheHourAndAWholeMinuteIsNotRounded) {
    Open(EventType::SevenDayConsumeEvent, SEVEN_DAY_URL,
         Record(TimeSpan::Zero(), TimeSpan::FromSeconds(59 * 60 + 30), {{1, 1, true, false}}));
    // More than 59 minutes remain, so rounding up gives 60, which has to read as one hour and no
    // minutes rather than "0h 60m".
    EXPECT_EQ(TextOf("_remainTime"), "0d 1h 0m left");
    StepSeconds(28);
    EXPECT_EQ(TextOf("_remainTime"), "0d 0h 59m left") << "59 minutes on the dot";
}

TEST_F(UIConsumeEventPopupTest, EachRowShowsTheLookOfItsStateAlone) {
    // Two days and an hour after the start, day 3 is running. The four missions then cover the
    // four looks: already claimed, open but not cleared, open and cleared, and cleared but a day
    // early.
    Open(EventType::SevenDayConsumeEvent, SEVEN_DAY_URL,
         Record(day * 2 + hour, day * 4,
                {{1, 1, true, true}, {2, 2, false, false}, {3, 3, true, false}, {4, 4, true, false}}));
    struct Look {
        const char* title;
        const char* words;
        bool lit;
        bool claimed;
    };
    const Look looks[] = {
        {"Day 1", "", false, true},
        {"Day 2", "Claim", false, false},
        {"Day 3", "Claim", true, false},
        {"Day 4", "Opens in 1d", false, false},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.title);
        const Node* row = Row(look.title);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(ButtonWords(*row), look.words);
        EXPECT_EQ(Shown(*row, "rewardBtn"), !look.claimed);
        EXPECT_EQ(Shown(*row, "clearText"), look.claimed);
        EXPECT_EQ(Shown(*row, "clearLock"), look.claimed);
        // A claimed row hides its button, so the sprite left on it says nothing; the lit value of
        // that case is not checked.
        if (!look.claimed) {
            EXPECT_EQ(Lit(*row), look.lit);
        }
    }
}

TEST_F(UIConsumeEventPopupTest, AStartAtTheCalendarsEndStillOpensThePopup) {
    std::string record = Record(hour, day * 6, {{1, 1, false, false}});
    // The key ends with the value's opening quote, so the replaced span runs from there to the
    // next quote and leaves the end time as it was.
    const std::string key = R"("eventStartTime": ")";
    const size_t start = record.find(key) + key.size();
    // One hour before the year 10000: adding a day to this start, or the nine hours of Korean
    // time, leaves the range of four-digit years.
    record.replace(start, record.find('"', start) - start, "9999-12-31T23:00:00Z");
    Open(EventType::SevenDayConsumeEvent, SEVEN_DAY_URL, record);
    // The time left depends on the end alone. Just under six days remain, 5d 23h and more than 59
    // minutes, and rounding the minutes up carries through the hour into the day.
    EXPECT_EQ(TextOf("_remainTime"), "6d 0h 0m left");
}

TEST_F(UIConsumeEventPopupTest, TheProgressIsGrouped) {
    std::string record = Record(day * 2 + hour, day * 4, {{2, 2, false, false}});
    // This has to match Record()'s text exactly. If it did not, find() would return npos and
    // replace() would throw std::out_of_range.
    const std::string progress = R"("progressAmount": 5, "maxProgressAmount": 10)";
    record.replace(record.find(progress), progress.size(),
                   R"("progressAmount": 1500, "maxProgressAmount": 2000)");
    Open(EventType::SevenDayConsumeEvent, SEVEN_DAY_URL, record);
    const Node* row = Row("Day 2");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->FindDescendant("gaugeText")->GetComponent<Text>()->GetText(), "1,500/2,000");
}

// Both openings use mission 1, so only the event type and event id can tell the rewards apart: the
// seven-day event shows 100 of the item and the amount event 500.
TEST_F(UIConsumeEventPopupTest, ARowShowsTheRewardsOfItsOwnMissionInItsOwnEvent) {
    const std::vector<Mission> first = {{1, 1, false, false}};
    Open(EventType::SevenDayConsumeEvent, SEVEN_DAY_URL, Record(hour, day * 6, first));
    EXPECT_EQ(Rewards(*Row("Day 1")), std::vector<Decimal>{Decimal(100)}) << "the first run's row";
    Open(EventType::AmountEvent, AMOUNT_URL, Record(hour, day, first));
    EXPECT_EQ(Rewards(*Row("Spend 10 red gems")), std::vector<Decimal>{Decimal(500)});
}

TEST_F(UIConsumeEventPopupTest, AnAmountMissionNeverWaitsForADayAndClaimedOnesComeLast) {
    Open(EventType::AmountEvent, AMOUNT_URL,
         Record(TimeSpan::Zero(), day, {{1, 0, true, true}, {2, 0, false, false}}));
    EXPECT_EQ(TextOf("titleText"), "Spending Milestones");
    // Both missions have a goal of 10 and therefore the same title. Row() returns the upper one,
    // and a claimed row would give an empty string, so "Claim" shows that the unclaimed mission
    // comes first although the record lists it second.
    EXPECT_EQ(ButtonWords(*Row("Spend 10 red gems")), "Claim");
    EXPECT_FALSE(IsShown("line2"));
    std::vector<std::string> order;
    for (const UIConsumeEventProductSlot* row :
         Popup().GetNode().GetComponentsInChildren<UIConsumeEventProductSlot>()) {
        if (row->GetNode().ActiveInHierarchy()) {
            order.push_back(ButtonWords(row->GetNode()));
        }
    }
    // The claimed mission moves down but stays in the list.
    EXPECT_EQ(order.size(), 2U);
}

TEST_F(UIConsumeEventPopupTest, WhenTheTimeRunsOutThePopupClosesAndSaysTheEventHasEnded) {
    Open(EventType::AmountEvent, AMOUNT_URL, Record(hour, TimeSpan::FromSeconds(3), {{1, 0, false, false}}));
    // Stops as soon as the popup has left the stack. With three seconds on the event, five more
    // steps are enough, and the limit keeps a popup that fails to close from looping forever.
    for (int second = 0; second < 5 && UIPanelStackManager::Instance().Contains(Popup()); ++second) {
        StepSeconds(1);
    }
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(Popup()));
    EXPECT_EQ(LastNotice(), "The event has ended.");
}

TEST_F(UIConsumeEventPopupTest, AnEventWithoutARecordClosesAndARefusedReadWithNoEventHeldSaysSoAndCloses) {
    PushPanel<UIConsumeEventPopup>(EventType::AmountEvent);
    StepSeconds(ANSWER_SECONDS);
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(Popup()));
    // Holding no event differs from holding an empty one, which is what Open() sets up: here a
    // refused read leaves the popup nothing to fall back on, so it closes.
    ConsumeEvent::Init(EventType::SevenDayConsumeEvent, std::nullopt);
    network->Answer(SEVEN_DAY_URL, R"({"successCode": 3})");
    PushPanel<UIConsumeEventPopup>(EventType::SevenDayConsumeEvent);
    StepSeconds(ANSWER_SECONDS);
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(Popup()));
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.") << "a refusal says no end";
}

// The event opened from its icon is held: a refused read says so and shows it as it was.
TEST_F(UIConsumeEventPopupTest, ARefusedOpeningSaysSoAndShowsTheEventHeld) {
    ConsumeEvent::Init(EventType::SevenDayConsumeEvent, vantel::ResponseConsumeDto{});
    network->Answer(SEVEN_DAY_URL, Record(hour, day * 6, {{1, 1, true, false}, {2, 2, false, false}}));
    ConsumeEventInfo* info = ConsumeEvent::GetEventInfo(EventType::SevenDayConsumeEvent);
    ASSERT_NE(info, nullptr);
    // This read fills the held event before the popup exists. The refusal is registered only
    // afterwards, so it meets the popup's own read.
    Await(info->AsyncData({}));
    network->Answer(SEVEN_DAY_URL, R"({"successCode": 3})");
    PushPanel<UIConsumeEventPopup>(EventType::SevenDayConsumeEvent);
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
    ASSERT_TRUE(IsShown("_body"));
    const Node* first = Row("Day 1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ButtonWords(*first), "Claim");
    EXPECT_FALSE(info->IsEventEnd());
}

// A milestone's amount is grouped in its title as in its gauge.
TEST_F(UIConsumeEventPopupTest, AMilestonesAmountIsGroupedInItsTitle) {
    std::string record = Record(hour, day, {{1, 0, false, false}});
    // The closing brace belongs to the searched text, so the match covers the whole number at the
    // end of the mission's entry.
    const std::string goal = R"("maxProgressAmount": 10})";
    record.replace(record.find(goal), goal.size(), R"("maxProgressAmount": 10000})");
    Open(EventType::AmountEvent, AMOUNT_URL, record);
    EXPECT_NE(Row("Spend 10,000 red gems"), nullptr);
}

TEST_F(UIConsumeEventPopupTest, TheOpenPopupFollowsTheRecordReadAgain) {
    std::string record = Record(day * 2 + hour, day * 4, {{2, 2, false, false}});
    // The lambda captures record by reference, so a call made after the change below opens the
    // popup with the new record, not the first one.
    const auto open = [&]() -> UIManagedPanel& {
        Open(EventType::SevenDayConsumeEvent, SEVEN_DAY_URL, record);
        return Popup();
    };
    ExpectFollowsTheState(open, [&] {
        // The server has counted enough spending elsewhere to clear the day's mission.
        record = Record(day * 2 + hour, day * 4, {{2, 2, true, false}});
        network->Answer(SEVEN_DAY_URL, record);
        Await(ConsumeEvent::GetEventInfo(EventType::SevenDayConsumeEvent)->AsyncData({}));
    });
}

// Once the popup was seen, the icon's red dot means a mission waiting for its reward: any other change leaves
// it on, and it goes once the record read again has nothing waiting.
TEST_F(UIConsumeEventPopupTest, TheIconsRedDotFollowsAMissionWaitingForItsReward) {
    Open(EventType::SevenDayConsumeEvent, SEVEN_DAY_URL, Record(hour, day * 6, {{1, 1, true, false}}));
    // Closing the popup first leaves it marked as seen, so the dot checked below can come only
    // from the waiting reward.
    Popup().OnBackBtnClick();
    Step();
    Node& hud = *Node::Create("hud", &UIPanelStackManager::Instance().GetNode());
    Node& icon = *Build(R"(<ShortcutButton class="UIConsumeEventIcon" icon="ui_icon_consume_event"/>)", &hud);
    const Node& dot = *icon.FindDescendant("goRedDot");
    ConsumeEventInfo& info = *ConsumeEvent::GetEventInfo(EventType::SevenDayConsumeEvent);
    icon.GetComponent<UIConsumeEventIcon>()->SetActiveIcon(true, EventType::SevenDayConsumeEvent,
                                                           info.GetReddotState());
    ASSERT_TRUE(dot.ActiveSelf());

    // A change of the gem count has nothing to do with the mission, so the icon may refresh but
    // has to keep its dot.
    user->Items().SetItem(GameVariables::GemItemId, Decimal(5));
    Step();
    EXPECT_TRUE(dot.ActiveSelf()) << "a drop leaves the reward waiting";

    network->Answer(SEVEN_DAY_URL, Record(hour, day * 6, {{1, 1, true, true}}));
    // The record is read again without the popup, so the icon has to learn of the taken reward
    // from the shared event.
    Await(info.AsyncData({}));
    Step();
    EXPECT_FALSE(dot.ActiveSelf()) << "the reward was taken elsewhere";
}

// The event is set up while the main screen is hidden, as behind a tab: once it shows, the icon counts down.
TEST_F(UIConsumeEventPopupTest, TheIconSetUpWhileTheMainScreenIsHiddenCountsDownOnceItShows) {
    Open(EventType::SevenDayConsumeEvent, SEVEN_DAY_URL, Record(hour, day * 6, {{1, 1, false, false}}));
    Popup().OnBackBtnClick();
    Step();
    Node& hud = *Node::Create("hud", &UIPanelStackManager::Instance().GetNode());
    Node& icon = *Build(R"(<ShortcutButton class="UIConsumeEventIcon" icon="ui_icon_consume_event"/>)", &hud);
    const Text& timeLeft = *icon.FindDescendant("textLeftTime")->GetComponent<Text>();
    // The parent is hidden before the icon is set up, so the icon is inactive when SetActiveIcon()
    // runs and its countdown has to start when the parent is shown again.
    hud.SetActive(false);
    icon.GetComponent<UIConsumeEventIcon>()->SetActiveIcon(true, EventType::SevenDayConsumeEvent, false);
    Step();

    hud.SetActive(true);
    Step();
    // Just under six days remain. The icon cuts this to whole hours, unlike the popup, which
    // rounds its minutes up and would read 6d 0h 0m.
    EXPECT_EQ(timeLeft.GetText(), "5d 23h");
}

}  // namespace
}  // namespace ember

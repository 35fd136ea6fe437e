#include <gmock/gmock.h>

#include "core/time/TimeManager.h"
#include "engine/scene/Node.h"
#include "screens/summon_events/SummonChanceDataController.h"
#include "screens/summon_events/UISummonEventListPopup.h"
#include "screens/summon_events/UISummonEventPanel.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using vantel::SummonEventContentType;

constexpr const char* EVENTS_URL = "/summon-event/7";
constexpr const char* NOW = "2026-03-10T03:00:00Z";
constexpr const char* TICKET_PRICED_SHOP = R"([
    {"id": 1, "eventId": 1, "priceCurrencyId": 20281},
    {"id": 2, "eventId": 1, "priceCurrencyId": 102},
    {"id": 3, "eventId": 2, "priceCurrencyId": 20280},
    {"id": 4, "eventId": 2, "priceCurrencyId": 102}])";

/// Event 1 has every page, event 2 asks for a high level; event 9 has no row.
const vantel::ShippedSharedTables::JsonByKey EVENTS = {
    {"contentsLock", R"({"summonEvent": false})"},
    {"summonEventData", R"([
        {"id": 1, "isService": true, "eventNameLmk": 953000, "summonCostKey": 20280,
         "activeContentTypes": [0, 1, 2, 3, 4, 5, 6, 7]},
        {"id": 2, "isService": true, "eventNameLmk": 953003, "summonCostKey": 20280, "minLevel": 900,
         "activeContentTypes": [0, 3]}])"},
    {"summonEventShopProductData", TICKET_PRICED_SHOP},
};

std::string EventRun(int eventId, const char* start, const char* contentEnd, const char* end) {
    return R"({"id": 100, "eventId": )" + std::to_string(eventId) + R"(, "startedTime": ")" + start +
           R"(", "contentFinishedTime": ")" + contentEnd + R"(", "finishedTime": ")" + end + R"("})";
}

std::string Events(const std::vector<std::string>& runs) {
    std::string json = R"({"successCode": 0, "activeEvents": [)";
    for (size_t index = 0; index < runs.size(); ++index) {
        json += (index ? "," : "") + runs[index];
    }
    return json + "]}";
}

const std::string RUNNING =
    EventRun(1, "2026-03-01T00:00:00Z", "2026-03-20T00:00:00Z", "2026-03-22T00:00:00Z");
const std::string SHOP_ONLY =
    EventRun(1, "2026-03-01T00:00:00Z", "2026-03-09T00:00:00Z", "2026-03-22T00:00:00Z");

class UISummonEventPanelTest : public PanelSessionTest<UISummonEventPanel> {
protected:
    UISummonEventPanelTest() : PanelSessionTest(EVENTS) {
        TimeManager::SetServerTickByIsoString(NOW);
        UISummonEventListPopup::CachedResponseGetSummonEvent.reset();
    }

    void Check(const std::string& answer, bool open = true, bool force = true) {
        network->Answer(EVENTS_URL, answer);
        UIManagedPanel::Get<UISummonEventListPopup>()->CheckSummonEvent(open, force);
        Step();
    }

    static std::vector<std::string> ShownTabs() {
        std::vector<std::string> tabs;
        for (const Node* tab : Below("_buttonTabs")->Children()) {
            if (tab->ActiveSelf()) {
                tabs.push_back(tab->GetComponentsInChildren<Text>().back()->GetText());
            }
        }
        return tabs;
    }

    size_t EventReads() const { return network->Sent(EVENTS_URL).size(); }
};

TEST_F(UISummonEventPanelTest, OneRunningEventOpensItsPanelWithATabForEachPageThatHasOne) {
    Check(Events({RUNNING}));
    ASSERT_TRUE(Popup().IsOpen());
    EXPECT_EQ(Popup().TargetSummonEventId, 1);
    EXPECT_THAT(ShownTabs(), ElementsAre("Attendance", "Draw", "Missions", "Shop", "Ranking", "Dungeon"));
    EXPECT_EQ(Popup().CurrentFocusedContentIndex, static_cast<int>(SummonEventContentType::Attendance));
    EXPECT_TRUE(UISummonEventPanel::IsOnEventDuration());
    EXPECT_THAT(Popup().TargetTopBarIds, ElementsAre(20281, 20280, 102)) << "the draw's ticket added, sorted";
}

TEST_F(UISummonEventPanelTest, SeveralEventsOpenTheListAndAnEventWithoutARowIsLeftOut) {
    Check(
        Events({RUNNING, EventRun(2, "2026-03-01T00:00:00Z", "2026-03-20T00:00:00Z", "2026-03-22T00:00:00Z"),
                EventRun(9, "2026-03-01T00:00:00Z", "2026-03-20T00:00:00Z", "2026-03-22T00:00:00Z")}));
    EXPECT_FALSE(Popup().IsOpen());
    ASSERT_THAT(UISummonEventListPopup::CachedResponseGetSummonEvent->activeEvents, SizeIs(2));
    const std::string rows = WordsBelow("_eventReuseScrollView");
    EXPECT_THAT(rows, HasSubstr("Starfall Summoning"));
    EXPECT_THAT(rows, HasSubstr("Ember Moon Summoning"));
    EXPECT_THAT(rows, HasSubstr("2026-3-1 – 2026-3-20"));

    Popup().OpenSummonEventPanel(2, false, SummonEventContentType::Attendance);
    EXPECT_FALSE(Popup().IsOpen()) << "level 900";
    EXPECT_EQ(LastNotice(), "Opens at level 900.");
}

TEST_F(UISummonEventPanelTest, ARunningListIsUsedAgainUnlessTheIconAsksAfresh) {
    Check(Events({RUNNING}), false);
    EXPECT_EQ(EventReads(), 1u);
    Check(Events({RUNNING}), false, false);
    EXPECT_EQ(EventReads(), 1u);
    Check(Events({RUNNING}), false, true);
    EXPECT_EQ(EventReads(), 2u);
}

TEST_F(UISummonEventPanelTest, AfterThePagesEndTheShopStaysAndAfterTheShopThePanelCloses) {
    Check(Events({SHOP_ONLY}));
    ASSERT_TRUE(Popup().IsOpen());
    EXPECT_EQ(LastNotice(), "The event has ended.");
    EXPECT_EQ(Popup().CurrentFocusedContentIndex, static_cast<int>(SummonEventContentType::Shop));
    Popup().OnClickTab(static_cast<int>(SummonEventContentType::Draw));
    EXPECT_EQ(Popup().CurrentFocusedContentIndex, static_cast<int>(SummonEventContentType::Shop)) << "stays";
    Popup().OnClickTab(static_cast<int>(SummonEventContentType::Dungeon));
    EXPECT_EQ(Popup().CurrentFocusedContentIndex, static_cast<int>(SummonEventContentType::Dungeon));

    TimeManager::SetServerTickByIsoString("2026-03-23T00:00:00Z");
    Popup().OnClickTab(static_cast<int>(SummonEventContentType::Shop));
    Step();
    EXPECT_FALSE(Popup().IsOpen());
}

TEST_F(UISummonEventPanelTest, WhileTheServerLocksTheEventsNothingIsAsked) {
    vantel::VantelStaticData::Get().SetShared(SharedTables({{"contentsLock", R"({"summonEvent": true})"}}));
    Check(Events({RUNNING}));
    EXPECT_EQ(EventReads(), 0u);
    EXPECT_FALSE(UISummonEventPanel::IsOnEventDuration());
}

TEST_F(UISummonEventPanelTest, ALanguageWithoutAChancePictureGetsTheEnglishOne) {
    EXPECT_THAT(
        SummonChanceDataController::GetSummonChanceTextureUrlByLanguage(LocalizationLanguage::Japanese),
        HasSubstr("/staticData/qx/summonChance/qx_summon_chance_en.jpg"));
}

}  // namespace
}  // namespace ember

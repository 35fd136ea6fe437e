#include <gtest/gtest.h>

#include "screens/hud/MainEntries.h"
#include "screens/summon_events/UISummonEventListPopup.h"
#include "tests/support/PanelSessionTest.h"

namespace ember {
namespace {

constexpr const char* SUMMON_EVENTS_URL = "/summon-event/";
constexpr double ANSWER_SECONDS = 1;

/// What the display's own routines open beside its side buttons, over a scripted server.
using SideButtonEntriesTest = PanelSessionTest<UISummonEventListPopup>;

/// After the attendance popup the summon events are looked for, so that one started since shows its icon.
TEST_F(SideButtonEntriesTest, TheAttendanceFollowUpLooksForRunningSummonEvents) {
    network->Answer(SUMMON_EVENTS_URL, R"({"activeEvents":[]})");
    const MainEntries::Opener& check = MainEntries::SideButton(SideButtonType::SUMMON_EVENT_CHECK);
    ASSERT_TRUE(check);
    check({});
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(network->Sent(SUMMON_EVENTS_URL).size(), 1u);
}

}  // namespace
}  // namespace ember

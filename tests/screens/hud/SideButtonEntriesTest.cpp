#include <gtest/gtest.h>

#include "player/UserInfoManager.h"
#include "screens/hud/MainEntries.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"

namespace ember {
namespace {

constexpr const char* SUMMON_EVENTS_URL = "/summon-event/";
constexpr double ANSWER_SECONDS = 1;

/// What the display's side buttons and its own routines open, over a scripted server.
class SideButtonEntriesTest : public SessionTest {
protected:
    SideButtonEntriesTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables());
        LoadShippedTables();
        MakePopupManagers();
    }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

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

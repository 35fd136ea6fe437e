/*
 * Tests that the demon shows a notice of a running hot time, with its title and the portrait of
 * the one who gave it. The fixture installs a service with a status the test can change, and the
 * update event followed by a step brings that status to the screen.
 */
#include "battle/actors/GamePlayer.h"
#include "engine/graphics/Sprite.h"
#include "engine/json/Json.h"
#include "engine/widgets/Image.h"
#include "player/UserInfoManager.h"
#include "player/models/special_appearance/SpecialAppearance.h"
#include "player/rules/hot_time/HotTimeServices.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/events/UIEventManager.h"

namespace ember {
namespace {

/// A hot time that runs, won for the server by a player of that look.
struct WonHotTime : HotTimeServices {
    bool IsNetworkReachable() const override { return true; }
    std::optional<HotTimeStatus> GetHotTimeStatus() const override { return status; }

    HotTimeStatus status{.ActiveHotTime = true, .BuffTitle = "Ash"};
};

struct HotTimeNoticeTest : UITest {
    HotTimeNoticeTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables());
        Player::SpecialAppearance::Init(
            Json::Parse<vantel::ResponseGetSpecialAppearanceList>(R"({"specialAppearances":[]})"));
    }

    UserInfoManager& user = *Make<UserInfoManager>();
    // Built from user, so it has to be declared after it. The reference lets a test change the
    // status that the installed service reports.
    WonHotTime& hotTime = user.Services().Install<HotTimeServices, WonHotTime>();
};

TEST_F(HotTimeNoticeTest, TheDemonTellsOfAHotTimeWithItsGiversPortrait) {
    Make<GamePlayer>();
    Step();
    // Appearance 3 has a portrait of its own number, while 0 falls back to that of player 1.
    for (const auto& [appearance, portrait] : {std::pair{3, "icon_player_3"}, {0, "icon_player_1"}}) {
        hotTime.status.AppearanceType = appearance;
        UIEventManager::Call(UIEventType::UPDATE_HOTTIME_STATE);
        Step();

        EXPECT_EQ(Shown("IconImage").GetComponent<Image>()->GetSprite().Name(), portrait) << appearance;
        EXPECT_NE(WordsOf("NoticeText").find("Ash"), std::string::npos);
        StepSeconds(5);
    }
}

}  // namespace
}  // namespace ember

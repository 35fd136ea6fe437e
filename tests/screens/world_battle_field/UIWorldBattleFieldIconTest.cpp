/*
 * Follows the shortcut icon of the world battle field through a season: its time text, its hiding
 * at the end or under a lock, and its red dot until the first use. The fixture opens the content,
 * builds the icon hidden and leaves the season to each test. A test sets the season with
 * SeasonEndsIn, then calls SetActiveIcon and steps, since the text and visibility are read after a
 * step. The red dot's state has to outlive the icon, which the last test checks with a second one.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/resources/ResourceManager.h"
#include "core/save/SecuredPrefs.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "player/rules/contents/ContentRules.h"
#include "screens/world_battle_field/UIWorldBattleFieldIcon.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/shared/ContentsRows.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Player::WorldBattleField;

/// The icon beside the fight, with the content open on the server and a season that ends after `left`.
class UIWorldBattleFieldIconTest : public UITest {
protected:
    UIWorldBattleFieldIconTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables());
        // In this table true means locked, so false opens the content.
        Edit(vantel::VantelStaticData::Get().Shared().contentsLock,
             [](auto& lock) { lock.worldBattleField = false; });
        LoadShippedTables();
        Make<ResourceManager>();
        Show(R"(<ShortcutButton class="UIWorldBattleFieldIcon" icon="ui_icon_world_battle_field"
                                goWrap.active="false"/>)");
        // The icon starts with its wrap inactive, so the search has to include inactive nodes. It
        // is the only icon at this point, which makes the first result the right one.
        icon = Node::FindComponents<UIWorldBattleFieldIcon>(Inactive::INCLUDE).front();
    }

    static void SeasonEndsIn(TimeSpan left) {
        vantel::WorldBattleFieldSeasonStatusDto season;
        season.groupId = 1;
        // Far enough back that the season has begun whatever the clock says, so its end alone
        // decides.
        season.startTime = "2000-01-01T00:00:00Z";
        // The server clock reads Korean time, nine hours ahead of UTC. At 12:00 there, a season
        // with two hours left ends at 05:00 UTC.
        const DateTime endUtc = TimeManager::ServerTimeKstNow() + left - TimeSpan::FromHours(9);
        // Rebuilt from its ticks with the UTC kind, so the text is written as a UTC time without a
        // second shift.
        season.endTime = GameExtensions::ToIsoString(DateTime(endUtc.Ticks(), DateTimeKind::Utc));
        vantel::ResponseGetWorldBattleFieldStatus status;
        status.seasonStatus = season;
        WorldBattleField::Init(status);
    }

    /// Shown or not.
    std::string TimeText() const {
        // Reads the text straight from its node, so it also works while the icon is hidden.
        return icon->GetNode().FindDescendant("textLeftTime")->GetComponent<Text>()->GetText();
    }

    UserInfoManager& user = *Make<UserInfoManager>();
    UIWorldBattleFieldIcon* icon = nullptr;
};

TEST_F(UIWorldBattleFieldIconTest, TheIconNamesTheContentWithTheSeasonsTimeLeftInDaysPastADay) {
    struct Case {
        TimeSpan left;
        std::string text;
    };
    // The first case is below a day and shows hours, minutes and seconds. The second is 100 hours,
    // which is four days of 24 and 4 hours over, so it shows days and hours.
    for (const Case& each : std::vector<Case>{{TimeSpan::FromSeconds(2 * 3600 + 3 * 60 + 4), "02:03:04"},
                                              {TimeSpan::FromHours(100), "4d 4h"}}) {
        SeasonEndsIn(each.left);
        icon->SetActiveIcon(true);
        Step();
        EXPECT_EQ(TimeText(), "World Battlefield\n" + each.text);
        EXPECT_TRUE(icon->IsActive());
        EXPECT_TRUE(icon->HasRedDot());
    }
}

TEST_F(UIWorldBattleFieldIconTest, AtTheSeasonsEndTheIconFallsBackToTheNameAndHides) {
    SeasonEndsIn(TimeSpan::FromSeconds(2));
    icon->SetActiveIcon(true);
    Step();
    // Three seconds take the clock past the two that the season had left.
    StepSeconds(3);
    EXPECT_EQ(TimeText(), "World Battlefield");
    EXPECT_FALSE(icon->IsActive());
}

TEST_F(UIWorldBattleFieldIconTest, ALockedContentHidesTheIconAndATapOutsideItOpensNothing) {
    // Locked before the icon is first switched on, so it must neither appear nor write any text.
    Edit(vantel::VantelStaticData::Get().Shared().contentsLock,
         [](auto& lock) { lock.worldBattleField = true; });
    SeasonEndsIn(TimeSpan::FromHours(1));
    icon->SetActiveIcon(true);
    StepSeconds(2);
    EXPECT_FALSE(icon->IsActive());
    EXPECT_FALSE(icon->HasRedDot()) << "an icon that never showed wants no first use";
    EXPECT_EQ(TimeText(), "");

    Edit(vantel::VantelStaticData::Get().Shared().contentsLock,
         [](auto& lock) { lock.worldBattleField = false; });
    // Switched on while open and locked again afterwards, so the click below meets a lock that
    // came after the icon had been shown.
    icon->SetActiveIcon(true);
    Edit(vantel::VantelStaticData::Get().Shared().contentsLock,
         [](auto& lock) { lock.worldBattleField = true; });
    // The player's contents hold lock data of their own; the edited row has to be handed to them
    // before the click.
    user.Contents().SetContentsLockData(*vantel::VantelStaticData::Get().Shared().contentsLock);
    icon->OnClick();
    Step();
    EXPECT_EQ(UIPanelStackManager::Instance().GetLastPanel(), nullptr);
    // The refused click does not count as the first use, so the dot remains.
    EXPECT_TRUE(icon->HasRedDot());
}

// The first use takes the red dot off at once, and for good: an icon made again, as after a start of the
// game, has none.
TEST_F(UIWorldBattleFieldIconTest, TheFirstUseTakesTheRedDotOffAlsoForTheNextStart) {
    // Must come before the click, because the first use has to be stored where a newly made icon
    // can find it.
    SecuredPrefs::Init();
    SeasonEndsIn(TimeSpan::FromHours(1));
    icon->SetActiveIcon(true);
    Step();
    const Node& dot = *icon->GetNode().FindDescendant("goRedDot");
    ASSERT_TRUE(dot.ActiveInHierarchy());
    icon->OnClick();
    Step();
    // No server stands behind this fixture, so the selection that the tap opens fails to load.
    ExpectError("QXVantelManager");
    EXPECT_FALSE(dot.ActiveInHierarchy());

    // A second icon stands in for the next start. It shares nothing with the first but what was
    // stored, so a missing dot proves that the use was saved.
    UIWorldBattleFieldIcon& started = *Show(R"(<ShortcutButton class="UIWorldBattleFieldIcon"
        icon="ui_icon_world_battle_field" goWrap.active="false"/>)")
                                           ->GetComponentInChildren<UIWorldBattleFieldIcon>();
    started.SetActiveIcon(true);
    Step();
    EXPECT_FALSE(started.HasRedDot());
    EXPECT_FALSE(started.GetNode().FindDescendant("goRedDot")->ActiveInHierarchy());
}

}  // namespace
}  // namespace ember

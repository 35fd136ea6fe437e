#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Templates.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "screens/world_battle_field/UIWorldBattleFieldMonsterDetailPanel.h"
#include "tests/support/PanelSessionTest.h"

namespace ember {
namespace {

using Player::WorldBattleField;

constexpr int GROUP = 3;
constexpr int REGION = 2;

std::string ServerTimeIn(double seconds) {
    const DateTime kstNow = TimeManager::ServerTimeKstNow();
    return GameExtensions::ToIsoString(kstNow - TimeSpan::FromHours(9) + TimeSpan::FromSeconds(seconds));
}

/// A world monster's detail over the shipped tables, in a group whose day has four entries left.
class UIWorldBattleFieldMonsterDetailPanelTest
    : public PanelSessionTest<UIWorldBattleFieldMonsterDetailPanel> {
protected:
    UIWorldBattleFieldMonsterDetailPanelTest() {
        Templates::Instantiate("UIModeling");
        vantel::ResponseGetWorldBattleFieldStatus status;
        status.seasonStatus = vantel::WorldBattleFieldSeasonStatusDto{.groupId = GROUP};
        vantel::WorldBattleFieldStatusDto day;
        day.dailyPlayableCount = 4;
        day.dailyPlayableSeconds = 125;
        status.userStatus = day;
        *WorldBattleField::LastStatusCache = std::make_shared<WorldBattleField::StatusCache>();
        (*WorldBattleField::LastStatusCache)->UpdateStatus(status);
        *WorldBattleField::CurrentRegion = REGION;
    }

    static std::shared_ptr<WorldBattleField::WorldBattleFieldMonsterCache> Monster(double leavesIn) {
        vantel::WorldBattleFieldMonsterDto dto;
        dto.id = 40;
        dto.level = 3;
        dto.groupId = GROUP;
        dto.region = REGION;
        dto.disappearedTime = ServerTimeIn(leavesIn);
        return WorldBattleField::WorldBattleFieldMonsterCache::Of(dto, std::nullopt);
    }

    void Open(std::shared_ptr<WorldBattleField::WorldBattleFieldMonsterCache> cache, bool isRecord = false) {
        UIWorldBattleFieldMonsterDetailPanel::Open(std::move(cache), isRecord);
        Step();
    }
};

TEST_F(UIWorldBattleFieldMonsterDetailPanelTest, TheDetailReadsTheWorldsDayAndRemembersTheWorldsMonster) {
    const std::shared_ptr<WorldBattleField::WorldBattleFieldMonsterCache> monster = Monster(3600);
    Open(monster);
    EXPECT_NE(TextOf("_textTryCount").find('4'), std::string::npos) << TextOf("_textTryCount");
    EXPECT_NE(TextOf("_textRemainTime").find("02:05"), std::string::npos) << TextOf("_textRemainTime");
    EXPECT_EQ(*WorldBattleField::CurrentMonsterCache, monster);
    EXPECT_EQ(Popup().Cache(), monster);
}

TEST_F(UIWorldBattleFieldMonsterDetailPanelTest, AWorldMonsterThatLeavesReloadsTheCurrentRegionOfTheGroup) {
    network->Answer("/world-battlefield/7/detail", R"({"monsters": []})");
    Open(Monster(30.5));
    EXPECT_EQ(TextOf("_textExistTime"), "Leaving in 00:30");

    StepSeconds(31);
    EXPECT_FALSE(Popup().GetNode().ActiveInHierarchy()) << "gone from the map, its detail closes";
    const std::vector<HttpRequest> reloads = network->Sent("/world-battlefield/7/detail");
    ASSERT_FALSE(reloads.empty());
    EXPECT_NE(reloads.front().url.find("groupId=3"), std::string::npos) << reloads.front().url;
    EXPECT_NE(reloads.front().url.find("region=2"), std::string::npos) << reloads.front().url;
}

TEST_F(UIWorldBattleFieldMonsterDetailPanelTest, APastWorldFightShowsNoEntryAndStaysOpenOnceGone) {
    Open(Monster(-5), true);
    EXPECT_FALSE(IsShown("enterRow"));
    EXPECT_FALSE(IsShown("_textTryCount"));
    EXPECT_EQ(TextOf("_textExistTime"), "Gone");
    EXPECT_TRUE(Popup().GetNode().ActiveInHierarchy());
}

}  // namespace
}  // namespace ember

/*
 * Opens the town map over a scripted network and checks what happens when a load is refused: the
 * raid status at a raid's end, a building's own data on a tap, the map's status on leaving a
 * building. The fixture builds the town, the top bar and the map, and scripts a raid status before
 * opening, since opening asks for it. Each test then swaps the scripted answer, acts, steps the
 * frames and reads node visibility, the last notice or the count of requests. The tap and close
 * checks run once per listed building.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Button.h"
#include "player/UserInfoManager.h"
#include "player/models/currency/Currency.h"
#include "player/models/demon_town/DemonTown.h"
#include "player/rules/items/ItemRules.h"
#include "screens/demon_town/IDemonTownPanel.h"
#include "screens/demon_town/UIDemonTownLumberMillPopup.h"
#include "screens/demon_town/UIDemonTownPanel.h"
#include "screens/demon_town/ViewDemonTownBuilding.h"
#include "screens/top_bar/UITopBar.h"
#include "tables/GameVariables.h"
#include "tests/support/Notices.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Type = DemonTownBuildingType;

constexpr const char* BEING_INVADED_URL = "/demon-town/7/invade/being-invaded";
constexpr const char* NO_RAID = R"({"invade": []})";
constexpr const char* RULE_REFUSAL = R"({"successCode": 1})";
constexpr TextId REFUSED_TEXT{11375};

/// A building of the map and the request that loads what its tap shows.
struct Building {
    const char* name;
    Type type;
    const char* loadUrl;
};

// Ends the test's name with the building's; GoogleTest requires these to be unique within the
// suite and made of letters, digits and underscores.
std::string NameOf(const testing::TestParamInfo<Building>& info) {
    return info.param.name;
}

// GoogleTest finds this by the argument's type and prints the name in failures instead of the
// object's bytes.
void PrintTo(const Building& building, std::ostream* out) {
    *out << building.name;
}

/// The town with every building at its first level, its map open.
class UIDemonTownPanelTest : public SessionTest {
protected:
    UIDemonTownPanelTest() {
        UseShippedTables();
        Player::Currency::Init();
        MakePopupManagers();
        Make<ResourceManager>();
        // BarShown reads the bar through its Instance, so it has to exist before a test runs.
        Templates::Instantiate("UITopBar");
        vantel::ResponseGetMyDemonTown town;
        for (const Type type :
             {Type::Mine, Type::LumberMill, Type::Labyrinth, Type::MagicLaboratory, Type::Laboratory}) {
            vantel::ServerDataBuilding building;
            building.buildingId = static_cast<int>(type);
            building.level = 1;
            town.buildings.push_back(building);
        }
        Player::DemonTown::Init(town);
        network->Answer(BEING_INVADED_URL, NO_RAID);
        map = UIManagedPanel::Get<UIDemonTownPanel>();
        map->Open(Type::Undefined, true);
        Step(3);
    }

    void Tap(Type type) {
        // Emits the button's signal directly, with no pointer or hit test; the five steps let the
        // request and its answer go through.
        map->GetDemonTownBuilding(static_cast<int>(type))
            ->GetNode()
            .FindDescendant("_buttonBuilding")
            ->GetComponent<Button>()
            ->clicked.Emit();
        Step(5);
    }

    bool MapShown() const { return map->GetNode().FindDescendant("_goWrap")->ActiveSelf(); }
    static bool BarShown() { return UITopBar::Instance().GetNode().FindDescendant("RootObj")->ActiveSelf(); }

    /// Whether the building's own panel stands in the map's place.
    bool InFront(Type type) const {
        // The cast crosses from the interface to Component, whose node tells the visibility; the
        // reference form throws std::bad_cast if the panel is not one.
        IDemonTownPanel* panel = map->GetDemonTownBuildingByType(type);
        return dynamic_cast<Component&>(*panel).GetNode().ActiveSelf();
    }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
    Ref<UIDemonTownPanel> map;
};

class BuildingTapTest : public UIDemonTownPanelTest, public testing::WithParamInterface<Building> {};
class BuildingCloseTest : public UIDemonTownPanelTest, public testing::WithParamInterface<Building> {};

/// The status of the town with one raid on it, ending so many seconds from now.
std::string RaidEndingIn(double seconds) {
    // The clock is Korean time, nine hours ahead of UTC, so the text is in UTC: 12:00:00 there
    // with 2 seconds to go becomes 03:00:02.
    const std::string end =
        (TimeManager::ServerTimeKstNow() + TimeSpan::FromSeconds(seconds) - TimeSpan::FromHours(9))
            .ToString("o");
    return R"({"invade": [{"invaderCharacterId": 5, "invadeEndTime": ")" + end + R"("}]})";
}

/// A raid's end asks for the status again; a refusal says so, and the raid, which is over, leaves the map
/// without the redraws asking again.
TEST_F(UIDemonTownPanelTest, ARaidThatEndsWhileItsStatusIsRefusedLeavesTheMapAndIsAskedAboutOnce) {
    network->Answer(BEING_INVADED_URL, RaidEndingIn(2));
    // The fixture opened the map with no raid; opening it again loads the new status.
    map->Open(Type::Undefined, false);
    Step(5);
    const Node& thief = *map->GetDemonTownBuilding(static_cast<int>(Type::LumberMill))
                             ->GetNode()
                             .FindDescendant("_goThiefIcon");
    ASSERT_TRUE(thief.ActiveSelf());

    network->Answer(BEING_INVADED_URL, RULE_REFUSAL);
    // Counted after the raid has loaded, so that only what its end causes is added.
    const size_t asked = network->Sent(BEING_INVADED_URL).size();
    StepSeconds(5);
    EXPECT_EQ(LastNotice(), Localization::Dev(REFUSED_TEXT));
    EXPECT_FALSE(thief.ActiveSelf());
    // Each gold drop makes the map redraw; with the raid over, none of the three may send another
    // request, so one in all is allowed.
    for (int drop = 0; drop < 3; ++drop) {
        user->Items().AddItemCount(GameVariables::GoldItemId, 1, LogSourceType::adventure);
        Step();
    }
    EXPECT_EQ(network->Sent(BEING_INVADED_URL).size(), asked + 1);
}

/// The tap on a building shows what it loaded; a refusal says so and leaves the map as it was.
TEST_P(BuildingTapTest, ARefusedLoadSaysSoAndLeavesTheMapInFront) {
    network->Answer(GetParam().loadUrl, RULE_REFUSAL);
    Tap(GetParam().type);

    EXPECT_EQ(LastNotice(), Localization::Dev(REFUSED_TEXT));
    EXPECT_TRUE(MapShown());
    EXPECT_TRUE(BarShown());
    EXPECT_EQ(map->TargetContentType, Type::Undefined);
    EXPECT_FALSE(InFront(GetParam().type));
    EXPECT_FALSE(UIManagedPanel::Get<UIDemonTownLumberMillPopup>()->ActiveInHierarchy());
}

/// Leaving a building reloads the map; a refusal says so and keeps the building in front, to be left again.
TEST_P(BuildingCloseTest, ARefusedMapSaysSoAndKeepsTheBuildingInFront) {
    const Type type = GetParam().type;
    Tap(type);
    // Both must hold first, or the checks after the refusal would say nothing about it.
    ASSERT_TRUE(InFront(type));
    ASSERT_FALSE(MapShown());

    network->Answer(BEING_INVADED_URL, RULE_REFUSAL);
    map->GetDemonTownBuildingByType(type)->Close();
    Step(5);
    EXPECT_EQ(LastNotice(), Localization::Dev(REFUSED_TEXT));
    EXPECT_TRUE(InFront(type));
    EXPECT_FALSE(MapShown());
    EXPECT_EQ(map->TargetContentType, type);

    // Leaving again with a good answer must work: the refusal may not use up the close.
    network->Answer(BEING_INVADED_URL, NO_RAID);
    map->GetDemonTownBuildingByType(type)->Close();
    Step(5);
    EXPECT_FALSE(InFront(type));
    EXPECT_TRUE(MapShown());
    EXPECT_TRUE(BarShown());
    EXPECT_EQ(map->TargetContentType, Type::Undefined);
}

const Building MINE{"Mine", Type::Mine, "/demon-town/7/building/mine"};
const Building LABORATORY{"Laboratory", Type::Laboratory, "/demon-town/7/building/laboratory"};
const Building MAGIC_LABORATORY{"MagicLaboratory", Type::MagicLaboratory, "/demon-town/7/magic-lab/golem"};
const Building LABYRINTH{"Labyrinth", Type::Labyrinth, "/demon-town/7/labyrinth/gate/all"};
const Building LUMBER_MILL{"LumberMill", Type::LumberMill, "/invade/target/detail"};

INSTANTIATE_TEST_SUITE_P(EveryBuilding, BuildingTapTest,
                         testing::Values(MINE, LABORATORY, MAGIC_LABORATORY, LABYRINTH, LUMBER_MILL), NameOf);
// The lumber mill is tapped but not left: the close test needs a building whose panel takes the
// map's place.
INSTANTIATE_TEST_SUITE_P(EveryBuildingWithContent, BuildingCloseTest,
                         testing::Values(MINE, LABORATORY, MAGIC_LABORATORY, LABYRINTH), NameOf);

}  // namespace
}  // namespace ember

/*
 * Opens the labyrinth panel of the demon town over scripted answers and checks what it draws and
 * how often it asks the server. The tests build the gate answer as JSON with GateAll, some edit
 * that text, and Open queues it before it opens the screen. Checks then read nodes by name or by
 * tile index, or count the requests sent. Static data, options and the clock are set before Open,
 * and later changes are reached by stepping time.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/options/OptionManager.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "engine/base/Format.h"
#include "engine/json/Json.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/currency/Currency.h"
#include "player/models/demon_town/DemonTown.h"
#include "player/models/soul/Soul.h"
#include "player/ports/DemonTownScreens.h"
#include "player/rules/items/ItemRules.h"
#include "screens/labyrinth/DemonTownBuildingLabyrinth.h"
#include "screens/labyrinth/UIExpeditionSoulEquipPopup.h"
#include "sdk/static_data/VantelStaticData.h"
#include "session/QXVantelManager.h"
#include "tables/shared/LabyrinthRows.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "ui/controls/UITabButton.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UICostConfirmPopup.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

constexpr const char* GATE_ALL_URL = "/labyrinth/gate/all";
constexpr const char* SOUL_URL = "/labyrinth/soul";
constexpr int OWN_SERVER = 11;

/// Three gates (or so many) for each server of the group, in the group's order, the first of the own server
/// defended.
std::string GateAll(const std::vector<int>& servers, int groupId = 1, int gatesPerServer = 3) {
    // Gate ids run on over all servers while gate numbers start again at 0 for each: servers 11
    // and 12 get ids 1 to 6 and the numbers 0, 1, 2 twice.
    std::string gates;
    int gateId = 1;
    for (const int server : servers) {
        for (int number = 0; number < gatesPerServer; ++number, ++gateId) {
            // Doubled braces come out as single ones. The first argument is empty for the first
            // gate and a comma after that, which keeps the list valid JSON.
            gates += Format(R"({0}{{"gateId": {1}, "gateNumber": {2}, "languageDivisionServerId": {3}}})",
                            gates.empty() ? "" : ",", gateId, number, server);
        }
    }
    std::string group;
    for (const int server : servers) {
        group += (group.empty() ? "" : ",") + std::to_string(server);
    }
    // The defended gate is id 1, so the own server has to come first in the list to be the one
    // defending. The text ends with the brace of the outermost object, and tests add fields by
    // inserting before that last brace.
    return Format(
        R"({{"seasonInfo": {{"groupId": {0}, "groupServers": [{1}], "endTime": "2099-01-01T00:00:00Z"}},
                      "gateStatus": [{2}], "canDefenseAction": true, "canExpeditionAction": true,
                      "myStatus": {{"defenderStatus": {{"gateId": 1, "birthTime": "2000-01-01T00:00:00Z"}},
                                    "attackerStatus": {{"canAttack": true}}}}}})",
        groupId, group, gates);
}

/// The labyrinth building in the town over a scripted server; the servers are never too young.
class DemonTownBuildingLabyrinthTest : public SessionTest {
protected:
    DemonTownBuildingLabyrinthTest() {
        LoadShippedTables();
        // A lock of 0 lets a server of any age into the season. A test that sets the shared data
        // again has to give this row again too.
        vantel::VantelStaticData::Get().SetShared(
            SharedTables({{"demonTownLabyrinthConstData",
                           R"({"serverCreatedTimeLock": 0, "gateExpeditionSlotCount": 10})"}}));
        Player::Currency::Init();
        MakePopupManagers();
        QXVantelManager::Instance().SetCharacterServer(OWN_SERVER);
    }

    DemonTownBuildingLabyrinth& Open(const std::string& answer) {
        // Queued before the screen opens, because the panel asks for its gates while opening; the
        // steps after that give the answer time to arrive and be drawn.
        network->Answer(GATE_ALL_URL, answer);
        OpenDemonTownScreen(DemonTownBuildingType::Labyrinth);
        Step(10);
        return *Node::FindComponents<DemonTownBuildingLabyrinth>(Inactive::INCLUDE).front();
    }

    // Inactive panels are included, so the checks still work on a panel that has closed.
    static const Node& Panel() {
        return Node::FindComponents<DemonTownBuildingLabyrinth>(Inactive::INCLUDE).front()->GetNode();
    }
    static const Node& Tile(int index) {
        // Tiles lie in rows of three named r0, r1 and so on: index 10 is row r3, child 1.
        return *Panel().FindDescendant("r" + std::to_string(index / 3))->Child(index % 3);
    }
    static bool Shown(int tile, std::string_view part) {
        // Reads the part's own switch, whatever the state of its parents.
        return Tile(tile).FindDescendant(part)->ActiveSelf();
    }
    static std::vector<int> GateTiles() {
        std::vector<int> tiles;
        // Goes over the 18 tiles in rising order, so the result can be compared with a sorted
        // list.
        for (int index = 0; index < 18; ++index) {
            if (Shown(index, "_goGateWrap")) {
                tiles.push_back(index);
            }
        }
        return tiles;
    }

    static bool TabIsOn(int tab) {
        return Panel()
            .FindDescendant("serverTabs")
            ->Child(tab)
            ->GetComponent<UITabButton>()
            ->TabOnObj->ActiveSelf();
    }

    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(DemonTownBuildingLabyrinthTest, GatesStandOnTheTilesOfTheGroupsSize) {
    Open(GateAll({OWN_SERVER}));
    // One server with three gates takes the first tiles of rows r1 and r2 and the middle tile of
    // row r3.
    EXPECT_EQ(GateTiles(), (std::vector<int>{3, 6, 10}));
    EXPECT_EQ(Tile(3).FindDescendant("_textServer")->GetComponent<Text>()->GetText(), "G 1");
    EXPECT_EQ(Tile(3).FindDescendant("_textDefenderCount")->GetComponent<Text>()->GetText(),
              "<color=#61d78a>0</color>");
    // Gate 1 is the defended one in the answer. Its tile is also the selected one on opening,
    // without a click.
    EXPECT_TRUE(Shown(3, "_goDefenseIconMask"));
    EXPECT_TRUE(Shown(3, "_goSelectOutLine"));
}

TEST_F(DemonTownBuildingLabyrinthTest, SixServersFillEighteenTiles) {
    Open(GateAll({11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(GateTiles().size(), 18U);
    EXPECT_EQ(DemonTownBuildingLabyrinth::TilesOf(6).size(), 18U);
    EXPECT_TRUE(Shown(0, "_goOutLine"));
}

TEST_F(DemonTownBuildingLabyrinthTest, EveryGateThatTheShippedSeasonMakesHasATile) {
    // Takes the number of gates from the shared tables and not the usual three, so a season with
    // more gates than the panel has tiles for makes this fail.
    const int gatesPerServer = (*SharedTables()->demonTownLabyrinthConstData).serverGateCount;
    const std::vector<int> servers{OWN_SERVER, 12, 13, 14};
    Open(GateAll(servers, 1, gatesPerServer));
    EXPECT_EQ(GateTiles().size(), servers.size() * static_cast<size_t>(gatesPerServer));
}

TEST_F(DemonTownBuildingLabyrinthTest, AServerTabSelectsAndBlocksTheOthersAndAgainClears) {
    DemonTownBuildingLabyrinth& panel = Open(GateAll({OWN_SERVER, 12}));
    // Opening has already sent requests, so later counts are compared with this one.
    const size_t fetched = network->Sent(GATE_ALL_URL).size();

    // Tabs follow the order of the group: tab 0 is the own server 11, tab 1 is server 12.
    panel.OnServerTabBtnClick(1);
    EXPECT_EQ(panel.SelectedServer(), 12);
    EXPECT_FALSE(TabIsOn(0));
    EXPECT_TRUE(TabIsOn(1));
    // The own server's first gate stands on tile 6.
    EXPECT_TRUE(Shown(6, "_goTileBlock"));
    EXPECT_FALSE(Shown(3, "_goTileBlock"));
    // Clears server 12; the two clicks after it select the own server and clear it again, which
    // leaves no server selected.
    panel.OnServerTabBtnClick(1);
    panel.OnServerTabBtnClick(0);
    panel.OnServerTabBtnClick(0);
    EXPECT_EQ(panel.SelectedServer(), DemonTownBuildingLabyrinth::NO_SERVER);
    EXPECT_FALSE(TabIsOn(0));
    EXPECT_FALSE(TabIsOn(1));
    EXPECT_FALSE(Shown(6, "_goTileBlock"));
    EXPECT_EQ(network->Sent(GATE_ALL_URL).size(), fetched);

    // The clicks cost one fetch, some five seconds after the last.
    StepSeconds(4);
    EXPECT_EQ(network->Sent(GATE_ALL_URL).size(), fetched);
    // Seven seconds after the last click there is exactly one request more, though there were four
    // clicks.
    StepSeconds(3);
    EXPECT_EQ(network->Sent(GATE_ALL_URL).size(), fetched + 1);
}

TEST_F(DemonTownBuildingLabyrinthTest, NoExpeditionSlotCarriesARedDot) {
    // The dots have to be turned on as a system first, or finding them all off would prove
    // nothing.
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    Open(GateAll({OWN_SERVER}));
    const Node& souls = *Panel().FindDescendant("souls");
    const std::vector<UIReddot*> dots = souls.GetComponentsInChildren<UIReddot>();
    // Without a dot the loop below would pass having checked nothing.
    ASSERT_FALSE(dots.empty());
    for (const UIReddot* dot : dots) {
        EXPECT_FALSE(dot->IsRedDotOn()) << dot->GetNode().Path();
    }
}

TEST_F(DemonTownBuildingLabyrinthTest, ALockedSubSlotOffersTheNextToOpenAndNothingOnceAllAreOpen) {
    struct Case {
        int opened;
        const char* price;
    };
    // The case without a price goes first, so no popup from the other case can be up when it looks
    // for one. With 2 of 3 slots open, the third is offered for 900.
    for (const Case& slots : {Case{3, nullptr}, Case{2, "900"}}) {
        std::string answer = GateAll({OWN_SERVER});
        // Inserts before the last closing brace, which puts the fields in the outermost object;
        // the leading comma joins them to what is there.
        answer.insert(answer.rfind('}'),
                      Format(R"(, "openedSubslotCount": {0}, "maxSubslotCount": 3)", slots.opened));
        Open(answer);
        Panel().FindDescendant("subSouls")->Child(3)->GetComponent<Button>()->clicked.Emit();
        Step();
        const Ref<UICostConfirmPopup> confirm = UIConfirmPopupManager::GetNowCostConfirmPopup();
        if (!slots.price) {
            EXPECT_FALSE(confirm) << slots.opened;
            continue;
        }
        ASSERT_TRUE(confirm);
        EXPECT_EQ(confirm->GetNode().FindDescendant("firstCost")->GetComponentInChildren<Text>()->GetText(),
                  slots.price);
    }
}

TEST_F(DemonTownBuildingLabyrinthTest, BetweenTwoSeasonsTheEndedOneStaysInViewAndOneEndingInViewCloses) {
    std::string ended = GateAll({OWN_SERVER});
    // Both times are 20 characters long, and the first match is the season's end, as seasonInfo
    // opens the answer.
    ended.replace(ended.find("2099-01-01T00:00:00Z"), 20, "2000-01-01T00:00:00Z");
    // No defence move is allowed in no season, though its cool-down has long passed.
    ended.replace(ended.find(R"("canDefenseAction": true)"), 24, R"("canDefenseAction": false)");
    DemonTownBuildingLabyrinth& panel = Open(ended);
    const size_t fetched = network->Sent(GATE_ALL_URL).size();
    StepSeconds(3);
    EXPECT_TRUE(panel.ActiveInHierarchy());
    EXPECT_EQ(Panel().FindDescendant("_textSeasonRemainTime")->GetComponent<Text>()->GetText(), "--");
    EXPECT_EQ(Panel().FindDescendant("_textDefenseText")->GetComponent<Text>()->GetText(),
              "Defending gate 1");
    // An ended season neither closes the panel nor makes it ask again.
    EXPECT_EQ(network->Sent(GATE_ALL_URL).size(), fetched);

    // The answer's times are in UTC and Korean time is nine hours ahead, so nine hours come off
    // before the two seconds go on: 09:00:00 in Korea gives an end of 00:00:02.
    const std::string soon = GameExtensions::ToIsoString(TimeManager::ServerTimeKstNow() -
                                                         TimeSpan::FromHours(9) + TimeSpan::FromSeconds(2));
    std::string ending = GateAll({OWN_SERVER});
    ending.replace(ending.find("2099-01-01T00:00:00Z"), 20, soon);
    Open(ending);
    // Shows that the steps in Open have not used up the two seconds. The reference from the first
    // Open is still used here, as the second one shows the same panel.
    ASSERT_TRUE(panel.ActiveInHierarchy());
    StepSeconds(4);
    EXPECT_FALSE(panel.ActiveInHierarchy());
}

TEST_F(DemonTownBuildingLabyrinthTest, TheMainExpeditionShowsItsSubSoulsOnTheSubSlots) {
    // The player has to own souls 2 and 3, since the expeditions below name them by id.
    Player::Soul::Init({}, Json::Parse<vantel::ResponseGetSoulList>(
                               R"({"souls":[{"soulId":2,"count":1},{"soulId":3,"count":1}]})"));
    std::string answer = GateAll({OWN_SERVER});
    answer.insert(answer.rfind('}'), R"(, "openedSubslotCount": 2, "maxSubslotCount": 3,
        "myExpedition": [{"soulId": 2, "gateId": 1, "expeditionEndTime": "2099-01-01T00:00:00Z",
                          "subExpeditions": [{"soulId": 3, "gateId": 1, "expeditionEndTime": "2099-01-01T00:00:00Z"}]}])");
    Open(answer);
    const Node& subSlots = *Panel().FindDescendant("subSouls");
    EXPECT_TRUE(subSlots.Child(0)->FindDescendant("_imageIcon")->ActiveSelf());
    EXPECT_FALSE(subSlots.Child(0)->FindDescendant("_goLock")->ActiveSelf());
    // Two sub slots are open but only one sub soul is out, so the second slot is unlocked and
    // empty.
    EXPECT_FALSE(subSlots.Child(1)->FindDescendant("_imageIcon")->ActiveSelf());
    EXPECT_TRUE(Panel()
                    .FindDescendant("_viewLobbyExplorationMainSoulSlot")
                    ->FindDescendant("_imageIcon")
                    ->ActiveSelf());
}

TEST_F(DemonTownBuildingLabyrinthTest, TheMainExpeditionSlotOpensTheSheetAsThePlayersOwn) {
    Player::Soul::Init({}, Json::Parse<vantel::ResponseGetSoulList>(R"({"souls":[{"soulId":2,"count":1}]})"));
    std::string answer = GateAll({OWN_SERVER});
    answer.insert(answer.rfind('}'), R"(, "myExpedition": [{"soulId": 2, "gateId": 1, "expeditionUuid": "e1",
        "expeditionEndTime": "2099-01-01T00:00:00Z"}])");
    Open(answer);
    // Queued before the click, because the sheet asks for the souls when it opens. The uuid "e1"
    // is the same as in the player's own expedition.
    network->Answer(SOUL_URL, R"({"souls": [{"soulId": 2, "gateId": 1, "expeditionUuid": "e1"}]})");
    Panel().FindDescendant("_viewLobbyExplorationMainSoulSlot")->GetComponent<Button>()->clicked.Emit();
    StepSeconds(0.5);
    const std::vector<UIExpeditionSoulEquipPopup*> sheets =
        Node::FindComponents<UIExpeditionSoulEquipPopup>();
    ASSERT_EQ(sheets.size(), 1U);
    const Node& sheet = sheets.front()->GetNode();
    // The player's own soul gets the button to end the expedition and the stamina, and not the
    // block about another user.
    EXPECT_TRUE(sheet.FindDescendant("_uiButtonExpeditionEnd")->ActiveSelf());
    EXPECT_TRUE(sheet.FindDescendant("_goStaminaWrap")->ActiveSelf());
    EXPECT_FALSE(sheet.FindDescendant("_goUserWrap")->ActiveSelf());
}

TEST_F(DemonTownBuildingLabyrinthTest, WithoutASeasonOnlyItsLineShows) {
    // Only the group id of -1 says that there is no season; the gates and an end date far ahead
    // are still in the answer.
    Open(GateAll({OWN_SERVER}, -1));
    EXPECT_TRUE(Panel().FindDescendant("_goSeasonText")->ActiveSelf());
    EXPECT_FALSE(Panel().FindDescendant("season")->ActiveSelf());
}

/// The building's red dot follows the gold that its upgrade costs, gained while the labyrinth is in view.
TEST_F(DemonTownBuildingLabyrinthTest, TheBuildingsRedDotFollowsThePriceOfItsUpgradeHeld) {
    // The id and the price are repeated as bare numbers in the upgrade row below, where level 0
    // costs 50 of currency 100, so they have to change together.
    constexpr int GOLD = 100;
    constexpr int PRICE = 50;
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    vantel::VantelStaticData::Get().SetShared(SharedTables(
        {{"demonTownLabyrinthConstData", R"({"serverCreatedTimeLock": 0, "gateExpeditionSlotCount": 10})"},
         {"demonTownBuildingData", R"([{"id": 2, "isService": true}])"},
         {"demonTownBuildingUpgradeData",
          R"([{"id": 1, "buildingId": 2, "level": 0, "upgradeCostCurrencyIds": [100],
               "upgradeCostCurrencyAmounts": [50]}, {"id": 2, "buildingId": 2, "level": 1}])"}}));
    Player::DemonTown::Init(vantel::ResponseGetMyDemonTown{});
    Open(GateAll({OWN_SERVER}));
    const UIReddot& dot =
        *Panel().FindDescendant("_buttonBuildingInfo")->FindDescendant("reddot")->GetComponent<UIReddot>();
    // With no gold the dot has to be off, or its being on later would not show that the gold did
    // it.
    ASSERT_FALSE(dot.IsRedDotOn());

    // Adds exactly the price, so holding 50 of 50 already counts as enough. One step is all the
    // dot gets, without the panel being opened again.
    user.Items().AddItemCount(GOLD, Decimal(PRICE), LogSourceType::demon_town_labyrinth_Expedition);
    Step();
    EXPECT_TRUE(dot.IsRedDotOn());
}

/// A server a day too young for the season at midnight is old enough after it, with the labyrinth in view.
TEST_F(DemonTownBuildingLabyrinthTest, TheSeasonOpensInViewAtTheDayThatTheServerIsOldEnough) {
    constexpr double PAST_MIDNIGHT_SECONDS = 60;
    vantel::VantelStaticData::Get().SetShared(SharedTables(
        {{"demonTownLabyrinthConstData", R"({"serverCreatedTimeLock": 2, "gateExpeditionSlotCount": 10})"}}));
    const DateTime today = TimeManager::ServerTimeKstNow().Date();
    // Created at the start of today with a lock of 2: the day of creation counts as the first, so
    // the server is too young today and old enough tomorrow.
    QXVantelManager::Instance().SetServerCreatedTimeKST(today);
    // Starts thirty seconds before midnight, so the 60 seconds stepped later end thirty seconds
    // into the next day.
    TimeManager::SetServerTickByDateTime(today.AddDays(1).AddSeconds(-30));
    TimeManager::Instance().StartInitTimer();  // as the game's entry starts it
    Open(GateAll({OWN_SERVER}));
    // The answer does hold a season, so only the server's age keeps it closed here.
    ASSERT_TRUE(Panel().FindDescendant("_goSeasonText")->ActiveSelf());

    StepSeconds(PAST_MIDNIGHT_SECONDS);
    EXPECT_FALSE(Panel().FindDescendant("_goSeasonText")->ActiveSelf());
    EXPECT_TRUE(Panel().FindDescendant("season")->ActiveSelf());
}

}  // namespace
}  // namespace ember

/*
 * Drives the demon town's mine and its auto mining popup against scripted server answers, and
 * checks the blocks shown, the items held, the notices given and the requests sent. Most tests
 * queue an answer for an address first, then tap or await a routine, and step the clock so that
 * the answer and the animations can run. The fixture builds a level 3 mine with a chosen number of
 * pickaxes, and the JSON answers supply the map and the day's counts. Blocks are named by row and
 * column in the mine's methods and by one index in the map and the views, at five columns to a
 * row. A refusal must leave blocks and items as they were and the input unlocked.
 */
#include <gmock/gmock.h>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/base/Format.h"
#include "engine/json/Json.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/currency/Currency.h"
#include "player/models/demon_town/DemonTown.h"
#include "player/models/demon_town/DemonTownCaches.h"
#include "player/models/demon_town/Mine.h"
#include "player/ports/DemonTownScreens.h"
#include "player/rules/items/ItemRules.h"
#include "player/services/PassBuffServices.h"
#include "screens/demon_town/DemonTownBuildingMine.h"
#include "screens/demon_town/UIAutoMiningPopup.h"
#include "screens/demon_town/UIDemonTownPanel.h"
#include "screens/demon_town/ViewDemonTownBuilding.h"
#include "services/ads/AdsManager.h"
#include "services/ads/ApplovinMaxManager.h"
#include "tables/GameVariables.h"
#include "tables/shared/PassRows.h"
#include "tests/support/Notices.h"
#include "tests/support/ScriptedAdNetwork.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using vantel::MineBlockType;

// The JSON answers below write this item as the literal 20197, so the counts checked after an
// answer hold while the constant has that value.
constexpr int PICKAXE = GameVariables::PickaxItemId;
// The rewards in the answers repeat this number as `currencyId` or `currencyKey`; change them
// together.
constexpr int DEMON_ORE = 20194;
constexpr const char* MINE_URL = "/demon-town/7/building/mine";
// Digs, random ores and bombs all go to this address, so a count of its requests does not tell
// which of them was made.
constexpr const char* MINING_URL = "/demon-town/7/building/mining";
constexpr const char* CHARGING_URL = "/demon-town/7/building/charging/finish";
constexpr const char* AUTO_MINING_URL = "/demon-town/7/building/auto-mining";
// A block sent as this value reads back from the mine as `MineBlockType::Undefined` and is drawn
// with its stone.
constexpr int COVERED = -1;
/// From half a minute before midnight, past it and the moment the clock takes to see the day turn.
constexpr double MIDNIGHT_PASSED_SECONDS = 40;
// The block values as `mineMap` carries them: 2 reads back as `RandomOre`, 4 as `Bomb` and 0 as
// `Empty`. The plain 1 that some tests write into a map reads back as `DemonOre`.
constexpr int RANDOM_ORE = 2;
constexpr int BOMB = 4;
constexpr int EMPTY = 0;
/// A refusal for the lack of a pickaxe, and one by any other rule.
constexpr const char* NO_PICKAXE_REFUSAL = R"({"successCode": 1, "isCustomException": true,
                                               "customErrorCode": 1000, "currencyKey": 20197})";
// Without a custom error code or a currency key, this refusal leads a dig to the general notice
// 968000, where the one above leads it to 21032.
constexpr const char* RULE_REFUSAL = R"({"successCode": 1})";

/// A player with the mine's season pass, whose auto mining knows no limit.
class MinePassBuffs : public PassBuffServices {
public:
    float GetSeasonPassBuffValue(vantel::SeasonPassType pass, vantel::BuffType buff) const override {
        return pass == vantel::SeasonPassType::Mine && buff == vantel::BuffType::AUTO_MINING ? 1 : 0;
    }
};

// Notices are compared by text id through this, so a change of wording in the tables does not
// break a test.
std::string Words(int id) {
    return Localization::Dev(TextId{id});
}

/// The first floor with a random ore at (0, 1) and a bomb at (0, 2), every other block covered.
std::vector<int> StartingMap() {
    // A block's index is row * 5 + column: (0, 2) is 2, (1, 0) is 5 and (1, 2) is 7.
    std::vector<int> map(vantel::MineDto::CELLS, COVERED);
    map[1] = RANDOM_ORE;
    map[2] = BOMB;
    return map;
}

// The text in `extra` goes in right before the closing brace, so it must start with a comma, as in
// `, "freeCountCharging": 1`. The day's limits are fixed here (charging 1 free and 3 by ad, auto
// mining 1 free and 2 by ad), and the tests vary the used counts against them. Doubled braces are
// literal ones for `Format`.
std::string MineAnswer(const std::vector<int>& map, const std::string& extra = "") {
    return Format(R"({{"mineData": {{"floor": 3, "mineMap": {0}, "isCleared": false}},
                      "pickaxe": {{"currencyKey": 20197, "amount": 4}}, "freeLimitCountCharging": 1,
                      "adLimitCountCharging": 3, "chargingAmount": 5, "freeLimitCountAutoMining": 1,
                      "adLimitCountAutoMining": 2{1}}})",
                  Json::Write(map), extra);
}

class DemonTownBuildingMineTest : public SessionTest {
protected:
    DemonTownBuildingMineTest() {
        UseShippedTables();
        Player::Currency::Init();
        MakePopupManagers();
    }

    /// The mine at that level, and the pickaxes held.
    void Build(int level, int pickaxes) {
        // The pickaxes are set in two places, as the building's production and as the player's
        // item, so that both start from the same number.
        vantel::ServerDataBuilding mine;
        mine.buildingId = static_cast<int>(DemonTownBuildingType::Mine);
        mine.level = level;
        mine.productionCurrencies = {{.currencyKey = PICKAXE, .amount = pickaxes}};
        vantel::ResponseGetMyDemonTown town;
        town.buildings = {mine};
        Player::DemonTown::Init(town);
        user.Items().SetItem(PICKAXE, Decimal(pickaxes));
    }

    // The answer is queued before the town opens, because opening the mine asks for it; the ten
    // steps let it arrive. The answer names 4 pickaxes, yet the tests count on the number given to
    // `Build` staying held after the opening: a dig refused after the default opening still finds
    // 5.
    DemonTownBuildingMine& OpenMine(int pickaxes = 5, const std::vector<int>& map = StartingMap(),
                                    const std::string& counts = "") {
        Build(3, pickaxes);
        network->Answer(MINE_URL, MineAnswer(map, counts));
        OpenDemonTownScreen(DemonTownBuildingType::Mine);
        Step(10);
        return *Node::FindComponents<DemonTownBuildingMine>(Inactive::INCLUDE).front();
    }

    /// Whether that part of the block's view is shown.
    static bool Shows(int index, std::string_view part) {
        // The views are children in map order, so the child's number is the map index.
        // `ActiveSelf` reads the part's own switch and says nothing about the nodes above it.
        return Node::FindComponents<DemonTownBuildingMine>(Inactive::INCLUDE)
            .front()
            ->GetNode()
            .FindDescendant("_viewMineBlocks")
            ->Child(index)
            ->FindDescendant(part)
            ->ActiveSelf();
    }

    static bool StoneShown(int index) { return Shows(index, "_goStone"); }

    static std::string Read(const DemonTownBuildingMine& mine, std::string_view name) {
        return mine.GetNode().FindDescendant(name)->GetComponent<Text>()->GetText();
    }

    int Held(int item) const { return user.Items().GetItemCount(item).ToInt(); }

    // Members are initialized before the constructor's body runs, so the user exists by the time
    // the tables and currencies are set up there.
    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(DemonTownBuildingMineTest, WithoutAPickaxeOnlyTheBombIsSent) {
    DemonTownBuildingMine& mine = OpenMine(0);
    // A covered block and a random ore each cost a pickaxe, so with none held both taps stop at
    // the notice and no request goes out.
    mine.OnClickBlock(0, 0);
    EXPECT_EQ(LastNotice(), Words(21032));
    mine.OnClickBlock(0, 1);
    EXPECT_EQ(LastNotice(), Words(21032));
    EXPECT_TRUE(network->Sent(MINING_URL).empty());

    // What counts here is that the request is sent at all; the refusal just gives the routine an
    // answer to end on.
    network->Answer(MINING_URL, RULE_REFUSAL);
    Await(mine.BombRoutine(0, 2));
    EXPECT_EQ(network->Sent(MINING_URL).size(), 1U);
}

TEST_F(DemonTownBuildingMineTest, ARefusedDigSaysWhyAndLeavesTheBlockCovered) {
    const struct {
        const char* answer;
        int notice;
    } cases[] = {{NO_PICKAXE_REFUSAL, 21032}, {RULE_REFUSAL, 968000}};
    // One mine serves both cases, which works because a refusal must change nothing: the second
    // case starts from the same covered block and the same 5 pickaxes.
    DemonTownBuildingMine& mine = OpenMine();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notice);
        network->Answer(MINING_URL, c.answer);
        Await(mine.PlayMining(0, 0));
        EXPECT_EQ(LastNotice(), Words(c.notice));
        EXPECT_EQ(mine.Block(0, 0).blockType, MineBlockType::Undefined);
        EXPECT_TRUE(StoneShown(0));
        EXPECT_EQ(Held(PICKAXE), 5);
        // The dig must release the input on its refused path too, or the player could tap nothing
        // afterwards.
        EXPECT_FALSE(InputManager::IsLocked());
    }
}

TEST_F(DemonTownBuildingMineTest, ARefusedRandomOreKeepsItsOreAndGrantsNothing) {
    DemonTownBuildingMine& mine = OpenMine();
    network->Answer(MINING_URL, NO_PICKAXE_REFUSAL);
    Await(mine.OpenRandomOre(0, 1));
    Step(5);
    EXPECT_EQ(mine.Block(0, 1).blockType, MineBlockType::RandomOre);
    // A random ore lies open from the start, so a refusal must not put a stone over it either.
    EXPECT_FALSE(StoneShown(1));
    EXPECT_EQ(LastNotice(), Words(21032));
    EXPECT_EQ(Held(DEMON_ORE), 0);
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(DemonTownBuildingMineTest, ARefusedBombStaysABombAndTheBlocksAroundStayCovered) {
    DemonTownBuildingMine& mine = OpenMine();
    network->Answer(MINING_URL, RULE_REFUSAL);
    Await(mine.BombRoutine(0, 2));
    EXPECT_EQ(mine.Block(0, 2).blockType, MineBlockType::Bomb);
    // Index 3 is the bomb's right-hand neighbour, which a granted blast would have opened.
    EXPECT_EQ(mine.Block(0, 3).blockType, MineBlockType::Undefined);
    EXPECT_TRUE(StoneShown(3));
    EXPECT_EQ(LastNotice(), Words(968000));
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(DemonTownBuildingMineTest, ABlastOpensWhatTheServerListsAndGrantsItsOreButNotAnEmptyReward) {
    DemonTownBuildingMine& mine = OpenMine();
    // The map after the blast: the bomb at index 2 is spent, index 3 at (0, 3) turned out to be
    // ore, and index 7 at (1, 2) was empty.
    std::vector<int> after = StartingMap();
    after[2] = EMPTY;
    after[3] = 1;
    after[7] = EMPTY;
    // Three results, one grant: 5 ore from the first, nothing from the second, whose currency of
    // -1 marks an empty reward, and nothing from the third, as column 9 lies outside the five
    // columns. The ore held is therefore 5 and not 104.
    network->Answer(MINING_URL, MineAnswer(after, R"(, "miningResults": [
                        {"row": 0, "col": 3, "reward": {"currencyId": 20194, "obtainAmount": 5}},
                        {"row": 1, "col": 2, "reward": {"currencyId": -1}},
                        {"row": 9, "col": 9, "reward": {"currencyId": 20194, "obtainAmount": 99}}])"));
    Await(mine.BombRoutine(0, 2));
    EXPECT_EQ(mine.Block(0, 3).blockType, MineBlockType::DemonOre);
    EXPECT_EQ(mine.Block(1, 2).blockType, MineBlockType::Empty);
    EXPECT_FALSE(StoneShown(3));
    EXPECT_FALSE(StoneShown(7));
    EXPECT_EQ(Held(DEMON_ORE), 5);
    // The answer names 4 pickaxes, so this also shows that a blast does not take over the answer's
    // count, as a dig does.
    EXPECT_EQ(Held(PICKAXE), 5);  // a bomb takes none
}

TEST_F(DemonTownBuildingMineTest, WhileItsRewardsShowABlastMarksTheRandomOreAndTheBombItUncovered) {
    DemonTownBuildingMine& mine = OpenMine();
    // Both blocks that the blast uncovers are of kinds that need a further tap, so each must get
    // its own mark: the random stone at index 3, the touch hint at index 7.
    std::vector<int> after = StartingMap();
    after[2] = EMPTY;
    after[3] = RANDOM_ORE;
    after[7] = BOMB;
    network->Answer(MINING_URL, MineAnswer(after, R"(, "miningResults": [
                        {"row": 0, "col": 3, "reward": {"currencyId": -1}},
                        {"row": 1, "col": 2, "reward": {"currencyId": -1}}])"));
    // Tapped and not awaited, because awaiting the routine would run past the moment to be looked
    // at.
    mine.OnClickBlock(0, 2);
    StepSeconds(1.7);  // past the fuse and the blast, within the rewards' pause
    EXPECT_TRUE(Shows(3, "_goRandomStone"));
    EXPECT_FALSE(Shows(3, "_goTouchText"));
    EXPECT_FALSE(Shows(7, "_goRandomStone"));
    EXPECT_TRUE(Shows(7, "_goTouchText"));
    // The marks must outlast the rewards' display and not be wiped when the blast ends.
    StepSeconds(2);
    EXPECT_TRUE(Shows(3, "_goRandomStone"));
    EXPECT_TRUE(Shows(7, "_goTouchText"));
}

TEST_F(DemonTownBuildingMineTest, ADigTakesThePickaxeCountAndTheOreOfTheAnswer) {
    DemonTownBuildingMine& mine = OpenMine();
    std::vector<int> after = StartingMap();
    after[0] = 1;
    network->Answer(MINING_URL, MineAnswer(after, R"(, "miningResults": [
                        {"row": 0, "col": 0, "reward": {"currencyId": 20194, "obtainAmount": 5}}])"));
    Await(mine.PlayMining(0, 0));
    EXPECT_EQ(mine.Block(0, 0).blockType, MineBlockType::DemonOre);
    // The dig sets the held count to the answer's amount, from 5 to 4, whereas the ore below is
    // added to what was held.
    EXPECT_EQ(Held(PICKAXE), 4);
    EXPECT_EQ(Held(DEMON_ORE), 5);
    EXPECT_FALSE(StoneShown(0));
}

TEST_F(DemonTownBuildingMineTest, TheChargeIsRefusedWhilePickaxesAreHeldAndWhenNoneIsLeft) {
    DemonTownBuildingMine& mine = OpenMine(2);
    Node& charge = *mine.GetNode().FindDescendant("_buttonCharging");
    // With 2 pickaxes held the tap ends in the notice. The single request counted at the end
    // covers both taps, which shows that this one sent none.
    charge.GetComponent<Button>()->clicked.Emit();
    EXPECT_EQ(LastNotice(), Words(21351));

    user.Items().SetItem(PICKAXE, Decimal(0));
    network->Answer(CHARGING_URL, RULE_REFUSAL);
    charge.GetComponent<Button>()->clicked.Emit();  // the free charge, which the server refuses
    Step(5);
    EXPECT_EQ(network->Sent(CHARGING_URL).size(), 1U);
}

TEST_F(DemonTownBuildingMineTest, ARefusedChargeSaysSo) {
    DemonTownBuildingMine& mine = OpenMine(0);
    network->Answer(CHARGING_URL, RULE_REFUSAL);
    Node* charge = mine.GetNode().FindDescendant("_buttonCharging");
    // Stops the test here if the prefab no longer has the button, since the next line goes through
    // both pointers.
    ASSERT_TRUE(charge && charge->GetComponent<Button>());
    charge->GetComponent<Button>()->clicked.Emit();
    Step(5);
    ASSERT_EQ(network->Sent(CHARGING_URL).size(), 1U);
    EXPECT_FALSE(LastNotice().empty());
}

TEST_F(DemonTownBuildingMineTest, ARefusedAutoMiningRunSaysSo) {
    OpenMine(10);
    // The popup is opened directly, as the mine's own button would turn the player away at floor
    // 3. 10 pickaxes pass the popup's check for 5, so the refusal comes from the server.
    Ref<UIAutoMiningPopup> popup = UIManagedPanel::Get<UIAutoMiningPopup>();
    ASSERT_TRUE(popup);
    popup->Open([] {});
    Step();
    network->Answer(AUTO_MINING_URL, RULE_REFUSAL);
    popup->OnClickAutoMining();
    Step(10);
    ASSERT_EQ(network->Sent(AUTO_MINING_URL).size(), 1U);
    EXPECT_FALSE(LastNotice().empty());
}

TEST_F(DemonTownBuildingMineTest, AutoMiningOpensFromItsFloorAndLevelAndWantsItsPickaxes) {
    DemonTownBuildingMine& mine = OpenMine(3);  // floor 3, level 3: the shipped gate is floor 5
    mine.OnClickAutoMining();
    EXPECT_EQ(LastNotice(), Localization::Dev(TextId{21037}, 3, 5));

    // Opening the popup directly goes around the floor's gate, so the popup's own check of the
    // pickaxes is reached.
    Ref<UIAutoMiningPopup> popup = UIManagedPanel::Get<UIAutoMiningPopup>();
    popup->Open([] {});
    Step();
    popup->OnClickAutoMining();  // 3 of the 5 a run divides
    EXPECT_EQ(LastNotice(), Words(21032));
    EXPECT_TRUE(network->Sent(AUTO_MINING_URL).empty());

    // Counts the calls of the callback given to `Open`. It is captured by reference and must
    // outlive the run that calls it.
    int reloads = 0;
    user.Items().SetItem(PICKAXE, Decimal(10));
    network->Answer(AUTO_MINING_URL, R"({"pickaxe": {"currencyKey": 20197, "amount": 0},
                                         "rewards": [{"currencyKey": 20194, "obtainAmount": 12}]})");
    // Opened again to hand over the counting callback; a granted run must call it exactly once,
    // besides adding 12 ore and setting the pickaxes to the answer's 0.
    popup->Open([&reloads] { ++reloads; });
    Step();
    popup->OnClickAutoMining();
    Step(10);
    EXPECT_EQ(Held(DEMON_ORE), 12);
    EXPECT_EQ(Held(PICKAXE), 0);
    EXPECT_EQ(reloads, 1);
}

TEST_F(DemonTownBuildingMineTest, ThePopupFollowsThePickaxesThatTheMineMakesWhileItIsOpen) {
    // A free run is left, so the pickaxes alone decide whether the button is drawn on.
    OpenMine(4, StartingMap(), R"(, "freeCountAutoMining": 0)");
    Ref<UIAutoMiningPopup> popup = UIManagedPanel::Get<UIAutoMiningPopup>();
    popup->Open([] {});
    Step();
    const Node& root = popup->GetNode();
    // Looks the sprite up afresh at each call, so the same check can be made before and after the
    // count changes.
    const auto look = [&root] {
        return root.FindDescendant("_buttonMiningButton")->GetComponent<Image>()->GetSprite().Name();
    };
    EXPECT_EQ(look(), "button_off");

    // The fifth pickaxe of the day's production, the one a run divides by.
    Player::Mine::GetPickaxeCache()->UpdateCache({.currencyKey = PICKAXE, .amount = 5});
    // One step is enough for the open popup to notice the new count; nothing here calls it to
    // redraw. At 4 the button is off, at 5 it is on.
    Step();
    EXPECT_EQ(root.FindDescendant("_textPickaxCount")->GetComponent<Text>()->GetText(), "x5");
    EXPECT_EQ(look(), "button_primary");
}

TEST_F(DemonTownBuildingMineTest, AnAdRunMinesOnlyOnceTheAdHasPaid) {
    // The manager takes ownership of the network, and `ads` stays behind as a plain pointer
    // through which the test plays the ad's events.
    auto owned = std::make_unique<ScriptedAdNetwork>();
    ScriptedAdNetwork* ads = owned.get();
    ads->ready = true;
    ApplovinMaxManager::InstallNetwork(std::move(owned));
    AdsManager::Instance();
    OpenMine(5, StartingMap(), R"(, "freeCountAutoMining": 1)");  // the free run used, two ad runs left
    Ref<UIAutoMiningPopup> popup = UIManagedPanel::Get<UIAutoMiningPopup>();
    popup->Open([] {});
    Step();
    const AdInfo info{.adUnitId = "unit", .networkName = "network", .placement = "mine", .revenue = 0};

    // With the free run used, this tap shows an ad and mines nothing yet.
    popup->OnClickAutoMining();
    ads->listener->OnRewardedAdHiddenEvent("unit", info);  // left before its end
    // Waits beyond the delay after which a reward is paid, so a run started late would be caught
    // too.
    StepSeconds(AdsManager::REWARD_DELAY_SECONDS + 0.1);
    EXPECT_TRUE(network->Sent(AUTO_MINING_URL).empty());

    network->Answer(AUTO_MINING_URL, R"({"pickaxe": {"currencyKey": 20197, "amount": 0}})");
    popup->OnClickAutoMining();
    // The reward event comes before the hidden one; it is what sets this showing apart from the
    // one that was left early.
    ads->listener->OnRewardedAdReceivedRewardEvent("unit", info);
    ads->listener->OnRewardedAdHiddenEvent("unit", info);
    StepSeconds(AdsManager::REWARD_DELAY_SECONDS + 0.1);
    Step(10);
    ASSERT_EQ(network->Sent(AUTO_MINING_URL).size(), 1U);
    // An ad run is sent as type 1, while the season pass's run further down is sent as type 0. One
    // request in all also confirms that the unfinished ad led to none.
    EXPECT_EQ(network->Sent(AUTO_MINING_URL).front().body, R"({"type":1})");
}

TEST_F(DemonTownBuildingMineTest, TheSeasonPassOpensAutoMiningEarlyAndWithoutLimitButNotWithoutPickaxes) {
    // Installed before the mine opens, so that the mine and the popup both see the pass from their
    // first drawing.
    user.Services().Install<PassBuffServices, MinePassBuffs>();
    // Floor 3 of a level 3 mine, every run of the day used.
    DemonTownBuildingMine& mine =
        OpenMine(10, StartingMap(), R"(, "freeCountAutoMining": 1, "adCountAutoMining": 2)");
    mine.OnClickAutoMining();
    Step();
    Ref<UIAutoMiningPopup> popup = UIManagedPanel::Get<UIAutoMiningPopup>();
    ASSERT_TRUE(popup->GetNode().ActiveInHierarchy());
    // With the pass the counter is blanked and the unlimited mark stands in for it, although the
    // answer says that 1 of 1 free and 2 of 2 ad runs are used.
    EXPECT_EQ(popup->GetNode().FindDescendant("_textCount")->GetComponent<Text>()->GetText(), "");
    EXPECT_TRUE(popup->GetNode().FindDescendant("_goUnlimited")->ActiveSelf());
    EXPECT_FALSE(popup->GetNode().FindDescendant("_goFreeText")->ActiveSelf());

    network->Answer(AUTO_MINING_URL, R"({"pickaxe": {"currencyKey": 20197, "amount": 0}})");
    popup->OnClickAutoMining();
    Step(10);
    ASSERT_EQ(network->Sent(AUTO_MINING_URL).size(), 1U);
    EXPECT_EQ(network->Sent(AUTO_MINING_URL).front().body, R"({"type":0})");

    // The pass lifts the floor's gate and the daily limit but not the price: 4 is below the 5 that
    // a run needs.
    user.Items().SetItem(PICKAXE, Decimal(4));
    popup->Open([] {});
    Step();
    popup->OnClickAutoMining();
    EXPECT_EQ(LastNotice(), Words(21032));
}

TEST_F(DemonTownBuildingMineTest, ThePopupCountsTheFreeRunsThenTheAdOnesAndIsDrawnOffWithoutEnoughPickaxes) {
    // The text is runs left over the limit: 1 - 0 gives 1/1 for the free run, and then 2 - 1 gives
    // 1/2 for the ads. Once both are used up it falls back to the free label with 0/1, not 0/2.
    // The last row holds 9 pickaxes, so its button is off for want of runs and not of pickaxes.
    const struct {
        const char* counts;
        int pickaxes;
        std::string shown;
        bool free;
        bool ad;
        bool on;
    } cases[] = {
        {R"(, "freeCountAutoMining": 0)", 5, "1/1", true, false, true},
        {R"(, "freeCountAutoMining": 0)", 4, "1/1", true, false, false},
        {R"(, "freeCountAutoMining": 1, "adCountAutoMining": 1)", 5, "1/2", false, true, true},
        {R"(, "freeCountAutoMining": 1, "adCountAutoMining": 2)", 9, "0/1", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown + " " + std::to_string(c.pickaxes));
        OpenMine(c.pickaxes, StartingMap(), c.counts);
        Ref<UIAutoMiningPopup> popup = UIManagedPanel::Get<UIAutoMiningPopup>();
        popup->Open([] {});
        Step();
        const Node& root = popup->GetNode();
        EXPECT_EQ(root.FindDescendant("_textCount")->GetComponent<Text>()->GetText(), c.shown);
        EXPECT_EQ(root.FindDescendant("_goFreeText")->ActiveSelf(), c.free);
        EXPECT_EQ(root.FindDescendant("_goAdImage")->ActiveSelf(), c.ad);
        EXPECT_FALSE(root.FindDescendant("_goUnlimited")->ActiveSelf());
        const std::string& look =
            root.FindDescendant("_buttonMiningButton")->GetComponent<Image>()->GetSprite().Name();
        EXPECT_EQ(look, c.on ? "button_primary" : "button_off");
        // Closes the popup so that the next case opens it anew with its own counts.
        popup->OnBackBtnClick();
        Step();
    }
}

TEST_F(DemonTownBuildingMineTest, EachKindOfBlockShowsItsOwnParts) {
    std::vector<int> map = StartingMap();
    map[3] = EMPTY;
    OpenMine(5, map);
    // The rows follow the map: 0 is covered, 1 a random ore, 2 a bomb and 3 empty. An empty block
    // shows none of the parts, and the bomb's `icon` goes together with its touch hint.
    const struct {
        int index;
        bool stone;
        bool randomStone;
        bool bombHint;
    } cases[] = {
        {0, true, false, false}, {1, false, true, false}, {2, false, false, true}, {3, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(StoneShown(c.index), c.stone);
        EXPECT_EQ(Shows(c.index, "_goRandomStone"), c.randomStone);
        EXPECT_EQ(Shows(c.index, "_goTouchText"), c.bombHint);
        EXPECT_EQ(Shows(c.index, "icon"), c.bombHint);
        EXPECT_FALSE(Shows(c.index, "_goBombIcon"));
        EXPECT_FALSE(Shows(c.index, "_goGoal"));
    }
}

TEST_F(DemonTownBuildingMineTest, ARandomOreThatADigUncoversOpensToTheNextTap) {
    DemonTownBuildingMine& mine = OpenMine();
    std::vector<int> after = StartingMap();
    // Index 5 is the block at (1, 0), the one dug below.
    after[5] = RANDOM_ORE;
    network->Answer(MINING_URL, MineAnswer(after, R"(, "miningResults": [
                        {"row": 1, "col": 0, "reward": {"currencyId": -1}}])"));
    Await(mine.PlayMining(1, 0));
    EXPECT_TRUE(Shows(5, "_goRandomStone"));

    // The second answer is for the opening of the ore: the block is now empty and pays 30.
    after[5] = EMPTY;
    network->Answer(MINING_URL, MineAnswer(after, R"(, "miningResults": [
                        {"row": 1, "col": 0, "reward": {"currencyId": 20194, "obtainAmount": 30}}])"));
    // The tap goes through the block's own button and not through `OnClickBlock`, so the test also
    // covers that the button leads to the opening of an ore uncovered after the mine was drawn.
    mine.GetNode()
        .FindDescendant("_viewMineBlocks")
        ->Child(5)
        ->FindDescendant("_buttonBlcok")
        ->GetComponent<Button>()
        ->clicked.Emit();
    // The tap is not awaited, so the clock must run long enough for the opening to play out and
    // the ore to be granted.
    StepSeconds(3);
    EXPECT_EQ(network->Sent(MINING_URL).size(), 2U);
    EXPECT_EQ(Held(DEMON_ORE), 30);
}

TEST_F(DemonTownBuildingMineTest, TheChargeCountsTheFreeChargesThenTheAdOnes) {
    // Charges left over the limit: 1 - 0 gives 1/1 free, then 3 - 1 gives 2/3 by ad. Unlike the
    // auto mining popup, the used up state stays on the ad's label, with 0/3.
    const struct {
        const char* counts;
        std::string shown;
        bool free;
        bool ad;
        bool on;
    } cases[] = {
        {R"(, "freeCountCharging": 0)", "1/1", true, false, true},
        {R"(, "freeCountCharging": 1, "adCountCharging": 1)", "2/3", false, true, true},
        {R"(, "freeCountCharging": 1, "adCountCharging": 3)", "0/3", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // No pickaxes are held, since the charge is offered when they have run out.
        DemonTownBuildingMine& mine = OpenMine(0, StartingMap(), c.counts);
        EXPECT_EQ(Read(mine, "_textCount"), c.shown);
        EXPECT_EQ(mine.GetNode().FindDescendant("_goFreeText")->ActiveSelf(), c.free);
        EXPECT_EQ(mine.GetNode().FindDescendant("_goAdImage")->ActiveSelf(), c.ad);
        EXPECT_TRUE(mine.GetNode().FindDescendant("_goChargingWrap")->ActiveSelf());
        const std::string& look =
            mine.GetNode().FindDescendant("_buttonCharging")->GetComponent<Image>()->GetSprite().Name();
        EXPECT_EQ(look, c.on ? "button_primary" : "button_off");
        // The mine is closed so that the next case opens it with that case's counts.
        mine.Close();
        Step();
    }
}

TEST_F(DemonTownBuildingMineTest, ThePickaxesAndTheCountersAreGrouped) {
    // `MineAnswer` fixes the limits at small numbers, so this test writes its own answer with
    // limits of four digits, where the grouping comma first appears.
    Build(3, 0);
    network->Answer(MINE_URL, Format(R"({{"mineData": {{"floor": 3, "mineMap": {0}, "isCleared": false}},
                                         "pickaxe": {{"currencyKey": 20197, "amount": 0}},
                                         "freeLimitCountCharging": 1000, "chargingAmount": 5,
                                         "freeLimitCountAutoMining": 1500}})",
                                     Json::Write(StartingMap())));
    OpenDemonTownScreen(DemonTownBuildingType::Mine);
    Step(10);
    DemonTownBuildingMine& mine = *Node::FindComponents<DemonTownBuildingMine>(Inactive::INCLUDE).front();
    EXPECT_EQ(Read(mine, "_textCount"), "1,000/1,000") << "the charges left";

    Ref<UIAutoMiningPopup> popup = UIManagedPanel::Get<UIAutoMiningPopup>();
    popup->Open([] {});
    Step();
    EXPECT_EQ(popup->GetNode().FindDescendant("_textCount")->GetComponent<Text>()->GetText(), "1,500/1,500");
    popup->OnBackBtnClick();
    Step();

    user.Items().SetItem(PICKAXE, Decimal(12345));
    // Redraws at once after the count was set directly. The part after the slash is left
    // unchecked.
    mine.SetUI();
    EXPECT_THAT(Read(mine, "_textPickaxAmount"), testing::StartsWith("12,345/"));
}

TEST_F(DemonTownBuildingMineTest, TheMineInFrontOfTheTownHasTheOnlyCloseButton) {
    Build(3, 5);
    network->Answer(MINE_URL, MineAnswer(StartingMap()));
    Ref<UIDemonTownPanel> town = UIManagedPanel::Get<UIDemonTownPanel>();
    // `Undefined` opens the town on its map with no building in front, so the town's own close
    // button is the one in view.
    town->Open(DemonTownBuildingType::Undefined, true);
    Step(3);
    const Node& townClose = *town->GetNode().FindDescendant("closeButton");
    ASSERT_TRUE(townClose.ActiveSelf());

    town->GetDemonTownBuilding(static_cast<int>(DemonTownBuildingType::Mine))
        ->GetNode()
        .FindDescendant("_buttonBuilding")
        ->GetComponent<Button>()
        ->clicked.Emit();
    Step(10);
    EXPECT_FALSE(townClose.ActiveSelf());
    // Closing the mine must give the town its button back, or the map could not be left by it.
    Node::FindComponents<DemonTownBuildingMine>(Inactive::INCLUDE).front()->Close();
    Step();
    EXPECT_TRUE(townClose.ActiveSelf()) << "the map is closed with the town's own cross";
}

TEST_F(DemonTownBuildingMineTest, ATownClosedOverTheMineOpensAgainOnItsMap) {
    OpenMine(5);  // as the mission pass leads there, the town's own close button in view
    Ref<UIDemonTownPanel> town = UIManagedPanel::Get<UIDemonTownPanel>();
    town->GetNode()
        .FindDescendant("windowHeader")
        ->FindDescendant("closeButton")
        ->GetComponent<Button>()
        ->clicked.Emit();
    Step(10);
    // The cross closes the whole town while the mine is still in front, which is the state that
    // the reopening must not bring back.
    ASSERT_FALSE(town->GetNode().ActiveInHierarchy());

    Player::DemonTown::OpenDemonTownPanel(DemonTownBuildingType::Undefined);
    Step(10);
    const DemonTownBuildingMine& mine =
        *Node::FindComponents<DemonTownBuildingMine>(Inactive::INCLUDE).front();
    EXPECT_FALSE(mine.GetNode().ActiveInHierarchy());
    EXPECT_TRUE(town->GetNode().FindDescendant("_goWrap")->ActiveInHierarchy());
}

TEST_F(DemonTownBuildingMineTest, TheMineInFrontFollowsThePickaxesGainedElsewhere) {
    DemonTownBuildingMine& mine = OpenMine(4);
    // 4 + 3 gives the 7 expected. Nothing redraws the mine by hand, so the step alone must bring
    // the new count in.
    user.Items().AddItemCount(PICKAXE, Decimal(3), LogSourceType::demon_town_mine);
    Step();
    EXPECT_THAT(Read(mine, "_textPickaxAmount"), testing::StartsWith("7/"));
}

/// The mission pass and the new players' guide put the mine in front as the town opens: the town's load,
/// which ends later, leaves its map behind the mine.
TEST_F(DemonTownBuildingMineTest, TheMapStaysHiddenBehindAMinePutInFrontAsTheTownOpens) {
    OpenMine(5);
    Ref<UIDemonTownPanel> town = UIManagedPanel::Get<UIDemonTownPanel>();
    EXPECT_FALSE(town->GetNode().FindDescendant("_goWrap")->ActiveSelf());
}

/// The day's charges start again at the Korean midnight, as the mine opened afresh would read them.
TEST_F(DemonTownBuildingMineTest, TheMineInFrontCountsTheNewDaysChargesAfterMidnight) {
    // Sets the clock to 30 seconds before the next midnight in Korea; the 40 seconds stepped below
    // end 10 seconds into the new day.
    TimeManager::SetServerTickByDateTime(TimeManager::ServerTimeKstNow().Date().AddDays(1).AddSeconds(-30));
    TimeManager::Instance().StartInitTimer();  // as the game's entry starts it
    DemonTownBuildingMine& mine =
        OpenMine(0, StartingMap(), R"(, "freeCountCharging": 1, "adCountCharging": 3)");
    ASSERT_EQ(Read(mine, "_textCount"), "0/3");

    // Queued ahead of midnight: the mine asks again by itself when the day turns, and this answer
    // names no used charges, so 0/3 by ad becomes 1/1 free.
    network->Answer(MINE_URL, MineAnswer(StartingMap()));
    StepSeconds(MIDNIGHT_PASSED_SECONDS);
    EXPECT_EQ(Read(mine, "_textCount"), "1/1");
}

/// The popup has closed by the time the answer comes: either refusal is told over the mine, and nothing is
/// granted.
TEST_F(DemonTownBuildingMineTest, ARefusedAutoMiningRunGrantsNothingAndFreesTheScreen) {
    for (const char* answer : {NO_PICKAXE_REFUSAL, RULE_REFUSAL}) {
        SCOPED_TRACE(answer);
        // A free run is left and 5 pickaxes are held, so the popup lets the run go out and the
        // refusal is the server's.
        OpenMine(5, StartingMap(), R"(, "freeCountAutoMining": 0)");
        Ref<UIAutoMiningPopup> popup = UIManagedPanel::Get<UIAutoMiningPopup>();
        ASSERT_TRUE(popup);
        popup->Open([] {});
        Step();
        network->Answer(AUTO_MINING_URL, answer);
        popup->OnClickAutoMining();
        Step(10);
        EXPECT_NE(LastNotice(), "");
        // The refusals must not reach the held count: it stays at 5.
        EXPECT_EQ(Held(PICKAXE), 5);
        EXPECT_FALSE(InputManager::IsLocked());
    }
}

}  // namespace
}  // namespace ember

#include <gmock/gmock.h>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/json/Json.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "player/UserInfoManager.h"
#include "player/models/currency/Currency.h"
#include "player/models/demon_town/DemonTown.h"
#include "player/ports/DemonTownScreens.h"
#include "player/rules/items/ItemRules.h"
#include "screens/demon_town/DemonTownBuildingMine.h"
#include "screens/demon_town/UIAutoMiningPopup.h"
#include "screens/demon_town/UIDemonTownPanel.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/GameVariables.h"
#include "tests/support/Notices.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using vantel::MineBlockType;

constexpr int PICKAXE = GameVariables::PickaxItemId;
constexpr int DEMON_ORE = 20194;
constexpr const char* MINE_URL = "/demon-town/7/building/mine";
constexpr const char* MINING_URL = "/demon-town/7/building/mining";
constexpr const char* CHARGING_URL = "/demon-town/7/building/charging/finish";
constexpr const char* AUTO_MINING_URL = "/demon-town/7/building/auto-mining";
constexpr int COVERED = -1;
constexpr int RANDOM_ORE = 2;
constexpr int BOMB = 4;
constexpr int EMPTY = 0;
/// A refusal for the lack of a pickaxe, and one by any other rule.
constexpr const char* NO_PICKAXE_REFUSAL = R"({"successCode": 1, "isCustomException": true,
                                               "customErrorCode": 1000, "currencyKey": 20197})";
constexpr const char* RULE_REFUSAL = R"({"successCode": 1})";

std::string Words(int id) {
    return Localization::Dev(TextId{id});
}

/// The first floor with a random ore at (0, 1) and a bomb at (0, 2), every other block covered.
std::vector<int> StartingMap() {
    std::vector<int> map(vantel::MineDto::CELLS, COVERED);
    map[1] = RANDOM_ORE;
    map[2] = BOMB;
    return map;
}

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
        LoadShippedTables();
        vantel::VantelStaticData::Get().SetShared(SharedTables());
        Player::Currency::Init();
        MakePopupManagers();
    }

    /// The mine at that level, and the pickaxes held.
    void Build(int level, int pickaxes) {
        vantel::ServerDataBuilding mine;
        mine.buildingId = static_cast<int>(DemonTownBuildingType::Mine);
        mine.level = level;
        mine.productionCurrencies = {{.currencyKey = PICKAXE, .amount = pickaxes}};
        vantel::ResponseGetMyDemonTown town;
        town.buildings = {mine};
        Player::DemonTown::Init(town);
        user.Items().SetItem(PICKAXE, Decimal(pickaxes));
    }

    DemonTownBuildingMine& OpenMine(int pickaxes = 5, const std::vector<int>& map = StartingMap()) {
        Build(3, pickaxes);
        network->Answer(MINE_URL, MineAnswer(map));
        OpenDemonTownScreen(DemonTownBuildingType::Mine);
        Step(10);
        return *Node::FindComponents<DemonTownBuildingMine>(Inactive::INCLUDE).front();
    }

    bool StoneShown(int index) {
        return Node::FindComponents<DemonTownBuildingMine>(Inactive::INCLUDE)
            .front()
            ->GetNode()
            .FindDescendant("_viewMineBlocks")
            ->Child(index)
            ->FindDescendant("_goStone")
            ->ActiveSelf();
    }

    int Held(int item) const { return user.Items().GetItemCount(item).ToInt(); }

    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(DemonTownBuildingMineTest, WithoutAPickaxeOnlyTheBombIsSent) {
    DemonTownBuildingMine& mine = OpenMine(0);
    mine.OnClickBlock(0, 0);
    EXPECT_EQ(LastNotice(), Words(21032));
    mine.OnClickBlock(0, 1);
    EXPECT_EQ(LastNotice(), Words(21032));
    EXPECT_TRUE(network->Sent(MINING_URL).empty());

    network->Answer(MINING_URL, RULE_REFUSAL);
    Await(mine.BombRoutine(0, 2));
    EXPECT_EQ(network->Sent(MINING_URL).size(), 1U);
}

TEST_F(DemonTownBuildingMineTest, ARefusedDigSaysWhyAndLeavesTheBlockCovered) {
    const struct {
        const char* answer;
        int notice;
    } cases[] = {{NO_PICKAXE_REFUSAL, 21032}, {RULE_REFUSAL, 968000}};
    DemonTownBuildingMine& mine = OpenMine();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notice);
        network->Answer(MINING_URL, c.answer);
        Await(mine.PlayMining(0, 0));
        EXPECT_EQ(LastNotice(), Words(c.notice));
        EXPECT_EQ(mine.Block(0, 0).blockType, MineBlockType::Undefined);
        EXPECT_TRUE(StoneShown(0));
        EXPECT_EQ(Held(PICKAXE), 5);
        EXPECT_FALSE(InputManager::IsLocked());
    }
}

TEST_F(DemonTownBuildingMineTest, ARefusedRandomOreKeepsItsOreAndGrantsNothing) {
    DemonTownBuildingMine& mine = OpenMine();
    network->Answer(MINING_URL, NO_PICKAXE_REFUSAL);
    Await(mine.OpenRandomOre(0, 1));
    Step(5);
    EXPECT_EQ(mine.Block(0, 1).blockType, MineBlockType::RandomOre);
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
    EXPECT_EQ(mine.Block(0, 3).blockType, MineBlockType::Undefined);
    EXPECT_TRUE(StoneShown(3));
    EXPECT_EQ(LastNotice(), Words(968000));
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(DemonTownBuildingMineTest, ABlastOpensWhatTheServerListsAndGrantsItsOreButNotAnEmptyReward) {
    DemonTownBuildingMine& mine = OpenMine();
    std::vector<int> after = StartingMap();
    after[2] = EMPTY;
    after[3] = 1;
    after[7] = EMPTY;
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
    EXPECT_EQ(Held(PICKAXE), 5);  // a bomb takes none
}

TEST_F(DemonTownBuildingMineTest, ADigTakesThePickaxeCountAndTheOreOfTheAnswer) {
    DemonTownBuildingMine& mine = OpenMine();
    std::vector<int> after = StartingMap();
    after[0] = 1;
    network->Answer(MINING_URL, MineAnswer(after, R"(, "miningResults": [
                        {"row": 0, "col": 0, "reward": {"currencyId": 20194, "obtainAmount": 5}}])"));
    Await(mine.PlayMining(0, 0));
    EXPECT_EQ(mine.Block(0, 0).blockType, MineBlockType::DemonOre);
    EXPECT_EQ(Held(PICKAXE), 4);
    EXPECT_EQ(Held(DEMON_ORE), 5);
    EXPECT_FALSE(StoneShown(0));
}

TEST_F(DemonTownBuildingMineTest, TheChargeIsRefusedWhilePickaxesAreHeldAndWhenNoneIsLeft) {
    DemonTownBuildingMine& mine = OpenMine(2);
    Node& charge = *mine.GetNode().FindDescendant("_buttonCharging");
    charge.GetComponent<Button>()->clicked.Emit();
    EXPECT_EQ(LastNotice(), Words(21351));

    user.Items().SetItem(PICKAXE, Decimal(0));
    network->Answer(CHARGING_URL, RULE_REFUSAL);
    charge.GetComponent<Button>()->clicked.Emit();  // the free charge, which the server refuses
    Step(5);
    EXPECT_EQ(network->Sent(CHARGING_URL).size(), 1U);
}

TEST_F(DemonTownBuildingMineTest, AutoMiningOpensFromItsFloorAndLevelAndWantsItsPickaxes) {
    DemonTownBuildingMine& mine = OpenMine(3);  // floor 3, level 3: the shipped gate is floor 5
    mine.OnClickAutoMining();
    EXPECT_EQ(LastNotice(), Localization::Dev(TextId{21037}, 3, 5));

    Ref<UIAutoMiningPopup> popup = UIManagedPanel::Get<UIAutoMiningPopup>();
    popup->Open([] {});
    Step();
    popup->OnClickAutoMining();  // 3 of the 5 a run divides
    EXPECT_EQ(LastNotice(), Words(21032));
    EXPECT_TRUE(network->Sent(AUTO_MINING_URL).empty());

    int reloads = 0;
    user.Items().SetItem(PICKAXE, Decimal(10));
    network->Answer(AUTO_MINING_URL, R"({"pickaxe": {"currencyKey": 20197, "amount": 0},
                                         "rewards": [{"currencyKey": 20194, "obtainAmount": 12}]})");
    popup->Open([&reloads] { ++reloads; });
    Step();
    popup->OnClickAutoMining();
    Step(10);
    EXPECT_EQ(Held(DEMON_ORE), 12);
    EXPECT_EQ(Held(PICKAXE), 0);
    EXPECT_EQ(reloads, 1);
}

}  // namespace
}  // namespace ember

#include "engine/scene/Node.h"
#include "player/UserInfoManager.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/QuestRules.h"
#include "screens/manufacture/UIItemViewManufacture.h"
#include "screens/quest_bar/UIQuestInfo.h"
#include "tables/types/QuestType.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"
#include "tools/drive/NodeQuery.h"

namespace ember {
namespace {

/// The recipe that the manufacture quest leads to, and one of the same page that sorts before it once it
/// can be made.
constexpr int64_t GUIDED_RECIPE = 10101;
constexpr int64_t RUSTY_CLEAVER_MATERIAL = 441;
constexpr int64_t THORNBLADE_MATERIAL = 442;
constexpr int THORNBLADE_MATERIAL_COUNT = 40;
constexpr int TOO_FEW_FOR_THE_CLEAVER = 5;

/// The quest bar's guide in the whole game, where the fight drops materials while the finger points.
class QuestFingerOnTheRunningGameTest : public testing::Test {
protected:
    ~QuestFingerOnTheRunningGameTest() override {
        try {
            driver.Finish();
        } catch (const DriveError&) {
        }
    }

    void Run(const std::string& text) { RunCommand(driver, text); }

    static void SetCount(int64_t itemId, int count) {
        ItemRules& items = UserInfoManager::Instance().Items();
        items.UseItem(itemId, items.GetItemCount(itemId) - Decimal(count), LogSourceType::none);
    }

    /// The recipe of the row whose button holds the quest's finger, 0 when there is no finger.
    static const Node* Finger() {
        const std::vector<Node*> bars = FindNodes("QuestInfo");
        return bars.empty() ? nullptr : bars.front()->GetComponent<UIQuestInfo>()->NowFinger();
    }

    static int64_t RecipeUnderTheFinger() {
        const Node* finger = Finger();
        if (!finger) {
            return 0;
        }
        const auto* slot = finger->GetComponentInParent<UIItemViewManufactureSlot>();
        return slot ? slot->ItemId : -1;
    }

    TemporaryFolder folder;
    Driver driver{StartOptions{.dataFolder = folder.Path(), .seed = 1}, DEFAULT_DISPLAY_SIZE};
};

TEST_F(QuestFingerOnTheRunningGameTest, TheManufactureFingerNeverPointsAtAnotherRecipeWhenTheListSortsAgain) {
    Run("enter");
    Run("load tests/first_hour_onward.json");
    // Neither recipe can be made, so the guided one comes first.
    SetCount(RUSTY_CLEAVER_MATERIAL, TOO_FEW_FOR_THE_CLEAVER);
    SetCount(THORNBLADE_MATERIAL, 0);
    Run("wait 2");
    Run("tap QuestInfo/ExtendedObj");
    Run("wait 1");
    ASSERT_EQ(RecipeUnderTheFinger(), GUIDED_RECIPE);

    // A drop makes the other recipe possible, and it moves to the top of the list.
    Run("give " + std::to_string(THORNBLADE_MATERIAL) + " " + std::to_string(THORNBLADE_MATERIAL_COUNT));
    Run("wait 1");
    const int64_t pointed = RecipeUnderTheFinger();
    EXPECT_TRUE(pointed == 0 || pointed == GUIDED_RECIPE) << "the finger points at recipe " << pointed;
}

// The arrows beside the difficulty's name choose another difficulty, as its numbered buttons do: the map then
// shows that difficulty's dungeons, and a finger left on the same button points at a dungeon of another
// difficulty than the one the guide chose.
TEST_F(QuestFingerOnTheRunningGameTest, TheAdventureFingerGoesWhenAnArrowChoosesAnotherDifficulty) {
    Run("enter");
    Run("load tests/first_hour_onward.json");
    UserInfoManager::Instance().Quests().SetQuest(QuestType::CLEAR_DRAGON_DUNGEON);
    Run("wait 2");
    Run("tap QuestInfo/ExtendedObj");
    Run("until UIAdventurePanel 10");
    Run("wait 1");
    ASSERT_NE(Finger(), nullptr);

    Run("tap _buttonRight");
    Run("wait 1");
    const Node* finger = Finger();
    EXPECT_TRUE(finger == nullptr || !finger->ActiveInHierarchy());
}

}  // namespace
}  // namespace ember

/*
 * Fills the result grid with a mixed reward and reads back the set picture on each slot. The
 * player starts with an empty orb list, so both orbs in the scripted answer are new. That answer
 * is registered before the grid is filled, and the steps after it give the list and the slots time
 * to arrive.
 */
#include "engine/graphics/Sprite.h"
#include "engine/widgets/Image.h"
#include "player/UserInfoManager.h"
#include "player/models/orbs/Orb.h"
#include "screens/items/UIItemSlot.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/values/DropItemData.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int64_t GOLD = 100;
// Zero is a real orb id here, so it cannot serve as a sign for no orb.
constexpr int64_t FIRST_ORB = 0;
constexpr int64_t SECOND_ORB = 1;

/// Orbs that a reward brings are marked with their set once the orb list says which ones they are.
class NewOrbMarksTest : public SessionTest {
protected:
    NewOrbMarksTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables());
        LoadShippedTables();
        MakePopupManagers();
        Player::Orb::Init(Json::Parse<vantel::ResponseGetOrbList>(R"({"orbList":[]})"));
        Step();
    }

    /// The set picture on each slot of the grid, in its order; empty where none shows.
    static std::vector<std::string> SetIcons(const UIBulkUpgradeResultPopup& popup) {
        std::vector<std::string> icons;
        for (UIItemSlot* slot : popup.GetNode().GetComponentsInChildren<UIItemSlot>()) {
            if (!slot->GetNode().ActiveInHierarchy()) {
                continue;
            }
            const Ref<Image> icon = slot->ImageSetIcon();
            // A slot without a mark still adds an empty string, which keeps each entry at the
            // index of its shown slot.
            icons.push_back(icon->GetNode().ActiveSelf() ? icon->GetSprite().Name() : "");
        }
        return icons;
    }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

TEST_F(NewOrbMarksTest, EachOrbOfARewardShowsTheSetOfTheOrbItBroughtAndOtherRewardsNone) {
    // The two orbs have different sets, so swapped marks would show: orb 1 has set 2 and stands
    // second in the reward, orb 0 has set 1 and stands third. The gold before them gets none.
    network->Answer("/orb/7/", R"({"orbList":[{"orbPkId":5,"orbId":1,"setEffectId":2,"equippedObjectType":-1},
                                              {"orbPkId":6,"orbId":0,"setEffectId":1,"equippedObjectType":-1}]})");
    Ref<UIBulkUpgradeResultPopup> popup = PushPanel<UIBulkUpgradeResultPopup>();
    popup->SetItemUI({DropItemData(GOLD, 10), DropItemData(SECOND_ORB, 1, MailType::Orb),
                      DropItemData(FIRST_ORB, 1, MailType::Orb)},
                     "Done", "", 0, false, false);
    StepSeconds(1);

    EXPECT_EQ(SetIcons(*popup), (std::vector<std::string>{"", "ui_icon_orb_set_2", "ui_icon_orb_set_1"}));
}

}  // namespace
}  // namespace ember

#include "engine/graphics/Sprite.h"
#include "engine/widgets/Image.h"
#include "player/UserInfoManager.h"
#include "player/models/orbs/Orb.h"
#include "player/models/soul/Soul.h"
#include "screens/items/UIItemSlot.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "tables/values/DropItemData.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int64_t GOLD = 100;
constexpr int64_t FIRST_ORB = 0;
constexpr int64_t SECOND_ORB = 1;

/// What a grid of rewards does with the companions it brings: it marks new orbs with their set once the orb
/// list says which ones they are, and puts on the first soul of a player who wears none.
class CompanionRewardGridTest : public SessionTest {
protected:
    CompanionRewardGridTest() {
        UseShippedTables();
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
            icons.push_back(icon->GetNode().ActiveSelf() ? icon->GetSprite().Name() : "");
        }
        return icons;
    }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

TEST_F(CompanionRewardGridTest, EachOrbOfARewardShowsTheSetOfTheOrbItBroughtAndOtherRewardsNone) {
    network->Answer("/orb/7/", R"({"orbList":[{"orbPkId":5,"orbId":1,"setEffectId":2,"equippedObjectType":-1},
                                              {"orbPkId":6,"orbId":0,"setEffectId":1,"equippedObjectType":-1}]})");
    Ref<UIBulkUpgradeResultPopup> popup = PushPanel<UIBulkUpgradeResultPopup>();
    popup->SetItemUI({DropItemData(GOLD, 10), DropItemData(SECOND_ORB, 1, MailType::Orb),
                      DropItemData(FIRST_ORB, 1, MailType::Orb)},
                     "Done", "", 0, false, false);
    StepSeconds(1);

    EXPECT_EQ(SetIcons(*popup), (std::vector<std::string>{"", "ui_icon_orb_set_2", "ui_icon_orb_set_1"}));

    // The same slots, given other rewards, lose the marks.
    popup->SetItemUI({DropItemData(GOLD, 10), DropItemData(GOLD, 20)}, "Done", "", 0, false, false);
    StepSeconds(1);
    EXPECT_EQ(SetIcons(*popup), (std::vector<std::string>{"", ""}));
}

TEST_F(CompanionRewardGridTest, AnOrbListThatArrivesAfterTheNextFillMarksNothingOfIt) {
    network->Answer("/orb/7/",
                    R"({"orbList":[{"orbPkId":5,"orbId":1,"setEffectId":2,"equippedObjectType":-1}]})");
    Ref<UIBulkUpgradeResultPopup> popup = PushPanel<UIBulkUpgradeResultPopup>();
    popup->SetItemUI({DropItemData(SECOND_ORB, 1, MailType::Orb)}, "Done", "", 0, false, false);
    // The next draw's result comes before the orb list of this one.
    popup->SetItemUI({DropItemData(GOLD, 10)}, "Done", "", 0, false, false);
    StepSeconds(1);

    EXPECT_EQ(SetIcons(*popup), (std::vector<std::string>{""}));
}

// The set comes with the orb list, after the reveal: the marked orb stays where the reward put it.
TEST_F(CompanionRewardGridTest, AnOrbMarkedWithItsSetKeepsItsPlaceInTheGrid) {
    network->Answer("/orb/7/",
                    R"({"orbList":[{"orbPkId":5,"orbId":1,"setEffectId":2,"equippedObjectType":-1}]})");
    Ref<UIBulkUpgradeResultPopup> popup = PushPanel<UIBulkUpgradeResultPopup>();
    popup->SetItemUI({DropItemData(SECOND_ORB, 1, MailType::Orb), DropItemData(GOLD, 10)}, "Done", "", 0,
                     false, false);
    StepSeconds(1);

    EXPECT_EQ(SetIcons(*popup), (std::vector<std::string>{"ui_icon_orb_set_2", ""}));
}

TEST_F(CompanionRewardGridTest, OfTwoSoulsInOneRewardThePlayerWithoutASoulWearsTheFirst) {
    constexpr int64_t FIRST_SOUL = 1;
    constexpr int64_t SECOND_SOUL = 2;
    Player::Soul::Init({}, Json::Parse<vantel::ResponseGetSoulList>(R"({"souls":[]})"));
    // Refused, so that only the asking counts here.
    network->Answer("/soul/7/equip/", R"({"successCode":1})");
    Ref<UIBulkUpgradeResultPopup> popup = PushPanel<UIBulkUpgradeResultPopup>();
    popup->SetItemUI(
        {DropItemData(FIRST_SOUL, 1, MailType::Soul), DropItemData(SECOND_SOUL, 1, MailType::Soul)}, "Done",
        "", 0, false, false);
    StepSeconds(1);

    ASSERT_EQ(network->Sent("/soul/7/equip/").size(), 1u);
    EXPECT_EQ(network->Sent("/soul/7/equip/")[0].body, R"({"soulId":1})");
}

}  // namespace
}  // namespace ember

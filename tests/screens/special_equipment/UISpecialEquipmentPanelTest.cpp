/*
 * Drives the special equipment panel and the popup of a single piece over the shipped tables.
 * Tests set the materials and gold through the item rules, act by a tap, a direct call or the
 * equipment rules, and then compare what the rules hold with what the screen shows. The panel and
 * the popup share one user, so an upgrade made through the rules has to reach a panel that is
 * already open.
 */
#include "engine/widgets/Image.h"
#include "player/UserInfoManager.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/special_equipment/SpecialEquipmentRules.h"
#include "screens/special_equipment/UISpecialEquipmentInfoPopup.h"
#include "screens/special_equipment/UISpecialEquipmentPanel.h"
#include "tables/GameVariables.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

// Both cloaks belong to one chain, in which the second follows the first; the belt is of another
// type with its own tab.
constexpr int64_t FIRST_CLOAK = 101;
constexpr int64_t SECOND_CLOAK = 102;
constexpr int64_t FIRST_BELT = 201;
constexpr int64_t GOLD = GameVariables::GoldItemId;
constexpr int64_t ANVIL = GameVariables::SpecialEquipmentUpgradeMaterialId;

class UISpecialEquipmentPanelTest : public UITest {
protected:
    // The user is a member, so it is made before this body puts the tables in place.
    UISpecialEquipmentPanelTest() { UseShippedTables(); }

    UISpecialEquipmentPanel& Open() {
        Ref<UISpecialEquipmentPanel> panel = PushPanel<UISpecialEquipmentPanel>();
        panel->SetUI();
        return *panel;
    }

    UISpecialEquipmentInfoPopup& OpenPiece(int64_t id) {
        Ref<UISpecialEquipmentInfoPopup> popup = PushPanel<UISpecialEquipmentInfoPopup>();
        popup->SetUI(id);
        return *popup;
    }

    SpecialEquipmentRules& Rules() { return user.SpecialEquipment(); }

    /// Pays for one upgrade of the piece and makes it, as its own popup would.
    void UpgradeElsewhere(int64_t id) {
        // Both prices are read before the upgrade, and the holdings are set to exactly that much,
        // replacing whatever was held.
        user.Items().SetItem(ANVIL, Rules().GetSpecialEquipmentUpgradeMaterialCount(id));
        user.Items().SetItem(GOLD, Rules().GetSpecialEquipmentUpgradeCostValue(id));
        bool isSuccess = false;
        CanUpgradeSpecialEquipmentErrorType error{};
        Rules().UpgradeSpecialEquipment(id, isSuccess, error);
    }

    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(UISpecialEquipmentPanelTest, ANewPlayerHoldsTheFirstPieceOfTheTwoOpenTypes) {
    UISpecialEquipmentPanel& panel = Open();

    EXPECT_TRUE(Rules().HasSpecialEquipment(FIRST_CLOAK));
    EXPECT_TRUE(Rules().HasSpecialEquipment(FIRST_BELT));
    EXPECT_FALSE(Rules().HasSpecialEquipment(SECOND_CLOAK));
    EXPECT_EQ(panel.CurType(), SpecialEquipmentType::CLOAK_1);
    EXPECT_EQ(panel.SortedEquipmentIds().front(), FIRST_CLOAK);
    EXPECT_EQ(panel.OpenTypes(), (std::vector{SpecialEquipmentType::CLOAK_1, SpecialEquipmentType::BELT_1}));
    EXPECT_FALSE(panel.IsOpenedSpecialEquipment(SpecialEquipmentType::CLOAK_2));
}

TEST_F(UISpecialEquipmentPanelTest, AnUpgradeBelowTheRiskyLevelsAlwaysTakesAndIsPaid) {
    Open();
    const Decimal material = Rules().GetSpecialEquipmentUpgradeMaterialCount(FIRST_CLOAK);
    const Decimal cost = Rules().GetSpecialEquipmentUpgradeCostValue(FIRST_CLOAK);
    // Exactly one upgrade's price is held, so both counts must end at 0 and a second tap has
    // nothing to pay with.
    user.Items().SetItem(ANVIL, material);
    user.Items().SetItem(GOLD, cost);
    OpenPiece(FIRST_CLOAK);
    Tap("UpgradeBtn");

    EXPECT_EQ(Rules().GetSpecialEquipmentUpgradeValue(FIRST_CLOAK), 1);
    EXPECT_TRUE(IsTextShown("Upgraded to +1."));
    EXPECT_EQ(user.Items().GetItemCount(ANVIL), 0);
    EXPECT_EQ(user.Items().GetItemCount(GOLD), 0);
    // substr(3) drops the three characters of "+1 " and the comparison puts them back, so it holds
    // only if the name now begins with them.
    EXPECT_EQ(WordsOf("NameText"), "+1 " + WordsOf("NameText").substr(3));

    // The level staying at 1 shows that an upgrade that cannot be paid for changes nothing.
    Tap("UpgradeBtn");
    EXPECT_EQ(Rules().GetSpecialEquipmentUpgradeValue(FIRST_CLOAK), 1);
}

TEST_F(UISpecialEquipmentPanelTest, MaterialThatDropsWhileAPieceIsOpenIsCountedAtOnce) {
    Open();
    // With none held, the count is the single digit 0, which is what lets substr(1) below cut it
    // off and keep the rest. Were the text 0/5, needed would be /5 and the last check would expect
    // 1/5.
    user.Items().SetItem(ANVIL, 0);
    OpenPiece(FIRST_CLOAK);
    const Node& slot = Shown("MaterialSlot");
    const std::string needed = WordsOf("CountText", &slot).substr(1);
    EXPECT_EQ(WordsOf("CountText", &slot), "0" + needed);

    // The item is added before the event is called, so whoever handles the event already finds the
    // new count.
    user.Items().AddItemCount(ANVIL, 1, LogSourceType::item_use);
    UIEventManager::Call(UIEventType::EVENT_DROP_ITEM, DropItemEventData{ANVIL, 1});
    Step();
    EXPECT_EQ(WordsOf("CountText", &slot), "1" + needed);
}

TEST_F(UISpecialEquipmentPanelTest, TheArrowsStopAtTheEndsOfTheChain) {
    Open();
    UISpecialEquipmentInfoPopup& popup = OpenPiece(FIRST_CLOAK);
    // Reads the sprite anew at each call, since a move to another piece changes it.
    const auto look = [&](const char* arrow) {
        return popup.GetNode().FindDescendant(arrow)->GetComponent<Image>()->GetSprite().Name();
    };
    EXPECT_EQ(look("leftArrow"), "button_round_off") << "no piece before the first";
    // The greyed arrow still takes the click: it answers with a notice and leaves the piece as it
    // was.
    popup.OnMoveLeftBtnClick();
    EXPECT_TRUE(IsTextShown("This is the first piece of the type."));
    EXPECT_EQ(popup.CurEquipmentId, FIRST_CLOAK);

    popup.OnMoveRightBtnClick();
    EXPECT_EQ(popup.CurEquipmentId, SECOND_CLOAK);
    EXPECT_EQ(look("leftArrow"), "button_round");
}

TEST_F(UISpecialEquipmentPanelTest, APieceAtTenIsEnchantedInsteadOfUpgraded) {
    Open();
    // The level is written straight into the player's data, which skips ten paid upgrades, and
    // before the popup opens, so that its first drawing picks the button.
    Rules().GetSpecialEquipmentData(SpecialEquipmentType::CLOAK_1)->CurEquipmentUpgrade =
        GameVariables::MaxSpecialEquipmentUpgradeLevel;
    OpenPiece(FIRST_CLOAK);

    // Shown throws when the node is not on show, so the bare call is a check in itself, and the
    // next line expects that throw for the other button.
    Shown("EnchantBtn");
    EXPECT_THROW(Shown("UpgradeBtn"), std::exception);
}

TEST_F(UISpecialEquipmentPanelTest, TheOpenPanelFollowsAPieceUpgradedElsewhere) {
    ExpectFollowsTheState([&]() -> UIManagedPanel& { return Open(); },
                          [&] { UpgradeElsewhere(FIRST_CLOAK); });
}

TEST_F(UISpecialEquipmentPanelTest, TheChosenTabOutlastsAChange) {
    UISpecialEquipmentPanel& panel = Open();
    // The panel opens on the cloaks, so a redraw that fell back to the first tab would be caught
    // by the type below.
    panel.OnTabBtnClick(static_cast<int>(SpecialEquipmentType::BELT_1));
    Step();

    UpgradeElsewhere(FIRST_BELT);
    Step();

    EXPECT_EQ(panel.CurType(), SpecialEquipmentType::BELT_1);
    // Only the belt was upgraded, so a +1 on show comes from the belt's tab.
    EXPECT_TRUE(IsTextShown("+1"));
    EXPECT_EQ(panel.SortedEquipmentIds().front(), FIRST_BELT);
}

}  // namespace
}  // namespace ember

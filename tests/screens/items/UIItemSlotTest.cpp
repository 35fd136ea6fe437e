/*
 * Draws rewards on one UIItemSlot and checks the result on the slot's child nodes, which the
 * fixture finds by name. The tables are filled before the slot is shown, since SetUI turns an id
 * into a picture, grade and marks through them. Most checks are about reuse: the same slot is
 * drawn several times in a test, and what one display sets must not leak into the next unless a
 * test says that it stays.
 */
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "player/models/currency/Currency.h"
#include "player/models/wing/Wing.h"
#include "player/rules/items/ItemRules.h"
#include "screens/items/UIItemSlot.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

constexpr int64_t GOLD = 101;
// The fixture's currencyData writes this id as a bare 102, so the two have to change together.
constexpr int64_t MARKET_GEM = 102;
constexpr int64_t SWORD = 103;
// Has no row in the item table, which makes it the id for every case where nothing can be drawn.
constexpr int64_t UNKNOWN = 999;
constexpr int64_t FIRST_COMPANION = 1;
constexpr int FIRST_VIP = 0;

class UIItemSlotTest : public UITest {
protected:
    UIItemSlotTest() {
        vantel::VantelStaticData::Get().SetShared(
            SharedTables({{"currencyData", R"([{"key":102,"currencyType":1,"tradeAble":true}])"},
                          {"vipData", R"([{"id":0,"level":1,"titleResName":"qx_ui_icon_vip_1"}])"}}));
        Player::Currency::Init();
        // The three grades differ from one another and from 0, the grade of an empty frame, so a
        // tint left from the item before cannot pass for the right one.
        PutRows(TableManager::ItemInfoTable(),
                {{.Id = GOLD, .ResName = "icon_gold", .Type = ItemType::COST, .Grade = 1},
                 {.Id = MARKET_GEM, .ResName = "icon_redgem", .Type = ItemType::MATERIAL, .Grade = 4},
                 {.Id = SWORD, .ResName = "gallery_sword", .Type = ItemType::WEAPON, .Grade = 3}});
        slot = Show("<UIItemSlot/>")->GetComponent<UIItemSlot>();
    }

    // The name has to be that of a node below the slot, because the result is dereferenced at
    // once.
    Node& Part(std::string_view name) const { return *slot->GetNode().FindDescendant(name); }
    // Takes the parents into account: a part that is switched on below a hidden parent counts as
    // not shown.
    bool IsShown(std::string_view name) const { return Part(name).ActiveInHierarchy(); }
    float IconScale() const { return Part("IconImage").LocalScale().x; }
    Color IconTint() const { return Part("IconImage").GetComponent<Image>()->GetColor(); }
    Color GradeTint() const { return Part("GradeImage").GetComponent<Image>()->GetColor(); }
    Color CountColor() const { return Part("CountText").GetComponent<Text>()->GetColor(); }

    // Declared before the slot, so it exists before the constructor's body runs and is destroyed
    // after the slot's reference is let go.
    Ref<UserInfoManager> user = Make<UserInfoManager>();
    Ref<UIItemSlot> slot;
};

TEST_F(UIItemSlotTest, AReusedSlotIsDrawnAfreshForEachItem) {
    // An item of type COST has its icon drawn at 0.8, while the weapon below goes back to full
    // size.
    slot->SetUI(GOLD, 1500, {});
    EXPECT_FLOAT_EQ(IconScale(), 0.8f);
    EXPECT_EQ(WordsOf("CountText"), "1,500");
    EXPECT_EQ(GradeTint(), CommonUI::GetGradeColor(1));

    // The form with four arguments adds the upgrade after the count. A count of 0 hides the count
    // text, and an upgrade of 5 reads "+5".
    slot->SetUI(SWORD, 0, 5, {});
    EXPECT_FLOAT_EQ(IconScale(), 1);
    EXPECT_FALSE(IsShown("CountText"));
    EXPECT_EQ(WordsOf("UpgradeText"), "+5");
    EXPECT_EQ(slot->Upgrade(), 5);
    EXPECT_EQ(GradeTint(), CommonUI::GetGradeColor(3));

    // A negative count hides the count too, and the plain form leaves the stored upgrade alone.
    slot->SetUI(MARKET_GEM, -3, {});
    EXPECT_FALSE(IsShown("CountText"));
    EXPECT_FALSE(IsShown("UpgradeText"));
    EXPECT_EQ(slot->Upgrade(), 5);

    // An id without a row shows an empty frame, nothing of the item before, and takes the id.
    slot->SetUI(UNKNOWN, 7, {});
    EXPECT_FALSE(IsShown("IconImage"));
    // Reads the text itself and not its visibility: the count of 7 passed in must not be written
    // for an item without a row.
    EXPECT_EQ(Part("CountText").GetComponent<Text>()->GetText(), "");
    EXPECT_EQ(GradeTint(), CommonUI::GetGradeColor(0));
    EXPECT_EQ(slot->ItemId(), UNKNOWN);
    EXPECT_EQ(slot->MailType(), MailType::Normal);
}

TEST_F(UIItemSlotTest, AReusedSlotShowsNothingOfTheRewardBeforeForAKindItCannotDraw) {
    for (const MailType kind : {MailType::Soul, MailType::Wing, MailType::Orb, MailType::Ego,
                                MailType::Carriage, MailType::SpecialAppearance, MailType::BeastDemon,
                                MailType::Vip, MailType::SeasonPass, MailType::MissionPass}) {
        // Gives the slot an icon, a count, an upgrade and a grade first, so that each check below
        // has something that could be left over.
        slot->SetUI(SWORD, 4, 5, {});
        slot->SetUI(UNKNOWN, 2, {}, kind);
        EXPECT_FALSE(IsShown("IconImage")) << static_cast<int>(kind);
        EXPECT_FALSE(IsShown("UpgradeText")) << static_cast<int>(kind);
        EXPECT_EQ(Part("CountText").GetComponent<Text>()->GetText(), "") << static_cast<int>(kind);
        EXPECT_EQ(GradeTint(), CommonUI::GetGradeColor(0)) << static_cast<int>(kind);
        // The kind is taken even though nothing of it could be drawn.
        EXPECT_EQ(slot->MailType(), kind);
    }

    // A companion that can be drawn brings the icon back.
    Player::Wing::Init({}, {});
    slot->SetUI(FIRST_COMPANION, 1, {}, MailType::Wing);
    EXPECT_TRUE(IsShown("IconImage"));
}

TEST_F(UIItemSlotTest, ACompanionsPictureStaysInsideTheFrame) {
    Player::Wing::Init({}, {});
    Player::BeastDemon::Init({}, {});
    for (const MailType kind : {MailType::Wing, MailType::BeastDemon}) {
        slot->SetUI(FIRST_COMPANION, 1, {}, kind);
        const Rect frame = Part("GradeImage").GetComponent<RectTransform>()->WorldRect();
        const Rect icon = Part("IconImage").GetComponent<RectTransform>()->WorldRect();
        // Needed for the next check to mean anything, since a picture without size would lie
        // inside any frame.
        EXPECT_FALSE(icon.IsEmpty());
        // The overlap equals the icon only if no part sticks out: an icon 120 wide over a frame
        // 100 wide would be cut to 100 and differ.
        EXPECT_EQ(icon.Intersection(frame), icon) << static_cast<int>(kind);
    }
}

TEST_F(UIItemSlotTest, OnlyAPlainItemCarriesTheMarketMark) {
    slot->SetUI(MARKET_GEM, 1, {});
    EXPECT_TRUE(IsShown("_goTradeAbleIcon"));
    slot->SetUI(SWORD, 1, {});
    EXPECT_FALSE(IsShown("_goTradeAbleIcon"));

    // The same gem with the kind given: as Normal it keeps its mark, as Orb it loses it, so the
    // tradeAble row alone does not decide.
    slot->SetUI(MARKET_GEM, 1, 0, {}, MailType::Normal);
    EXPECT_TRUE(IsShown("_goTradeAbleIcon"));
    slot->SetUI(MARKET_GEM, 1, 0, {}, MailType::Orb);
    EXPECT_FALSE(IsShown("_goTradeAbleIcon"));
    EXPECT_EQ(slot->MailType(), MailType::Orb);

    // Without an upgrade, a VIP level leaves the mark as the display before it left it.
    slot->SetUI(MARKET_GEM, 1, {});
    slot->SetUI(FIRST_VIP, 1, {}, MailType::Vip);
    EXPECT_TRUE(IsShown("_goTradeAbleIcon"));
    EXPECT_EQ(slot->ItemCount(), 1);
}

TEST_F(UIItemSlotTest, APlainItemTakesAwayThePieceAndSetMarksOfTheRewardBefore) {
    // What a beast-demon piece and an orb of a set left on the reused slot.
    Part("_goPieceIcon").SetActive(true);
    // Both marks are switched on by hand, so the test needs no data for a piece or an orb.
    Part("_imageSetIcon").SetActive(true);

    slot->SetUI(SWORD, 1, {});
    EXPECT_FALSE(IsShown("_goPieceIcon"));
    EXPECT_FALSE(IsShown("_imageSetIcon"));
}

TEST_F(UIItemSlotTest, AnOrbShowsItsUpgradeFromOne) {
    slot->SetUI(SWORD, 1, 0, {}, MailType::Orb);
    EXPECT_FALSE(IsShown("UpgradeText"));
    slot->SetUI(SWORD, 1, 3, {}, MailType::Orb);
    EXPECT_EQ(WordsOf("UpgradeText"), "+3");
}

TEST_F(UIItemSlotTest, APackageItemLooksLikeThePlainItem) {
    slot->SetUI(GOLD, 20, {}, MailType::PackageItem);
    EXPECT_FLOAT_EQ(IconScale(), 0.8f);
    EXPECT_EQ(WordsOf("CountText"), "20");
    // The slot stores Normal for a package item, so a caller that reads the kind back cannot tell
    // the two apart.
    EXPECT_EQ(slot->MailType(), MailType::Normal);
}

TEST_F(UIItemSlotTest, ACostIsRedUntilEnoughIsHeld) {
    // A count of 0 hides the count text, so SetCountText has to bring it back by itself.
    slot->SetUI(GOLD, 0, {});
    slot->SetCountText(3, 5);
    EXPECT_TRUE(IsShown("CountText"));
    EXPECT_EQ(WordsOf("CountText"), "3/5");
    EXPECT_EQ(CountColor(), CommonUI::GetCustomColor(CustomColorType::RED));
    // Holding exactly the price is enough: 3 of 5 is red, 5 of 5 is white.
    slot->SetCountText(5, 5);
    EXPECT_EQ(WordsOf("CountText"), "5/5");
    EXPECT_EQ(CountColor(), CommonUI::GetCustomColor(CustomColorType::WHITE));
}

TEST_F(UIItemSlotTest, ATapGoesToTheCallbackUntilTheSlotIsEmptied) {
    int taps = 0;
    int64_t tapped = 0;
    slot->SetUI(SWORD, 1, [&](UIItemSlot& s) {
        ++taps;
        tapped = s.ItemId();
    });
    Tap("GradeImage");
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(tapped, SWORD);

    slot->SetEmpty();
    EXPECT_FALSE(IsShown("IconImage"));
    EXPECT_EQ(Part("CountText").GetComponent<Text>()->GetText(), "");
    // SetEmpty also drops the callback, so this second tap leaves the number of taps at 1.
    Tap("GradeImage");
    EXPECT_EQ(taps, 1);
}

TEST_F(UIItemSlotTest, APlaceholderIsADarkOutlineWithoutAFrame) {
    slot->SetUI(SWORD, 4, 2, {});
    // Blackens the icon and hides the frame but keeps the item's id. SetUI therefore has to
    // restore the tint and the frame, not just change the picture.
    slot->SetDefaultOrbUI();
    EXPECT_EQ(IconTint(), Color::Black());
    EXPECT_TRUE(IsShown("IconImage"));
    EXPECT_FALSE(IsShown("GradeImage"));
    EXPECT_FALSE(IsShown("UpgradeText"));
    EXPECT_EQ(slot->ItemId(), SWORD);

    // The next item is drawn lit again, in its frame, with its count.
    slot->SetUI(SWORD, 4, {});
    EXPECT_EQ(IconTint(), Color::White());
    EXPECT_TRUE(IsShown("IconImage"));
    EXPECT_TRUE(IsShown("GradeImage"));
    EXPECT_TRUE(IsShown("CountText"));
    slot->SetDefaultScrollUI();
    EXPECT_TRUE(IsShown("IconImage"));
    slot->SetUI(GOLD, 3, {});
    EXPECT_TRUE(IsShown("GradeImage"));
}

TEST_F(UIItemSlotTest, TheRedDotMarksANewItem) {
    slot->SetUI(MARKET_GEM, 1, {});
    slot->RefreshReddot();
    EXPECT_FALSE(IsShown("ItemReddot"));
    // The dot needs both a held count above zero and the new mark. It is read again only through
    // RefreshReddot here, so the test calls that after each change.
    user->Items().SetItemNew(user->Items().SetItem(MARKET_GEM, 1), true);
    slot->RefreshReddot();
    EXPECT_TRUE(Part("ItemReddot").ActiveSelf());
    // Spent to none, the record stays with its mark, but nothing new is held.
    user->Items().SetItem(MARKET_GEM, 0);
    slot->RefreshReddot();
    EXPECT_FALSE(Part("ItemReddot").ActiveSelf());
}

TEST_F(UIItemSlotTest, TheCheckMarkCanLandAtOnce) {
    slot->SetCheckObj(true, false);
    EXPECT_TRUE(IsShown("CheckObj"));
    EXPECT_FLOAT_EQ(Part("checkMark").LocalScale().x, 1);
    // With true the mark stands at 1.8 right after the call, with no frame stepped; with false it
    // is at its resting size of 1 at once.
    slot->SetCheckObj(true, true);
    EXPECT_FLOAT_EQ(Part("checkMark").LocalScale().x, 1.8f);
    slot->SetCheckObj(false, false);
    EXPECT_FALSE(IsShown("CheckObj"));
}

}  // namespace
}  // namespace ember

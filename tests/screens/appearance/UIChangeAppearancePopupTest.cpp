/*
 * Checks the popup in which the player picks, wears and upgrades a look. The fixture loads the
 * shared tables, makes the player's data and clears the special looks held. Tests of special looks
 * then put in their own table rows first, read in the copies held and set the look worn, all
 * before the popup opens. The last tests cover the icons and idle frames of a look without art and
 * an open popup whose copies change.
 */
#include <algorithm>

#include "core/resources/ResourceManager.h"
#include "core/states/StateChanges.h"
#include "engine/json/Json.h"
#include "player/UserInfoManager.h"
#include "player/models/special_appearance/SpecialAppearance.h"
#include "player/rules/character/CharacterRules.h"
#include "screens/appearance/UIChangeAppearancePopup.h"
#include "screens/common_popups/UICommonInfoPopup.h"
#include "screens/hud/UICharacterIcon.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/wording/Icons.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

class UIChangeAppearancePopupTest : public UITest {
protected:
    // The tables come first, so the player's data and the looks are made with them in place.
    UIChangeAppearancePopupTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables());
        user = Make<UserInfoManager>();
        Player::SpecialAppearance::Init(
            Json::Parse<vantel::ResponseGetSpecialAppearanceList>(R"({"specialAppearances":[]})"));
    }

    UIChangeAppearancePopup& Open() {
        Ref<UIChangeAppearancePopup> popup = PushPanel<UIChangeAppearancePopup>();
        Step();
        return *popup;
    }

    /// A promotion row of its own for the look, beside the player's own promotion.
    int64_t PromotionOf(PromotionType type) {
        // Gives the player's own promotion the RED2 look, then adds a row with the asked look and
        // returns its id. Looks up to RED2 are thus within reach and later ones are not.
        const int64_t current = user->Character().GetPromotion();
        PutRows(TableManager::PromotionInfoTable(), {{.Id = current, .PromotionType = PromotionType::RED2}});
        // The offset keeps the new row off the player's own one, and adding the type gives each
        // look its own id, so several calls in one test do not overwrite each other.
        const int64_t id = current + 100 + static_cast<int64_t>(type);
        PutRows(TableManager::PromotionInfoTable(), {{.Id = id, .PromotionType = type}});
        return id;
    }

    UserInfoManager* user = nullptr;
};

TEST_F(UIChangeAppearancePopupTest, APlainLookOpensOnTheNormalTab) {
    UIChangeAppearancePopup& popup = Open();
    EXPECT_EQ(popup.CurTabType(), UIChangeAppearancePopup::TabType::Normal);
    EXPECT_EQ(popup.CurType(), user->Character().GetAppearanceType());
}

TEST_F(UIChangeAppearancePopupTest, ALookBeyondThePromotionIsRefused) {
    UIChangeAppearancePopup& popup = Open();
    const PromotionType before = popup.CurType();
    EXPECT_TRUE(popup.CanChangeAppearance(PromotionOf(PromotionType::RED1)));
    EXPECT_TRUE(popup.CanChangeAppearance(PromotionOf(PromotionType::RED2)));
    EXPECT_FALSE(popup.CanChangeAppearance(PromotionOf(PromotionType::RED5)));
    // An id without a row is refused as well, not taken for a look within reach.
    EXPECT_FALSE(popup.CanChangeAppearance(-1));

    Show(R"(<UICharacterIcon name="icon"/>)");
    auto* icon = Shown("icon").GetComponent<UICharacterIcon>();
    // The icon carries the RED5 row and an empty tap callback, since the popup's handler is called
    // directly below.
    icon->SetUI(PromotionOf(PromotionType::RED5), UICharacterIcon::OnIconTap{});
    popup.OnCharacterIconClick(*icon);
    // A refused look must not become the chosen one either.
    EXPECT_EQ(popup.CurType(), before);
}

TEST_F(UIChangeAppearancePopupTest, WearingKeepsTheLookAndCloses) {
    UIChangeAppearancePopup& popup = Open();
    popup.OnConfirmBtnClick();
    EXPECT_EQ(user->Character().GetAppearanceType(), popup.CurType());
    // An empty panel stack shows that the popup closed itself, as it was the only panel pushed.
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
}

TEST_F(UIChangeAppearancePopupTest, TheStatButtonOpensTheStatsOfTheSpecialLooks) {
    Open();
    Tap("_buttonStat");
    Step();
    const auto* stats = Node::FindComponent<UICommonInfoPopup>();
    ASSERT_NE(stats, nullptr);
    EXPECT_TRUE(stats->GetNode().ActiveInHierarchy());
}

TEST_F(UIChangeAppearancePopupTest, AHeapOfCopiesOfASpecialLookIsGrouped) {
    constexpr int SPECIAL_LOOK = 7;
    // Replaces the tables that the fixture set, so it has to come before the looks are read in and
    // the popup is opened.
    vantel::VantelStaticData::Get().SetShared(SharedTables({
        {"specialAppearanceData", R"([{"id": 101, "appearanceType": 7, "isSpecialAppearance": true}])"},
        {"specialAppearanceUpgradeData", R"([{"id": 1, "appearanceId": 101, "level": 0, "upgradeCount": 1000},
            {"id": 2, "appearanceId": 101, "level": 1, "upgradeCount": 2000},
            {"id": 3, "appearanceId": 101, "level": 2, "upgradeCount": 3000}])"},
    }));
    // At level 1 the cost is the upgradeCount of the row for level 1, which is 2,000. The rows for
    // levels 0 and 2 hold other numbers, so reading a neighbouring row would show.
    Player::SpecialAppearance::Init(Json::Parse<vantel::ResponseGetSpecialAppearanceList>(
        R"({"specialAppearances":[{"specialAppearanceId":101,"level":1,"count":1500}]})"));
    // The popup opens on the look the player wears, so wearing the special one brings up its cost
    // without a tap.
    user->Character().SetAppearanceType(static_cast<PromotionType>(SPECIAL_LOOK));
    Open();
    EXPECT_EQ(WordsOf("_textCost"), "1,500/2,000");
}

TEST_F(UIChangeAppearancePopupTest, ASpecialLookNotHeldOffersNoWearingEvenWithoutUpgradeRows) {
    vantel::VantelStaticData::Get().SetShared(SharedTables({
        {"specialAppearanceData", R"([{"id": 101, "appearanceType": 7, "isSpecialAppearance": true}])"},
        {"specialAppearanceUpgradeData", "[]"},
    }));
    // No special look is held, and the empty upgrade table leaves no cost to look up for it.
    Player::SpecialAppearance::Init(
        Json::Parse<vantel::ResponseGetSpecialAppearanceList>(R"({"specialAppearances":[]})"));
    UIChangeAppearancePopup& popup = Open();
    popup.OnTabBtnClick(static_cast<int>(UIChangeAppearancePopup::TabType::Special));
    const std::vector<UICharacterIcon*> icons =
        UICanvas::Instance().GetNode().GetComponentsInChildren<UICharacterIcon>();
    // The table has a single special look, so the tab shows one icon and the front one is it.
    ASSERT_EQ(icons.size(), 1U);
    icons.front()->OnIconClick();
    ASSERT_EQ(popup.CurType(), static_cast<PromotionType>(7));

    // Shown throws for a node that is not on screen, so a throw here means that the button is
    // hidden.
    EXPECT_THROW(Shown("_buttonEquip"), std::exception);
    EXPECT_THROW(Shown("_buttonUpgrade"), std::exception);
}

TEST_F(UIChangeAppearancePopupTest, ALookWithCopiesEnoughToGrowShowsItsDot) {
    constexpr int SPECIAL_LOOK = 7;
    vantel::VantelStaticData::Get().SetShared(SharedTables({
        {"specialAppearanceData", R"([{"id": 101, "appearanceType": 7, "isSpecialAppearance": true}])"},
        {"specialAppearanceUpgradeData", R"([{"id": 1, "appearanceId": 101, "level": 0, "upgradeCount": 1},
            {"id": 2, "appearanceId": 101, "level": 1, "upgradeCount": 2}])"},
    }));
    // One copy at level 0, where the upgrade costs one: having exactly enough already lights the
    // dot.
    Player::SpecialAppearance::Init(Json::Parse<vantel::ResponseGetSpecialAppearanceList>(
        R"({"specialAppearances":[{"specialAppearanceId":101,"level":0,"count":1}]})"));
    user->Character().SetAppearanceType(static_cast<PromotionType>(SPECIAL_LOOK));
    Open();

    const std::vector<UICharacterIcon*> icons =
        UICanvas::Instance().GetNode().GetComponentsInChildren<UICharacterIcon>();
    ASSERT_EQ(icons.size(), 1U);
    const Node& dot = *icons.front()->GetNode().FindDescendant("UIReddot");
    // Both are needed: the dot can be switched on while a parent hides it, and it can be visible
    // without being on.
    EXPECT_TRUE(dot.ActiveInHierarchy() && dot.GetComponent<UIReddot>()->IsRedDotOn());

    // A portrait elsewhere keeps its dot off.
    Show(R"(<UICharacterIcon name="plain"/>)");
    EXPECT_FALSE(Shown("plain").FindDescendant("UIReddot")->GetComponent<UIReddot>()->IsRedDotOn());
}

TEST_F(UIChangeAppearancePopupTest, AnUnknownLookIsDrawnAsTheFirstOne) {
    constexpr int SPECIAL_LOOK = 13;
    constexpr int UNKNOWN_LOOK = 99;
    EXPECT_EQ(CommonUI::GetPromotionIcon(static_cast<PromotionType>(SPECIAL_LOOK)), "icon_player_13");
    // A look without an icon of its own falls back to look 1, both here and for the idle frames
    // below.
    EXPECT_EQ(CommonUI::GetPromotionIcon(static_cast<PromotionType>(UNKNOWN_LOOK)), "icon_player_1");

    const std::vector<Sprite> first = ResourceManager::GetPlayerIdleSprites(1);
    const std::vector<Sprite> special = ResourceManager::GetPlayerIdleSprites(SPECIAL_LOOK);
    ASSERT_EQ(special.size(), 4U);
    // Each frame has to hold a real sprite, as a list of the right length could still be made of
    // empty ones.
    EXPECT_TRUE(std::ranges::all_of(special, [](const Sprite& frame) { return static_cast<bool>(frame); }));
    // Shows that look 13 has frames of its own. Without this, a fallback to the first look would
    // pass the checks above.
    EXPECT_NE(special, first);
    EXPECT_EQ(ResourceManager::GetPlayerIdleSprites(UNKNOWN_LOOK), first);
}

// The chosen look's mark pulses, so the look is compared by its words rather than against a fresh opening.
TEST_F(UIChangeAppearancePopupTest, TheOpenPopupCountsCopiesOfTheLookThatDropAndKeepsItsMark) {
    constexpr int SPECIAL_LOOK = 7;
    vantel::VantelStaticData::Get().SetShared(SharedTables({
        {"specialAppearanceData", R"([{"id": 101, "appearanceType": 7, "isSpecialAppearance": true}])"},
        {"specialAppearanceUpgradeData", R"([{"id": 1, "appearanceId": 101, "level": 0, "upgradeCount": 1000},
            {"id": 2, "appearanceId": 101, "level": 1, "upgradeCount": 2000}])"},
    }));
    Player::SpecialAppearance::Init(Json::Parse<vantel::ResponseGetSpecialAppearanceList>(
        R"({"specialAppearances":[{"specialAppearanceId":101,"level":0,"count":500}]})"));
    user->Character().SetAppearanceType(static_cast<PromotionType>(SPECIAL_LOOK));
    Open();
    EXPECT_EQ(WordsOf("_textCost"), "500/1,000");

    // As the answer that carried them reads the looks in.
    Player::SpecialAppearance::Init(Json::Parse<vantel::ResponseGetSpecialAppearanceList>(
        R"({"specialAppearances":[{"specialAppearanceId":101,"level":0,"count":1200}]})"));
    // The new copies are read in first and the change noted after, and the step then lets the open
    // popup redraw.
    StateChanges::Note();
    Step();
    // Copies beyond the cost are shown in full, not capped at 1,000, and the level stays 0 until
    // the player upgrades.
    EXPECT_EQ(WordsOf("_textCost"), "1,200/1,000");
    // The mark has to survive the redraw. Shown would throw if the node were no longer on screen.
    EXPECT_NO_THROW(Shown("UI_Fx_Universal_Loop2"));
}

}  // namespace
}  // namespace ember

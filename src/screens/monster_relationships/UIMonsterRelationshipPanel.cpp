/*
 * Shows the monster relationship cards in a list of tiers, with the selected card's grades, its
 * next form and the buttons that upgrade, compose and summon, and a popup that lists the store
 * products for them. SelectedId is the state that ties the panel together: SetUI must set it
 * before the first RefreshUI, and a click on a card changes it and redraws. The player's rules
 * decide and carry out each change. Upgrades and compositions end in AfterChange, which redraws,
 * updates the battle power and pushes a result popup, while draws end in a summon popup that
 * updates the battle power when it closes.
 */
#include "screens/monster_relationships/UIMonsterRelationshipPanel.h"

#include <algorithm>
#include <ranges>

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/chances/ChanceImages.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/monster_relationships/MonsterRelationshipRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/rules/summons/GachaDrawRules.h"
#include "player/rules/summons/SummonCostRules.h"
#include "screens/common_popups/UICommonInfoPopup.h"
#include "screens/hud/PopupStatusBar.h"
#include "screens/hud/UIResValue.h"
#include "screens/monster_relationships/MonsterRelationshipScreens.h"
#include "screens/monster_relationships/UIMonsterRelationshipSlot.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/store/UIStoreConfirmPopup.h"
#include "screens/store/UIStoreViewSlot.h"
#include "screens/summon/UIGachaSlotSummonButton.h"
#include "screens/summon/UISummonPopup.h"
#include "screens/widgets/CountGauge.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/MonsterRelationshipRows.h"
#include "tables/rows/StageRows.h"
#include "tables/rows/StoreRows.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/values/SummonCosts.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/Icons.h"
#include "tables/wording/LackOfResource.h"
#include "tables/wording/NameTexts.h"
#include "tables/wording/StatTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {

namespace {

constexpr TextId COMPOSE_TEXT{10007};
constexpr TextId UPGRADE_TEXT{10975};
constexpr TextId SUMMON_LEVEL_TEXT{10715};
constexpr TextId MAX_TEXT{9903};
constexpr TextId UPGRADE_TITLE_TEXT{9883};
constexpr TextId UPGRADE_DESC_TEXT{10400};
constexpr TextId UPGRADE_ALL_DESC_TEXT{10340};
constexpr TextId COMPOSE_TITLE_TEXT{9481};
constexpr TextId COMPOSE_DESC_TEXT{10234};
constexpr TextId NOTHING_TO_COMPOSE_TEXT{10361};
constexpr TextId NOTHING_TO_UPGRADE_TEXT{9639};
constexpr TextId NOTHING_COMPOSED_TEXT{10588};
constexpr TextId NOTHING_UPGRADED_TEXT{10016};
constexpr TextId COMPOSE_ALL_QUESTION_TEXT{9541};
constexpr TextId COMPOSE_ALL_BUTTON_TEXT{10043};
constexpr TextId UPGRADE_ALL_QUESTION_TEXT{9580};
constexpr TextId UPGRADE_ALL_BUTTON_TEXT{10999};
constexpr TextId DECLINE_TEXT{10803};
constexpr TextId FIXED_SUMMON_QUESTION_TEXT{10491};
constexpr TextId SUMMON_QUESTION_TEXT{12451};
constexpr TextId SUMMON_BUTTON_TEXT{10808};
constexpr TextId DRAW_FAILED_TEXT{32106};
constexpr TextId PRODUCT_HIDDEN_TEXT{9721};

// This count belongs to SummonMonsterRelationshipCost11, the price that the panel displays and the
// confirm popup quotes, so the two have to change together.
constexpr int FIXED_SUMMON_COUNT = 11;
constexpr int CHANCE_GROUP = 5;
// The card of this tier and order is the one selected when SetUI runs.
constexpr int FIRST_TIER = 1;
constexpr int FIRST_ORDER = 1;
// Opacity of a tier's buff text while the buff is not active; an active one is drawn at 1.
constexpr float FAINT_BUFF_ALPHA = 0.25f;
constexpr StoreItemType STORE_TYPE = StoreItemType::MONSTER_RELATIONSHIP;
constexpr ContentsLockType CONTENT = ContentsLockType::MONSTER_RLATIONSHIP;

using Bonds = MonsterRelationshipRules;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

// The check shows its own notice, so a caller that gets true only has to return.
bool IsLocked() {
    return User().Contents().IsLockedContents(CONTENT, /*showNotice=*/true);
}

std::string Message(TextId id) {
    return Localization::Dev(id);
}

// The left button, index 0, agrees and runs the callback; the right one, index 1, gets only a
// label, so declining changes nothing here. Without a popup the question is not asked and the
// callback does not run.
void AskTwoWays(TextId question, TextId agree, std::function<void()> onAgree) {
    const Ref<UIConfirmPopup> popup = UIConfirmPopupManager::CreateConfirmPopup(
        Message(question), BtnType::TWO_BTN, {.onLeftClick = std::move(onAgree)});
    if (popup) {
        popup->SetBtnLabel(0, agree);
        popup->SetBtnLabel(1, DECLINE_TEXT);
    }
}

}  // namespace

// A tier

REGISTER_COMPONENT(UIMonsterRelationshipPanelSlot);

void UIMonsterRelationshipPanelSlot::Bind(Bindings& b) {
    b("TierText", TierText);
    b("SlotList", SlotList);
    b("BuffEffectText", BuffEffectText);
    b("BuffEffectFxObj", BuffEffectFxObj);
}

void UIMonsterRelationshipPanelSlot::SetUI(int tier, CardClick onCardClick) {
    TierText->SetText(CommonUI::GetRomeNumber(tier));
    const auto* cards = TableManager::CachedMonsterRelationshipInfoTable().GetValue(tier);
    // A tier without cached cards ends here, with only its numeral drawn.
    if (!cards) {
        return;
    }
    // The loop runs over the row's own card widgets, not over the tier's cards, so that widgets
    // left from a fuller tier are hidden. With five widgets and three cards, the last two are
    // switched off; cards beyond the number of widgets would not be shown.
    for (size_t i = 0; i < SlotList.size(); ++i) {
        UIMonsterRelationshipSlot& card = *SlotList[i];
        const bool isShown = i < cards->size();
        card.SetActive(isShown);
        if (isShown) {
            card.SetUI((*cards)[i]->Id, onCardClick);
        }
    }

    const Bonds& bonds = User().MonsterRelationships();
    StatData buff;
    // The buff counts as active only if the call succeeds and also yields a real stat type.
    const bool isActive =
        bonds.GetMonsterRelationshipBuffStat(tier, false, buff) && buff.Type != StatType::NONE;
    BuffEffectFxObj->SetActive(isActive);
    if (!isActive) {
        // For an inactive buff the second call, with true, fills in the stat to display, so the
        // row shows a faint text instead of the result of the first call.
        bonds.GetMonsterRelationshipBuffStat(tier, true, buff);
    }
    CommonUI::SetStatValueText(BuffEffectText, buff.Type, buff.Value);
    CommonUI::SetAlpha(BuffEffectText, isActive ? 1.0f : FAINT_BUFF_ALPHA);
}

// A grade

REGISTER_COMPONENT(UIMonsterRelationshipPanelStatSlot);

void UIMonsterRelationshipPanelStatSlot::Bind(Bindings& b) {
    b("GradeImage", GradeImage);
    b("GradeText", GradeText);
    b("DescText", DescText);
    b("LockObj", LockObj);
}

// The slot only draws what it is given; RefreshSelected decides which grades are locked.
void UIMonsterRelationshipPanelStatSlot::SetUI(int grade, StatType type, double value, bool isLocked) {
    CommonUI::SetGradeColor(GradeImage, grade);
    CommonUI::SetGradeString(GradeText, grade);
    DescText->SetText(CommonUI::GetStatValueTextDescriptive(type, value));
    LockObj->SetActive(isLocked);
}

// The panel

REGISTER_COMPONENT(UIMonsterRelationshipPanel);

void UIMonsterRelationshipPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("NameText", NameText);
    b("LeftResValue", LeftResValue);
    b("RightResValue", RightResValue);
    b("StatSlotList", StatSlotList);
    b("CurMonsterRelationshipSlot", CurMonsterRelationshipSlot);
    b("NextMonsterRelationshipSlot", NextMonsterRelationshipSlot);
    b("EventBtn1", EventBtn1);
    b("EventBtn1Text", EventBtn1Text);
    b("CostObj1", CostObj1);
    b("CostImage1", CostImage1);
    b("CostText1", CostText1);
    b("EventBtn2", EventBtn2);
    b("EventBtn3", EventBtn3);
    b("SlotListView", SlotListView);
    b("GachaLevelText", GachaLevelText);
    b("GachaExpImage", GachaExpImage);
    b("GachaExpText", GachaExpText);
    b("GachaCostImage", GachaCostImage);
    b("GachaCostText", GachaCostText);
    b("GachaBtn", GachaBtn);
    b("GachaSummonButton", GachaSummonButton);
    b.Handler("OnEventBtn1Click", &UIMonsterRelationshipPanel::OnEventBtn1Click);
    b.Handler("OnComposeAllBtnClick", &UIMonsterRelationshipPanel::OnComposeAllBtnClick);
    b.Handler("OnUpgradeAllBtnClick", &UIMonsterRelationshipPanel::OnUpgradeAllBtnClick);
    b.Handler("OnGachaBtnClick", &UIMonsterRelationshipPanel::OnGachaBtnClick);
    b.Handler("OnGachaChanceBtnClick", &UIMonsterRelationshipPanel::OnGachaChanceBtnClick);
    b.Handler("OnStoreBtnClick", &UIMonsterRelationshipPanel::OnStoreBtnClick);
    b.Handler("OnStatInfoBtnClick", &UIMonsterRelationshipPanel::OnStatInfoBtnClick);
}

void UIMonsterRelationshipPanel::OnCreate() {
    UIManagedPanel::OnCreate();
    SlotListView->Init<UIMonsterRelationshipPanelSlot>(this, &UIMonsterRelationshipPanel::OnUpdateItem,
                                                       &UIMonsterRelationshipPanel::OnGetItemCount);
    // The list asks for its rows by index and OnUpdateItem looks the tier up in this vector, so
    // the order of the table's keys is the order of the rows on screen.
    for (const int tier : TableManager::CachedMonsterRelationshipInfoTable().Keys()) {
        sortedTierList.push_back(tier);
    }
}

void UIMonsterRelationshipPanel::OnOpen() {
    // Opening the panel is enough to clear the red dot of this content; no card has to be clicked.
    ContentsOpen::SetContentsRedDotState(static_cast<int>(ContentsOpenType::MONSTER_RELATIONSHIP), false);
}

// Has to follow the push of the panel, as in ShowMonsterRelationshipPanel, because it chooses the
// first selected card and RefreshUI draws everything from that choice.
void UIMonsterRelationshipPanel::SetUI() {
    SelectedId = Bonds::GetMonsterRelationshipId(FIRST_TIER, FIRST_ORDER);
    RefreshUI(true);
}

void UIMonsterRelationshipPanel::OnUpdateItem(int index, UIMonsterRelationshipPanelSlot& row) {
    row.SetUI(sortedTierList[index],
              Callback(this, &UIMonsterRelationshipPanel::OnMonsterRelationshipSlotClick));
}

void UIMonsterRelationshipPanel::OnMonsterRelationshipSlotClick(UIMonsterRelationshipSlot& card) {
    SelectedId = card.Id;
    // The list is redrawn without a reset, so that it does not jump away from the card just
    // clicked.
    RefreshUI(false);
}

// Redraws the whole panel after a selection or a change. The selected id leads to the relationship
// row and that to the monster; if either is missing, nothing is redrawn and the panel keeps what
// it showed.
void UIMonsterRelationshipPanel::RefreshUI(bool reset) {
    const MonsterRelationshipInfoData* row =
        TableManager::MonsterRelationshipInfoTable().TryGetValue(SelectedId);
    const MonsterInfoData* monster =
        row ? TableManager::MonsterInfoTable().TryGetValue(row->MonsterId) : nullptr;
    if (!monster) {
        return;
    }
    NameText->SetText(Localization::Dev(monster->Name));
    LeftResValue->SetUI(GameVariables::SummonMonsterRelationshipCostId);
    RightResValue->SetUI(GameVariables::MonsterRelationshipUpgradeCostId);
    RefreshSelected();
    // These two buttons act on all cards, so their state comes from a search through the whole
    // table and not from the selected card.
    EventBtn2->DoClick(CanAnyCompose());
    EventBtn3->DoClick(CanAnyUpgrade());
    SlotListView->Refresh(reset);
    RefreshSummon();
}

void UIMonsterRelationshipPanel::RefreshSelected() {
    const Bonds& bonds = User().MonsterRelationships();
    const int grade = bonds.GetMonsterRelationshipGrade(SelectedId);
    for (size_t i = 0; i < StatSlotList.size(); ++i) {
        // Grades count from 1 and the slots from 0, so slot i is locked from i = grade on. At
        // grade 2 the slots 0 and 1, for grades 1 and 2, are open, and slot 2, for grade 3, is the
        // first locked one.
        const int shownGrade = static_cast<int>(i) + 1;
        const StatData stat = Bonds::GetMonsterRelationshipStatData(SelectedId, shownGrade);
        StatSlotList[i]->SetUI(shownGrade, stat.Type, stat.Value, static_cast<int>(i) >= grade);
    }

    CurMonsterRelationshipSlot->SetUI(SelectedId, nullptr);
    // At the top grade the first button composes instead of upgrading. OnEventBtn1Click makes the
    // same test, and the two must stay alike, or the label would promise something other than what
    // the click does.
    if (bonds.IsMaxMonsterRelationshipGrade(SelectedId)) {
        int64_t nextId = 0;
        bonds.GetNextMonsterRelationshipId(SelectedId, nextId);
        NextMonsterRelationshipSlot->SetUI(nextId, nullptr);
        EventBtn1Text->SetText(Message(COMPOSE_TEXT));
        // The call needs somewhere to put its reason, but only the yes or no is used here; Compose
        // shows the reason when the attempt fails.
        CanComposeMonsterRelationErrorType error{};
        EventBtn1->DoClick(bonds.CanComposeMonsterRelationship(SelectedId, error));
        // Composing has no price to show here. The widgets outlive a change of selection, so this
        // branch has to hide the price and the other has to show it again.
        CostObj1->SetActive(false);
        return;
    }
    // Below the top grade the slot gets the id of the same card, drawn as it would be after an
    // upgrade, and not that of the next card.
    NextMonsterRelationshipSlot->SetExpectedUpgradeResultUI(SelectedId, nullptr);
    EventBtn1Text->SetText(Message(UPGRADE_TEXT));
    CanUpgradeMonsterRelationErrorType error{};
    EventBtn1->DoClick(bonds.CanUpgradeMonsterRelationship(SelectedId, error));
    CostObj1->SetActive(true);
    CommonUI::SetCostImage(CostImage1, GameVariables::MonsterRelationshipUpgradeCostId);
    CommonUI::SetCostText(CostText1, bonds.GetMonsterRelationshipUpgradeCost(SelectedId));
}

void UIMonsterRelationshipPanel::RefreshSummon() {
    const Bonds& bonds = User().MonsterRelationships();
    GachaLevelText->SetText(Localization::Dev(
        SUMMON_LEVEL_TEXT,
        CommonUI::AddColorToString(GameVariables::HexColorString_BrightGreen,
                                   std::to_string(bonds.GetMonsterRelationshipGachaLevel()))));
    // At the top draws no longer count, so the bar stands full with no count to move.
    if (bonds.GetMonsterRelationshipGachaLevel() >= Bonds::GetMaxMonsterRelationshipGachaLevel()) {
        GachaExpImage->SetFillAmount(1.0f);
        GachaExpText->SetText(Localization::Dev(MAX_TEXT));
    } else {
        const int exp = bonds.GetMonsterRelationshipGachaExp();
        const int needed = bonds.GetMaxMonsterRelationshipGachaExp();
        // With 30 of 120 the bar stands at 0.25. More than is needed still gives a full bar, and a
        // need of 0 gives an empty one instead of a division by zero.
        GachaExpImage->SetFillAmount(
            needed > 0 ? std::min(static_cast<float>(exp) / static_cast<float>(needed), 1.0f) : 0.0f);
        GachaExpText->SetText(CountGauge::Pair(exp, needed));
    }

    CommonUI::SetCostImage(GachaCostImage, GameVariables::SummonMonsterRelationshipCostId);
    CommonUI::SetCostText(GachaCostText, GameVariables::SummonMonsterRelationshipCost11);
    // The cost is not used here, as the price shown above comes from the game variables.
    // GachaFixed asks again and pays with the cost from that call.
    int cost = 0;
    GachaBtn->DoClick(User().SummonCosts().CanGachaMonsterRelationship(FIXED_SUMMON_COUNT, cost));

    const StoreSummonGachaData& summon =
        CommonGame::SummonGachaDataDic().At(SummonType::MONSTER_RELATIONSHIP);
    // The index picks which of the offer's costs the button shows, going by the tickets held. The
    // button then hands the cost item, the amount and the number of draws to OnSummon.
    CommonUI::SetUIGachaSummonButton(*GachaSummonButton, summon, CommonUI::GetHeldTicketCostIndex(summon),
                                     Callback(this, &UIMonsterRelationshipPanel::OnSummon));
}

// Stops at the first card that can be composed and changes nothing. It serves both the button's
// state and the check made before the question is asked; the reasons for refusals are dropped.
bool UIMonsterRelationshipPanel::CanAnyCompose() const {
    const Bonds& bonds = User().MonsterRelationships();
    return std::ranges::any_of(TableManager::MonsterRelationshipInfoTable().Values(),
                               [&](const MonsterRelationshipInfoData& row) {
                                   CanComposeMonsterRelationErrorType error{};
                                   return bonds.CanComposeMonsterRelationship(row.Id, error);
                               });
}

// The same search for upgrades, again for the button's state and for the check on a click. It
// walks the table up to the first hit, so it costs most when nothing can be upgraded.
bool UIMonsterRelationshipPanel::CanAnyUpgrade() const {
    const Bonds& bonds = User().MonsterRelationships();
    return std::ranges::any_of(TableManager::MonsterRelationshipInfoTable().Values(),
                               [&](const MonsterRelationshipInfoData& row) {
                                   CanUpgradeMonsterRelationErrorType error{};
                                   return bonds.CanUpgradeMonsterRelationship(row.Id, error);
                               });
}

// Upgrading and composing

void UIMonsterRelationshipPanel::OnEventBtn1Click() {
    // The grade is read at the moment of the click, so the choice follows the player's current
    // record and not the label last drawn.
    if (User().MonsterRelationships().IsMaxMonsterRelationshipGrade(SelectedId)) {
        Compose();
    } else {
        Upgrade();
    }
}

void UIMonsterRelationshipPanel::Upgrade() {
    if (IsLocked()) {
        return;
    }
    Bonds& bonds = User().MonsterRelationships();
    CanUpgradeMonsterRelationErrorType error{};
    // The rule checks and upgrades in one call. When it refuses, the error tells which notice to
    // show, and as nothing has changed, neither a redraw nor a result follows.
    if (!bonds.UpgradeMonsterRelationship(SelectedId, error)) {
        bonds.ShowUpgradeMonsterRelationshipErrorNotice(error);
        return;
    }
    AfterChange({SelectedId}, UPGRADE_TITLE_TEXT, UPGRADE_DESC_TEXT);
}

void UIMonsterRelationshipPanel::Compose() {
    if (IsLocked()) {
        return;
    }
    Bonds& bonds = User().MonsterRelationships();
    int64_t nextId = 0;
    CanComposeMonsterRelationErrorType error{};
    if (!bonds.ComposeMonsterRelationship(SelectedId, nextId, error)) {
        bonds.ShowComposeMonsterRelationshipErrorNotice(error);
        return;
    }
    // The result shows the card that was made, whose id the rule handed back. The selection stays
    // on the card it was made from.
    AfterChange({nextId}, COMPOSE_TITLE_TEXT, COMPOSE_DESC_TEXT);
}

void UIMonsterRelationshipPanel::OnComposeAllBtnClick() {
    // Checked before the question, so that the player is not asked to confirm something that would
    // do nothing.
    if (!CanAnyCompose()) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_COMPOSE_TEXT);
        return;
    }
    AskTwoWays(COMPOSE_ALL_QUESTION_TEXT, COMPOSE_ALL_BUTTON_TEXT,
               Callback(this, &UIMonsterRelationshipPanel::ComposeAll));
}

void UIMonsterRelationshipPanel::ComposeAll() {
    if (IsLocked()) {
        return;
    }
    std::vector<int64_t> made = User().MonsterRelationships().ComposeAllMonsterRelationships();
    // The check on the click does not settle this: the player's stock may differ by the time the
    // question is answered. An empty result therefore has its own notice and pushes no result
    // popup.
    if (made.empty()) {
        UINoticeManager::ShowDefaultNotice(NOTHING_COMPOSED_TEXT);
        return;
    }
    AfterChange(std::move(made), COMPOSE_TITLE_TEXT, COMPOSE_DESC_TEXT);
}

void UIMonsterRelationshipPanel::OnUpgradeAllBtnClick() {
    if (!CanAnyUpgrade()) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_UPGRADE_TEXT);
        return;
    }
    // Without a table row for the item that upgrades cost, the question is not asked at all.
    if (!TableManager::ItemInfoTable().TryGetValue(GameVariables::MonsterRelationshipUpgradeCostId)) {
        return;
    }
    AskTwoWays(UPGRADE_ALL_QUESTION_TEXT, UPGRADE_ALL_BUTTON_TEXT,
               Callback(this, &UIMonsterRelationshipPanel::UpgradeAll));
}

void UIMonsterRelationshipPanel::UpgradeAll() {
    if (IsLocked()) {
        return;
    }
    Bonds& bonds = User().MonsterRelationships();
    std::vector<int64_t> upgraded;
    // The last cards of the table, the strongest, are served first while the gold lasts.
    for (const MonsterRelationshipInfoData& row :
         TableManager::MonsterRelationshipInfoTable().GetValues() | std::views::reverse) {
        CanUpgradeMonsterRelationErrorType error{};
        // One card is upgraded until the rule refuses, and only then does the next one get its
        // turn. The loop relies on that refusal to end, so the rule must return false once the
        // grade or the means run out. A refusal here is expected and shows no notice.
        while (bonds.UpgradeMonsterRelationship(row.Id, error)) {
            // A card that rises three grades is upgraded three times but listed once, so the
            // result popup shows each card a single time.
            if (std::ranges::find(upgraded, row.Id) == upgraded.end()) {
                upgraded.push_back(row.Id);
            }
        }
    }
    if (upgraded.empty()) {
        UINoticeManager::ShowDefaultNotice(NOTHING_UPGRADED_TEXT);
        return;
    }
    AfterChange(std::move(upgraded), UPGRADE_TITLE_TEXT, UPGRADE_ALL_DESC_TEXT);
}

// The common end of single and bulk changes, called only after something has really changed. The
// panel is redrawn first, so it already shows the new grades when the result popup opens over it.
void UIMonsterRelationshipPanel::AfterChange(std::vector<int64_t> resultIds, TextId title, TextId desc) {
    RefreshUI(false);
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    // The change is already made at this point; if no popup comes back, only the display of the
    // result is left out.
    if (Ref<UIBulkUpgradeResultPopup> result = PushPanel<UIBulkUpgradeResultPopup>()) {
        result->SetMosnterRelationshipUI(resultIds, Message(title), Message(desc));
    }
}

// The summons

void UIMonsterRelationshipPanel::OnGachaBtnClick() {
    const ItemInfoData* cost =
        TableManager::ItemInfoTable().TryGetValue(GameVariables::SummonMonsterRelationshipCostId);
    // The popup takes the name of its cost picture from this row, so without the row no question
    // is asked.
    if (!cost) {
        return;
    }
    // This only asks. The lock and the player's means are checked in GachaFixed, once the player
    // has agreed.
    const Ref<UICostConfirmPopup> popup = UIConfirmPopupManager::CreateCostConfirmPopup(
        Message(FIXED_SUMMON_QUESTION_TEXT), cost->ResName, GameVariables::SummonMonsterRelationshipCost11,
        Callback(this, &UIMonsterRelationshipPanel::GachaFixed));
    if (popup) {
        popup->SetBtnLabel(0, SUMMON_BUTTON_TEXT);
        popup->SetBtnLabel(1, DECLINE_TEXT);
    }
}

void UIMonsterRelationshipPanel::GachaFixed() {
    if (IsLocked()) {
        return;
    }
    constexpr int64_t costId = GameVariables::SummonMonsterRelationshipCostId;
    int cost = 0;
    // The means are checked when the player agrees and not only when the button was drawn, because
    // they may have changed since. The call also fills in the cost that the draw below is made at.
    if (!User().SummonCosts().CanGachaMonsterRelationship(FIXED_SUMMON_COUNT, cost)) {
        CommonUI::ShowLackOfResourceNotice(costId);
        return;
    }
    // Only the cards that come up are paid for.
    const std::optional<GachaBatch> batch =
        User().GachaDraws().GachaAtPrice(SummonType::MONSTER_RELATIONSHIP, FIXED_SUMMON_COUNT,
                                         LogSourceType::monster_relationship, costId, cost);
    if (batch) {
        // The fixed draw passes 0 as the cost item, where SummonFromTable passes on the one from
        // its batch.
        ShowSummonResults(0, batch->results);
    }
}

void UIMonsterRelationshipPanel::OnSummon(int costItemId, int costAmount, int summonCount) {
    // Checked here so that no price is asked for locked content, and again in SummonFromTable's
    // caller chain only through this click.
    if (IsLocked()) {
        return;
    }
    const ItemInfoData* cost = TableManager::ItemInfoTable().TryGetValue(costItemId);
    if (!cost) {
        return;
    }
    // The callback holds its own copies of the item, the amount and the count, so the draw uses
    // exactly the offer named in the question, even if the button is redrawn for another one
    // meanwhile.
    const Ref<UICostConfirmPopup> popup = UIConfirmPopupManager::CreateCostConfirmPopup(
        Localization::Dev(SUMMON_QUESTION_TEXT, summonCount), cost->ResName, costAmount,
        Callback(this, [this, costItemId, costAmount, summonCount] {
            SummonFromTable(costItemId, costAmount, summonCount);
        }));
    if (popup) {
        popup->SetBtnLabel(0, SUMMON_BUTTON_TEXT);
        popup->SetBtnLabel(1, DECLINE_TEXT);
    }
}

void UIMonsterRelationshipPanel::SummonFromTable(int costItemId, int costAmount, int summonCount) {
    // The price is the one the player confirmed: tickets that went meanwhile are not made up in another
    // currency.
    const std::optional<GachaBatch> batch =
        User().GachaDraws().GachaAtPrice(SummonType::MONSTER_RELATIONSHIP, summonCount,
                                         LogSourceType::monster_relationship, costItemId, costAmount);
    // No batch at all is reported as a lack of the cost item. A batch that began but fell short is
    // a different case, handled below.
    if (!batch) {
        CommonUI::ShowLackOfResourceNotice(costItemId);
        return;
    }
    // A draw that fails stops the batch; what came up before it is kept and paid for, and nothing after.
    if (batch->drawnCount < summonCount) {
        UINoticeManager::ShowDefaultNotice(DRAW_FAILED_TEXT);
    }
    // This is not an alternative to the notice above: with ten draws asked for and seven made, the
    // player gets the notice and also the results that came up. With no results, no popup opens.
    if (!batch->results.empty()) {
        ShowSummonResults(batch->costId, batch->results);
    }
}

void UIMonsterRelationshipPanel::ShowSummonResults(int64_t costItemId, const std::vector<SummonData>& draws) {
    // The battle power is updated when the popup closes and not when the draw is made, so its
    // notice comes after the results.
    if (Ref<UISummonPopup> popup = PushPanel<UISummonPopup>(
            {}, {.onClose = Callback(this, &UIMonsterRelationshipPanel::AfterSummon)})) {
        popup->SetUI(SummonType::MONSTER_RELATIONSHIP, costItemId, draws);
    }
}

void UIMonsterRelationshipPanel::AfterSummon() {
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
}

// The other buttons

void UIMonsterRelationshipPanel::OnGachaChanceBtnClick() {
    Player::ShowChanceByGroupIdAndIndex(CHANCE_GROUP, 0);
}

void UIMonsterRelationshipPanel::OnStoreBtnClick() {
    // The popup draws its list only in SetUI, so the call has to follow the push.
    if (Ref<UIMonsterRelationshipStorePopup> store = PushPanel<UIMonsterRelationshipStorePopup>()) {
        store->SetUI();
    }
}

void UIMonsterRelationshipPanel::OnStatInfoBtnClick() {
    if (Ref<UICommonInfoPopup> popup = PushPanel<UICommonInfoPopup>()) {
        popup->SetMonsterRelationshipStatInfo();
    }
}

// The store

REGISTER_COMPONENT(UIMonsterRelationshipStorePopup);

void UIMonsterRelationshipStorePopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("SlotListView", SlotListView);
}

void UIMonsterRelationshipStorePopup::OnCreate() {
    UIManagedPanel::OnCreate();
    // The products are gathered once, when the popup is created, and stay in the table's own
    // order. The vector holds pointers to the table's rows and not copies, so those rows must stay
    // in place as long as the popup lives.
    for (const StoreInfoData& row : TableManager::StoreInfoTable().Values()) {
        if (row.IsShow && row.StoreType == STORE_TYPE) {
            sortedDataList.push_back(&row);
        }
    }
    SlotListView->Init<UIStoreViewSlot>(this, &UIMonsterRelationshipStorePopup::OnUpdateSlot,
                                        &UIMonsterRelationshipStorePopup::OnGetSlotCount);
}

void UIMonsterRelationshipStorePopup::SetUI() {
    RefreshUI(true);
}

// Redraws the rows from the products gathered in OnCreate; it does not look for new or hidden
// ones.
void UIMonsterRelationshipStorePopup::RefreshUI(bool reset) {
    SlotListView->Refresh(reset);
}

void UIMonsterRelationshipStorePopup::OnUpdateSlot(int index, UIStoreViewSlot& slot) {
    slot.SetUI(sortedDataList[index]->Id, Callback(this, &UIMonsterRelationshipStorePopup::OnStoreSlotClick));
}

void UIMonsterRelationshipStorePopup::OnStoreSlotClick(UIStoreViewSlot& slot) {
    const StoreInfoData* row = TableManager::StoreInfoTable().TryGetValue(slot.StoreId);
    // The product is looked up and checked again on the click, because the list dates from the
    // popup's creation and the product may have been hidden since.
    if (!row || !row->IsShow) {
        UINoticeManager::ShowDefaultNotice(PRODUCT_HIDDEN_TEXT);
        return;
    }
    if (Ref<UIStoreConfirmPopup> popup = PushPanel<UIStoreConfirmPopup>()) {
        popup->SetUI(row->Id);
    }
}

// Opening needs the same status bar as coming back to the front, so both share one path and the
// list of currencies is kept in one place.
void UIMonsterRelationshipStorePopup::OnOpen() {
    OnMaximize();
}

void UIMonsterRelationshipStorePopup::OnMaximize() {
    PopupStatusBar::Show(
        *this, {GameVariables::BlueGemItemId, GameVariables::GlassOfBloodItemId, GameVariables::AmethystId});
}

void UIMonsterRelationshipStorePopup::OnMinimize() {
    PopupStatusBar::Hide(*this);
}

// The popup can close without being minimised first, so the status bar has to be hidden here as
// well.
void UIMonsterRelationshipStorePopup::OnClose() {
    PopupStatusBar::Hide(*this);
}

namespace MonsterRelationshipScreens {

// The answer is fixed, because the panel is defined right here and can be pushed whenever it is
// asked for.
bool HasMonsterRelationshipPanel() {
    return true;
}

void ShowMonsterRelationshipPanel() {
    // The selection is made by SetUI and not by the push, so the two belong together; if no panel
    // comes back, there is nothing to fill.
    if (Ref<UIMonsterRelationshipPanel> panel = PushPanel<UIMonsterRelationshipPanel>()) {
        panel->SetUI();
    }
}

}  // namespace MonsterRelationshipScreens

}  // namespace ember

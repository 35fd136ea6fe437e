/*
 * Shows one piece of special equipment and lets the player upgrade it, enchant it or step to its
 * neighbours of the same type. The upgrade level decides the mode: below the maximum the popup
 * offers upgrades, and from the maximum on it offers enchants, with both modes filling the same
 * texts and material slot. CurEquipmentId is the state everything hangs on; SetUI and MoveBy
 * change it and then call RefreshUI, which reads the rest anew from the tables and player rules.
 * The button handlers check the content lock and the required stage before acting, and redraw
 * after a change so that the mode can switch.
 */
#include "screens/special_equipment/UISpecialEquipmentInfoPopup.h"

#include <string>

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/special_equipment/SpecialEquipmentRules.h"
#include "player/rules/stages/StageRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/hud/PopupStatusBar.h"
#include "screens/items/UIItemSlot.h"
#include "screens/special_equipment/UISpecialEquipmentSlot.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/ItemGrowthRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/Icons.h"
#include "tables/wording/NameTexts.h"
#include "tables/wording/StatTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {
namespace {

constexpr TextId NEXT_LABEL_TEXT{10133};
constexpr TextId BONUS_LABEL_TEXT{10823};
constexpr TextId UPGRADE_LABEL_TEXT{10975};
constexpr TextId CHANCE_TEXT{9725};
constexpr TextId FALL_WARNING_TEXT{10360};
constexpr TextId FIRST_ENCHANT_LABEL_TEXT{9743};
constexpr TextId ENCHANT_NOW_LABEL_TEXT{9558};
constexpr TextId ENCHANT_NEXT_LABEL_TEXT{10145};
constexpr TextId ENCHANT_LABEL_TEXT{10832};
constexpr TextId ENCHANT_CHANCE_TEXT{9983};
constexpr TextId LOCKED_ENCHANT_TEXT{10479};
constexpr TextId STAGE_NEEDED_TEXT{10417};
constexpr TextId UPGRADED_TEXT{9949};
constexpr TextId FELL_TEXT{10819};
constexpr TextId ENCHANTED_TEXT{10789};
constexpr TextId NONE_LEFT_TEXT{9918};
constexpr TextId NONE_RIGHT_TEXT{9900};
constexpr const char* LEVEL_FORMAT = "+{0}";
constexpr const char* NAME_FORMAT = "+{0} {1}";
constexpr const char* STRIKE_EFFECT = "UI_Fx_Lightning12_noloop";
constexpr double PERCENT = 100;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

// Gives null for an id the table does not hold, so callers test the result before reading the row.
const SpecialEquipmentInfoData* RowOf(int64_t id) {
    return TableManager::SpecialEquipmentInfoTable().TryGetValue(id);
}

std::string Green(const std::string& text) {
    return CommonUI::AddColorToString(GameVariables::HexColorString_BrightGreen, text);
}

std::string Label(TextId text) {
    return Green(Localization::Dev(text));
}

std::string Describe(const StatData& stat) {
    return CommonUI::GetStatValueTextDescriptive(stat.Type, stat.Value);
}

/// The piece of the same type at that place in its chain.
const SpecialEquipmentInfoData* Neighbour(const SpecialEquipmentInfoData& row, int order) {
    const auto* rows = TableManager::CachedSpecialEquipmentInfoTable().GetValue(row.Type);
    if (!rows) {
        return nullptr;
    }
    for (const SpecialEquipmentInfoData* other : *rows) {
        if (other->Order == order) {
            return other;
        }
    }
    return nullptr;
}

// The number of pieces of this type. CanMoveRight compares it with Order, which works because
// orders run from 1 up to this count without gaps.
int ChainLength(const SpecialEquipmentInfoData& row) {
    const auto* rows = TableManager::CachedSpecialEquipmentInfoTable().GetValue(row.Type);
    return rows ? static_cast<int>(rows->size()) : 0;
}

// Asks for the notice itself, so callers that find the content locked can simply return.
bool IsLocked() {
    return User().Contents().IsLockedContents(ContentsLockType::SPECIAL_EQUIPMENT_PANEL, /*showNotice=*/true);
}

}  // namespace

REGISTER_COMPONENT(UISpecialEquipmentInfoPopup);

void UISpecialEquipmentInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("EquipmentSlot", EquipmentSlot);
    b("MaterialSlot", MaterialSlot);
    b("DescText", DescText);
    b("CostImage", CostImage);
    b("CostText", CostText);
    b("NameText", NameText);
    b("EnchantBtn", EnchantBtn);
    b("UpgradeBtn", UpgradeBtn);
    b("UpgradeChanceText", UpgradeChanceText);
    b("UpgradeWarningText", UpgradeWarningText);
    b("LeftBtn", LeftBtn);
    b("RightBtn", RightBtn);
    // Handlers are registered by string, which the compiler does not check against the method
    // names. Whatever refers to a handler by its string must use the same spelling, including the
    // final letter of OnEnchantBtnClickl.
    b.Handler("OnUpgradeBtnClick", &UISpecialEquipmentInfoPopup::OnUpgradeBtnClick);
    b.Handler("OnEnchantBtnClickl", &UISpecialEquipmentInfoPopup::OnEnchantBtnClickl);
    b.Handler("OnMoveLeftBtnClick", &UISpecialEquipmentInfoPopup::OnMoveLeftBtnClick);
    b.Handler("OnMoveRightBtnClick", &UISpecialEquipmentInfoPopup::OnMoveRightBtnClick);
}

void UISpecialEquipmentInfoPopup::SetUI(int64_t id) {
    CurEquipmentId = id;
    RefreshUI();
}

// Redraws everything from CurEquipmentId. An id without a row returns before any widget is
// touched, leaving the previous contents in place; RefreshEnchantUI relies on this check when it
// uses the row again.
void UISpecialEquipmentInfoPopup::RefreshUI() {
    const SpecialEquipmentInfoData* row = RowOf(CurEquipmentId);
    if (!row) {
        return;
    }
    EquipmentSlot->SetUI(CurEquipmentId, nullptr);
    const int level = User().SpecialEquipment().GetSpecialEquipmentUpgradeValue(CurEquipmentId);
    const std::string name = Localization::Dev(row->Name);
    // Level 0 shows the bare name, while level 3 puts "+3 " in front of it.
    NameText->SetText(level >= 1 ? Format(NAME_FORMAT, level, name) : name);
    // The maximum level itself belongs to the enchant side. With a maximum of 10, level 9 still
    // shows the upgrade to 10, and level 10 shows enchants.
    if (level < GameVariables::MaxSpecialEquipmentUpgradeLevel) {
        RefreshUpgradeUI(level);
    } else {
        RefreshEnchantUI(level);
    }
    // Worked out again on each refresh, because a move can reach or leave either end of the chain.
    LeftBtn->DoClick(CanMoveLeft());
    RightBtn->DoClick(CanMoveRight());
}

// Expects a level below the maximum, which RefreshUI ensures, because the description also looks
// up the stats of level + 1.
void UISpecialEquipmentInfoPopup::RefreshUpgradeUI(int level) {
    const SpecialEquipmentRules& rules = User().SpecialEquipment();
    const int64_t material = GameVariables::SpecialEquipmentUpgradeMaterialId;
    const Decimal held = User().Items().GetItemCount(material);
    MaterialSlot->SetUI(material, held, nullptr);
    // Replaces the plain count with the amount held against the amount needed for this piece.
    MaterialSlot->SetCountText(held, rules.GetSpecialEquipmentUpgradeMaterialCount(CurEquipmentId));

    std::string desc = Describe(SpecialEquipmentRules::GetSpecialEquipmentStatData(CurEquipmentId, level));
    desc += "\n" + Label(NEXT_LABEL_TEXT) + "\n" +
            Describe(SpecialEquipmentRules::GetSpecialEquipmentStatData(CurEquipmentId, level + 1));
    const StatData bonus = SpecialEquipmentRules::GetSpecialEquipmentBonusStatData(CurEquipmentId);
    // A piece without a positive bonus gets no bonus heading, rather than a heading over an empty
    // value.
    if (bonus.Value > 0) {
        desc += "\n" + Label(BONUS_LABEL_TEXT) + "\n" + Describe(bonus);
    }
    DescText->SetText(desc);

    // Each mode shows its own button and hides the other, since the popup may have been in the
    // other mode before this refresh.
    UpgradeBtn->GetNode().SetActive(true);
    EnchantBtn->GetNode().SetActive(false);
    CommonUI::SetCostImage(CostImage, GameVariables::SpecialEquipmentUpgradeCostId);
    CommonUI::SetCostText(CostText, rules.GetSpecialEquipmentUpgradeCostValue(CurEquipmentId));
    // CanUpgradeSpecialEquipment needs somewhere to put its reason. The reason is dropped here,
    // and OnUpgradeBtnClick asks again when there is a notice to show.
    CanUpgradeSpecialEquipmentErrorType error{};
    UpgradeBtn->DoClick(rules.CanUpgradeSpecialEquipment(CurEquipmentId, error));
    UpgradeBtn->SetBtnText(UPGRADE_LABEL_TEXT);
    UpgradeChanceText->SetText(Localization::Dev(
        CHANCE_TEXT, Green(ToString(rules.GetUpgradeSpecialEquipmentChance(CurEquipmentId)))));
    UpgradeWarningText->SetText(Localization::Dev(FALL_WARNING_TEXT));
}

// Runs once the piece is fully upgraded, so the description gives the current upgrade stats
// without a next level and follows them with the enchant steps. RefreshUI must have found the row
// first.
void UISpecialEquipmentInfoPopup::RefreshEnchantUI(int level) {
    const SpecialEquipmentRules& rules = User().SpecialEquipment();
    const int64_t material = GameVariables::SpecialEquipmentEnchantMaterialId;
    const Decimal held = User().Items().GetItemCount(material);
    MaterialSlot->SetUI(material, held, nullptr);
    MaterialSlot->SetCountText(held, rules.GetNeedEnchantSpecialEquipmentMaterialCount(CurEquipmentId));

    std::string desc = Describe(SpecialEquipmentRules::GetSpecialEquipmentStatData(CurEquipmentId, level));
    const StatData bonus = SpecialEquipmentRules::GetSpecialEquipmentBonusStatData(CurEquipmentId);
    if (bonus.Value > 0) {
        desc += "\n" + Label(BONUS_LABEL_TEXT) + "\n" + Describe(bonus);
    }
    const int enchant = rules.GetSpecialEquipmentEnchantLevel(CurEquipmentId);
    const auto enchantStat = [this](int step) {
        return Describe(SpecialEquipmentRules::GetSpecialEquipmentEnchantStatData(CurEquipmentId, step));
    };
    // Three cases keep the lookup within the enchant steps. With a maximum of 5, enchant 0 shows
    // only step 1 as the first to gain, enchant 2 shows steps 2 and 3, and enchant 5 shows only
    // step 5, as there is no step 6 to preview.
    if (enchant == 0) {
        desc += "\n" + Label(FIRST_ENCHANT_LABEL_TEXT) + "\n" + enchantStat(1);
    } else if (enchant < GameVariables::MaxSpecialEquipmentEnchantLevel) {
        desc += "\n" + Label(ENCHANT_NOW_LABEL_TEXT) + "\n" + enchantStat(enchant);
        desc += "\n" + Label(ENCHANT_NEXT_LABEL_TEXT) + "\n" + enchantStat(enchant + 1);
    } else {
        desc += "\n" + Label(ENCHANT_NOW_LABEL_TEXT) + "\n" + enchantStat(enchant);
    }
    DescText->SetText(desc);

    UpgradeBtn->GetNode().SetActive(false);
    EnchantBtn->GetNode().SetActive(true);
    CanEnchantSpecialEquipmentErrorType error{};
    EnchantBtn->DoClick(rules.CanEnchantSpecialEquipment(CurEquipmentId, error));
    EnchantBtn->SetBtnText(ENCHANT_LABEL_TEXT);
    UpgradeChanceText->SetText(Localization::Dev(ENCHANT_CHANCE_TEXT));
    // The warning text is shared with upgrade mode, so it must be cleared when the enchant
    // condition is met; otherwise the warning about falling would stay on screen.
    if (rules.IsSpeicalEquipmentEnchantConditionActivated(CurEquipmentId)) {
        UpgradeWarningText->SetText("");
        return;
    }
    const SpecialEquipmentInfoData* row = RowOf(CurEquipmentId);
    // The highest total of enchant levels the whole type can reach: 4 pieces with 5 levels each
    // give 20.
    const float maxEnchants =
        static_cast<float>(ChainLength(*row) * GameVariables::MaxSpecialEquipmentEnchantLevel);
    const auto needed =
        static_cast<float>(SpecialEquipmentRules::GetSpecialEquipmentEnchantConditionCount(row->Id));
    // Turns the required count into a percentage of that total, so 10 needed out of 20 shows as
    // 50. A total of zero gives 0 instead of dividing by zero.
    const float share = maxEnchants > 0 ? needed / maxEnchants * static_cast<float>(PERCENT) : 0.f;
    UpgradeWarningText->SetText(Localization::Dev(LOCKED_ENCHANT_TEXT, share));
}

// Orders start at 1, so the first piece has nothing to its left. An unknown id cannot move either
// way.
bool UISpecialEquipmentInfoPopup::CanMoveLeft() const {
    const SpecialEquipmentInfoData* row = RowOf(CurEquipmentId);
    return row && row->Order != 1;
}

bool UISpecialEquipmentInfoPopup::CanMoveRight() const {
    const SpecialEquipmentInfoData* row = RowOf(CurEquipmentId);
    return row && row->Order != ChainLength(*row);
}

// Passes when the piece has no cost row, when its minimum stage is negative, or when the last
// adventure stage is at or past the minimum. Otherwise it fails, naming the needed stage in a
// notice if that stage is in the table.
bool UISpecialEquipmentInfoPopup::HasReachedStage() const {
    const vantel::SpecialEquipmentEnchantCostData* cost =
        SpecialEquipmentRules::GetSpecialEquipmentEnchantCostDataById(CurEquipmentId);
    if (!cost || cost->minStageId < 0 || User().Stages().GetLastAdventureStageId() >= cost->minStageId) {
        return true;
    }
    if (const StageInfoData* stage = TableManager::StageInfoTable().TryGetValue(cost->minStageId)) {
        UINoticeManager::ShowDefaultNotice(
            Localization::Dev(STAGE_NEEDED_TEXT, Localization::Dev(stage->Name)));
    }
    return false;
}

// The checks run from the broadest to the narrowest: content lock, stage, then the upgrade's own
// conditions. Each one reports its own reason, so the player sees a single notice for a refused
// click.
void UISpecialEquipmentInfoPopup::OnUpgradeBtnClick() {
    if (IsLocked() || !HasReachedStage()) {
        return;
    }
    CanUpgradeSpecialEquipmentErrorType error{};
    if (!User().SpecialEquipment().CanUpgradeSpecialEquipment(CurEquipmentId, error)) {
        User().SpecialEquipment().ShowUpgradeSpecialEquipmentErrorNotice(error);
        return;
    }
    UpgradeSpecialEquipment();
}

// Makes the attempt and reports it. The lock is checked here as well, so the method does not
// depend on its caller having done so.
void UISpecialEquipmentInfoPopup::UpgradeSpecialEquipment() {
    if (IsLocked()) {
        return;
    }
    SpecialEquipmentRules& rules = User().SpecialEquipment();
    bool isSuccess = false;
    CanUpgradeSpecialEquipmentErrorType error{};
    // The return value and isSuccess answer different questions: the first says whether the
    // attempt took place, the second whether it raised the level. An attempt that took place but
    // did not succeed therefore goes to the else branch.
    if (!rules.UpgradeSpecialEquipment(CurEquipmentId, isSuccess, error)) {
        rules.ShowUpgradeSpecialEquipmentErrorNotice(error);
    } else {
        // Read after the attempt, so both notices name the level the piece has now, not the one it
        // started from.
        const std::string level =
            Green(Format(LEVEL_FORMAT, rules.GetSpecialEquipmentUpgradeValue(CurEquipmentId)));
        UINoticeManager::ShowDefaultNotice(Localization::Dev(isSuccess ? UPGRADED_TEXT : FELL_TEXT, level));
        if (!rules.CanUpgradeSpecialEquipmentSafe(CurEquipmentId)) {
            StrikeTopSlot();
        }
        // Needed after failures as well as successes, as the level, material and chance may all
        // have changed. Reaching the maximum level switches the popup to enchant mode here.
        RefreshUI();
        User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    }
    SaveLoadManager::Save(LocalSaveDataType::ITEM);
    SaveLoadManager::Save(LocalSaveDataType::SPECIAL_EQUIPMENT);
}

void UISpecialEquipmentInfoPopup::OnEnchantBtnClickl() {
    if (IsLocked() || !HasReachedStage()) {
        return;
    }
    SpecialEquipmentRules& rules = User().SpecialEquipment();
    CanEnchantSpecialEquipmentErrorType error{};
    // Unlike the upgrade, there is no separate check beforehand: EnchantSpecialEquipment refuses
    // by itself and fills in the error for the notice.
    if (!rules.EnchantSpecialEquipment(CurEquipmentId, error)) {
        rules.ShowEnchantSpecialEquipemntErrorNotice(error, CurEquipmentId);
        return;
    }
    // The enchant level is read after the call, so the notice shows the step just gained.
    const std::string letter = Green(
        CommonUI::GetSepcialEquipmentEnchantText(rules.GetSpecialEquipmentEnchantLevel(CurEquipmentId)));
    UINoticeManager::ShowDefaultNotice(Localization::Dev(ENCHANTED_TEXT, letter));
    StrikeTopSlot();
    RefreshUI();
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
}

// Plays the lightning effect on the equipment slot. It is decoration only, so a missing resource
// manager, effect or RectTransform is skipped quietly and the upgrade or enchant result is
// unaffected.
void UISpecialEquipmentInfoPopup::StrikeTopSlot() {
    ResourceManager* resources = ResourceManager::Find();
    Node* effect =
        resources ? resources->AddFx(ResourceType::FX_UI, STRIKE_EFFECT, &EquipmentSlot->GetNode()) : nullptr;
    if (RectTransform* rect = effect ? effect->GetComponent<RectTransform>() : nullptr) {
        rect->SetAnchoredPosition({0, 0});
    }
}

// The limit is tested again on the click, so that a press at the end of the chain gets a notice
// instead of doing nothing.
void UISpecialEquipmentInfoPopup::OnMoveLeftBtnClick() {
    if (!CanMoveLeft()) {
        UINoticeManager::ShowDefaultNotice(NONE_LEFT_TEXT);
        return;
    }
    MoveBy(-1);
}

void UISpecialEquipmentInfoPopup::OnMoveRightBtnClick() {
    if (!CanMoveRight()) {
        UINoticeManager::ShowDefaultNotice(NONE_RIGHT_TEXT);
        return;
    }
    MoveBy(1);
}

// Moves along the chain by Order: from order 2, a step of -1 looks for order 1 of the same type.
// If no such piece exists, the current one stays selected and nothing is redrawn.
void UISpecialEquipmentInfoPopup::MoveBy(int step) {
    const SpecialEquipmentInfoData* row = RowOf(CurEquipmentId);
    if (const SpecialEquipmentInfoData* next = row ? Neighbour(*row, row->Order + step) : nullptr) {
        CurEquipmentId = next->Id;
        RefreshUI();
    }
}

void UISpecialEquipmentInfoPopup::Redraw() {
    RefreshUI();
}

// Shows the gold bar only; the piece itself is drawn by SetUI, which supplies the id. OnMaximize
// shows the same bar again because OnMinimize hides it.
void UISpecialEquipmentInfoPopup::OnOpen() {
    PopupStatusBar::Show(*this, {GameVariables::GoldItemId});
}

void UISpecialEquipmentInfoPopup::OnMaximize() {
    PopupStatusBar::Show(*this, {GameVariables::GoldItemId});
}

void UISpecialEquipmentInfoPopup::OnMinimize() {
    PopupStatusBar::Hide(*this);
}

// Pairs with OnOpen, so the gold bar does not outlast the popup.
void UISpecialEquipmentInfoPopup::OnClose() {
    PopupStatusBar::Hide(*this);
}

}  // namespace ember

/*
 * Draws the grid of abilities with its lines and handles the button that draws a new one. The page
 * gives each slot its position as its index, and the slot looks up its own level and effect by it.
 * Indices 0 to 8 are cells and those from 9 on are lines, so the order of AbilitySlotList must
 * match the numbering of the rules. A draw compares the levels before and after it to find the
 * slots to flash.
 */
#include "screens/awakening/UICharacterAwakePanelAbilityPage.h"

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/awakening/AwakeningAbilityRules.h"
#include "player/rules/awakening/AwakeningRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "tables/GameVariables.h"
#include "tables/types/ContentsLockType.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/Icons.h"
#include "tables/wording/StatTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {

namespace {

constexpr TextId CELL_TEXT{9797};
constexpr TextId DIAGONAL_TEXT{10750};
constexpr TextId LEVEL_TEXT{9780};
constexpr TextId DRAWN_TEXT{9534};
constexpr const char* DRAW_FX = "UI_Fx_Universal";
constexpr int LEVELS_PER_GRADE = 10;
constexpr int CELL_COUNT = 9;
constexpr int FIRST_LINE = 9;
constexpr int DIAGONAL_LINE = 12;
/// A locked cell shows what its first level gives.
constexpr int PREVIEW_LEVEL = 1;

AwakeningAbilityRules& Abilities() {
    return UserInfoManager::Instance().Awakening().Abilities();
}

// Ten levels share a grade, starting from grade 1: levels 0 to 9 give 1, levels 10 to 19 give 2.
// There is no upper limit here.
int GradeOfLevel(int level) {
    return level / LEVELS_PER_GRADE + 1;
}

}  // namespace

REGISTER_COMPONENT(UICharacterAwakePanelAbilitySlot);

void UICharacterAwakePanelAbilitySlot::Bind(Bindings& b) {
    b("GradeImage", GradeImage);
    b("StatText", StatText);
    b("LockObj", LockObj);
    b("LevelObj", LevelObj);
    b("LevelText", LevelText);
}

void UICharacterAwakePanelAbilitySlot::SetUI(PromotionType type, int index) {
    CurType = type;
    // Kept because the page reads it back when it compares levels around a draw.
    Index = index;
    const int level = Abilities().GetCharacterAwakeAbilityLevel(type, index);
    CommonUI::SetGradeColor(GradeImage, GradeOfLevel(level));
    const StatData effect = Abilities().GetCharacterAwakeAbilityStat(type, index, PREVIEW_LEVEL);
    // An effect with a stat is worded by that stat. One without is worded by its place: index 4 is
    // named as cell 5, index 12 as the diagonal. Another line without a stat keeps the text it
    // had.
    if (effect.Type != StatType::NONE) {
        CommonUI::SetStatValueText(StatText, effect.Type, effect.Value);
    } else if (index < CELL_COUNT) {
        StatText->SetText(Localization::Dev(CELL_TEXT, index + 1, Format("{0}", effect.Value)));
    } else if (index == DIAGONAL_LINE) {
        StatText->SetText(Localization::Dev(DIAGONAL_TEXT, Format("{0}", effect.Value)));
    }
    // Lock and level exclude each other: level 0 shows the lock, anything above it the level.
    LockObj->SetActive(level == 0);
    LevelObj->SetActive(level > 0);
    if (level > 0) {
        LevelText->SetText(Localization::Dev(LEVEL_TEXT, level));
    }
}

REGISTER_COMPONENT(UICharacterAwakePanelAbilityPage);

void UICharacterAwakePanelAbilityPage::Bind(Bindings& b) {
    b("AbilitySlotList", AbilitySlotList);
    b("ArrowImageList", ArrowImageList);
    b("CostImage", CostImage);
    b("CostText", CostText);
    b("AbilityBtn", AbilityBtn);
    b.Handler("OnAcquireBtnClick", &UICharacterAwakePanelAbilityPage::OnAcquireBtnClick);
}

void UICharacterAwakePanelAbilityPage::SetUI(PromotionType type) {
    CurPromotionType = type;
    RefreshUI();
}

void UICharacterAwakePanelAbilityPage::RefreshUI() {
    for (size_t i = 0; i < AbilitySlotList.size(); ++i) {
        AbilitySlotList[i]->SetUI(CurPromotionType, static_cast<int>(i));
    }
    for (size_t i = 0; i < ArrowImageList.size(); ++i) {
        const int level =
            Abilities().GetCharacterAwakeAbilityLevel(CurPromotionType, FIRST_LINE + static_cast<int>(i));
        CommonUI::SetGradeColor(ArrowImageList[i], GradeOfLevel(level));
    }
    CommonUI::SetCostImage(CostImage, GameVariables::CharacterAwakeAbilityCostId);
    CommonUI::SetCostText(CostText, Abilities().GetResetCharacterAwakeAbilityCost(CurPromotionType));
    // The error is required by the call but not used here, as the button needs only yes or no. The
    // click handler shows the reason.
    CanResetCharacterAwakeAbilityErrorType error{};
    AbilityBtn->DoClick(Abilities().CanResetCharacterAwakeAbility(CurPromotionType, error));
}

void UICharacterAwakePanelAbilityPage::OnAcquireBtnClick() {
    UserInfoManager& user = UserInfoManager::Instance();
    if (user.Contents().IsLockedContents(ContentsLockType::AWAKE_CHARACTER, /*showNotice=*/true)) {
        return;
    }
    // The levels have to be read before the draw, which changes them in the rules. Entry i belongs
    // to AbilitySlotList[i], and the loop at the end relies on this order.
    std::vector<int> before;
    for (const Ref<UICharacterAwakePanelAbilitySlot>& slot : AbilitySlotList) {
        before.push_back(Abilities().GetCharacterAwakeAbilityLevel(CurPromotionType, slot->Index));
    }
    CanResetCharacterAwakeAbilityErrorType error{};
    // A refused draw shows its reason and leaves before the refresh, so no success notice, power
    // update or flash follows.
    if (!Abilities().ResetCharacterAwakeAbility(CurPromotionType, error)) {
        Abilities().ShowResetCharacterAwakeAbility(error);
        return;
    }
    RefreshUI();
    UINoticeManager::ShowDefaultNotice(DRAWN_TEXT);
    user.TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    for (size_t i = 0; i < AbilitySlotList.size(); ++i) {
        const Ref<UICharacterAwakePanelAbilitySlot>& slot = AbilitySlotList[i];
        // Lines are compared like cells, so one draw can flash a cell and also the lines whose
        // level rose with it.
        if (Abilities().GetCharacterAwakeAbilityLevel(CurPromotionType, slot->Index) != before[i]) {
            CommonUI::FlashOnce(DRAW_FX, Color::White(), slot->GetNode());
        }
    }
}

}  // namespace ember

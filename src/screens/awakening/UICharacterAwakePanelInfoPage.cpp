/*
 * Shows the level, stats and cost of a class's awakening and carries out one awakening per click.
 * SetUI stores the class and the action to run after a success, and RefreshUI draws from them.
 * Each stat slot works out its value, colours and gauges from its own level. The
 * includeAbilityStat switch changes only the values shown and outlasts a change of class, since
 * SetUI does not touch it.
 */
#include "screens/awakening/UICharacterAwakePanelInfoPage.h"

#include <array>
#include <cmath>

#include "core/texts/Localization.h"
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
#include "tables/wording/NameTexts.h"
#include "tables/wording/StatTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {

namespace {

constexpr TextId LEVEL_AND_NAME_TEXT{10141};
constexpr TextId NAME_TEXT{9475};
constexpr TextId AWAKENED_TEXT{9506};
constexpr int LEVELS_PER_GRADE = 10;
constexpr int TOP_GRADE = 6;
/// The diagonal line of the grid multiplies the last stat, which has no cell of its own.
constexpr int LAST_STAT_INDEX = 9;
constexpr int DIAGONAL_LINE_INDEX = 12;

AwakeningRules& Awakening() {
    return UserInfoManager::Instance().Awakening();
}

int AbilityIndexOfStat(int statIndex) {
    return statIndex == LAST_STAT_INDEX ? DIAGONAL_LINE_INDEX : statIndex;
}

/// The lower gauge fills once ten levels are past, the upper shows the levels of the current ten.
float FrontGaugeFill(int level) {
    if (level == 0) {
        return 0;
    }
    // A full ten leaves no remainder and would look empty, so it counts as full: level 10 gives 1,
    // level 13 gives 0.3. Level 0 was dealt with above, because its remainder is 0 too.
    const int ofTen = level % LEVELS_PER_GRADE;
    return ofTen == 0 ? 1.0f : static_cast<float>(ofTen) / LEVELS_PER_GRADE;
}

}  // namespace

REGISTER_COMPONENT(UICharacterAwakePanelStatSlot);

void UICharacterAwakePanelStatSlot::Bind(Bindings& b) {
    b("StatValueText", StatValueText);
    b("NumberText", NumberText);
    b("MiddleGaugeImage", MiddleGaugeImage);
    b("FrontGaugeImage", FrontGaugeImage);
    b("LockObj", LockObj);
    b("FxCurrent", FxCurrent);
}

void UICharacterAwakePanelStatSlot::SetUI(PromotionType type, int index, bool includeAbilityStat) {
    const StatData stat = Awakening().GetCharacterAwakeStat(type, index);
    double shown = stat.Value;
    if (includeAbilityStat) {
        const double multiplier =
            Awakening().Abilities().GetCharacterAwakeAbilityStat(type, AbilityIndexOfStat(index), 0).Value;
        // With no multiplier to apply the plain value stays; multiplying by 0 would show the stat
        // as nothing.
        if (multiplier > 0) {
            shown *= multiplier;
        }
    }
    const int level = Awakening().GetCharacterAwakeStatLevel(type, index);
    if (stat.Type == StatType::NONE) {
        // A class whose ability slot is still empty has no stat there to name.
        StatValueText->SetText(std::string_view{});
    } else if (level > 0) {
        StatValueText->SetText(
            Localization::Dev(LEVEL_AND_NAME_TEXT, level, CommonUI::GetStatValueText(stat.Type, shown)));
    } else {
        StatValueText->SetText(CommonUI::GetStatTitleText(stat.Type));
    }
    NumberText->SetText(std::to_string(index + 1));

    // The lower gauge takes the grade of the tens completed, the upper that of the ten under way.
    // Level 13 gives 1 and 2, level 20 gives 2 and 2. Subtracting 1 keeps level 20 in its own ten.
    // Both stop at 6, so level 65 is still 6.
    const int reachedGrade = std::min(level / LEVELS_PER_GRADE, TOP_GRADE);
    const int currentGrade = level == 0 ? 1 : std::min((level - 1) / LEVELS_PER_GRADE + 1, TOP_GRADE);
    CommonUI::SetGradeColor(StatValueText, currentGrade);
    CommonUI::SetGradeColor(FrontGaugeImage, currentGrade);
    CommonUI::SetGradeColor(MiddleGaugeImage, reachedGrade);
    // At level 10 the upper gauge is still full with the first ten, so the lower one fills only
    // from 11 on. Below that it is empty, and a reached grade of 0 does not show.
    MiddleGaugeImage->SetFillAmount(level > LEVELS_PER_GRADE ? 1.0f : 0.0f);
    FrontGaugeImage->SetFillAmount(FrontGaugeFill(level));
    LockObj->SetActive(level == 0);
    // Marks a ten that has been begun but not finished: on at 13, off at 0, 10 and 20.
    FxCurrent->SetActive(level % LEVELS_PER_GRADE > 0);
}

REGISTER_COMPONENT(UICharacterAwakePanelInfoPage);

void UICharacterAwakePanelInfoPage::Bind(Bindings& b) {
    b("NameText", NameText);
    b("StatSlotList", StatSlotList);
    b("CostImage", CostImage);
    b("CostText", CostText);
    b("AwakeBtn", AwakeBtn);
    b("IncludeAbilityStatCheckObj", IncludeAbilityStatCheckObj);
    b.Handler("OnAwakeBtnClick", &UICharacterAwakePanelInfoPage::OnAwakeBtnClick);
    b.Handler("OnIncludeAbilityStatBtnClick", &UICharacterAwakePanelInfoPage::OnIncludeAbilityStatBtnClick);
}

void UICharacterAwakePanelInfoPage::SetUI(PromotionType type, std::function<void()> onAwakeAction) {
    CurType = type;
    onAwake = std::move(onAwakeAction);
    RefreshUI();
}

void UICharacterAwakePanelInfoPage::RefreshUI() {
    const int level = Awakening().GetCharacterAwake(CurType);
    const std::string name = CommonUI::GetPromotionName(CurType);
    NameText->SetText(level > 0 ? Localization::Dev(LEVEL_AND_NAME_TEXT, level, name)
                                : Localization::Dev(NAME_TEXT, name));
    for (size_t i = 0; i < StatSlotList.size(); ++i) {
        // The position in the list is the stat index, so the slots must stand in the order of the
        // rules.
        StatSlotList[i]->SetUI(CurType, static_cast<int>(i), includeAbilityStat);
    }
    CommonUI::SetCostImage(CostImage, GameVariables::CharacterAwakeCostId);
    CommonUI::SetCostText(CostText, Awakening().GetCharacterAwakeCost(CurType));
    CanAwakeCharacterErrorType error{};
    AwakeBtn->DoClick(Awakening().CanAwakeCharacter(CurType, error));
    IncludeAbilityStatCheckObj->SetActive(includeAbilityStat);
}

void UICharacterAwakePanelInfoPage::OnAwakeBtnClick() {
    UserInfoManager& user = UserInfoManager::Instance();
    if (user.Contents().IsLockedContents(ContentsLockType::AWAKE_CHARACTER, /*showNotice=*/true)) {
        return;
    }
    // Taken before the awakening changes the levels, so that the last loop can tell which stats
    // rose. Both loops use the position in StatSlotList.
    std::vector<int> before;
    for (size_t i = 0; i < StatSlotList.size(); ++i) {
        before.push_back(Awakening().GetCharacterAwakeStatLevel(CurType, static_cast<int>(i)));
    }
    CanAwakeCharacterErrorType error{};
    if (!Awakening().AwakeCharacter(CurType, error)) {
        Awakening().ShowAwakeCharacterErrorNotice(error);
        return;
    }
    UINoticeManager::ShowDefaultNotice(AWAKENED_TEXT);
    // The page is redrawn before the action runs, which lets the panel update its arrows and tabs
    // from the new level.
    RefreshUI();
    // Runs a copy, so the function stays alive even if it leads back to SetUI, which replaces
    // onAwake. An empty action is skipped.
    if (const std::function<void()> action = onAwake) {
        action();
    }
    user.TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    for (size_t i = 0; i < StatSlotList.size(); ++i) {
        if (Awakening().GetCharacterAwakeStatLevel(CurType, static_cast<int>(i)) != before[i]) {
            CommonUI::FlashOnce(Color::White(), StatSlotList[i]->GetNode());
        }
    }
}

void UICharacterAwakePanelInfoPage::OnIncludeAbilityStatBtnClick() {
    includeAbilityStat = !includeAbilityStat;
    RefreshUI();
}

}  // namespace ember

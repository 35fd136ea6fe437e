/*
 * Shows one attribute with its level and the two stats derived from it, and spends free stat
 * points on it. A click passes the content lock and the point check, raises the attribute one
 * level at a time, updates battle power, then tells the view through the callback. Clicks and
 * redraws both read the points afresh from the character rules, so the slot keeps no count of its
 * own.
 */
#include "screens/character/UICharacterViewStatSlot.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/stats/BattlePower.h"
#include "player/rules/stats/TotalStatRules.h"
#include "tables/wording/StatTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {

namespace {

constexpr TextId LEVEL_TEXT{10734};
constexpr TextId NOT_ENOUGH_POINTS_TEXT{9457};
constexpr int TEN_POINTS = 10;

}  // namespace

REGISTER_COMPONENT(UICharacterViewStatSlot);

void UICharacterViewStatSlot::Bind(Bindings& b) {
    b("NameText", NameText);
    b("LevelText", LevelText);
    b("Stat1Text", Stat1Text);
    b("Stat2Text", Stat2Text);
    b("LevelUpBtn", LevelUpBtn);
    b("LevelUp10Btn", LevelUp10Btn);
    b("LevelUp100Btn", LevelUp100Btn);
    b.Handler("OnLevelBtnClick", &UICharacterViewStatSlot::OnLevelBtnClick);
}

void UICharacterViewStatSlot::SetUI(StatType type, OnLevelUp callback) {
    curStatType = type;
    onLevelUp = std::move(callback);
    RefreshUI();
}

void UICharacterViewStatSlot::RefreshUI() {
    CharacterRules& character = UserInfoManager::Instance().Character();
    const int level = character.GetUserStat(curStatType);
    CommonUI::SetStatTitleText(NameText, curStatType);
    LevelText->SetText(Localization::Dev(LEVEL_TEXT, level));

    // The attribute's level is passed as its value and converted into the two stats shown.
    const RawStats raw = GetRawStatFromOriginal({curStatType, static_cast<double>(level)});
    CommonUI::SetStatValueText(Stat1Text, raw.first.Type, raw.first.Value);
    CommonUI::SetStatValueText(Stat2Text, raw.second.Type, raw.second.Value);

    const int remain = character.GetRemainStatPoint();
    LevelUpBtn->DoClick(remain > 0);
    LevelUp10Btn->DoClick(remain >= TEN_POINTS);
    // One point is enough here, unlike for the ten-point button, because a count of
    // SPEND_ALL_COUNT or more spends whatever remains.
    LevelUp100Btn->DoClick(remain > 0);
}

void UICharacterViewStatSlot::OnLevelBtnClick(int count) {
    UserInfoManager& user = UserInfoManager::Instance();
    if (user.Contents().IsLockedContents(ContentsLockType::CHARACTER_VIEW, /*showNotice=*/true)) {
        return;
    }
    CharacterRules& character = user.Character();
    const int remain = character.GetRemainStatPoint();
    const bool spendsAll = count >= SPEND_ALL_COUNT;
    // A fixed count is all or nothing: with 7 points left, a count of 10 spends none and shows the
    // notice, while spending all uses the 7.
    if (remain == 0 || (!spendsAll && remain < count)) {
        UINoticeManager::ShowDefaultNotice(NOT_ENOUGH_POINTS_TEXT);
        return;
    }

    const int points = spendsAll ? remain : count;
    // The rule is asked before each level, so the loop can stop with points left over.
    for (int i = 0; i < points && character.ShouldLevelUpUserStat(); ++i) {
        character.LevelUpUserStat(curStatType);
    }
    // Updated once after the loop, so the change is counted as a whole and not per level.
    user.TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    // The view redraws its slots, this one too, which gives it a new callback.
    if (const OnLevelUp callback = onLevelUp) {
        callback();
    }
    RefreshUI();
}

}  // namespace ember

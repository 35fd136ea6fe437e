/*
 * Fills one summon card from the table row of its type and passes its taps on to handlers that the
 * owner supplies. SetUI stores the type and the handlers first, because the redraw that follows
 * reads the type to find the row. A summon button leads through OnSummonProcess, which stops at a
 * locked store, and then the whole card is drawn again so that its prices and level follow the
 * draw. Level and experience are read from the player's rules at each redraw and are not kept
 * here.
 */
#include "screens/store/UIStoreViewGachaSlot.h"

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/summons/SummonRules.h"
#include "screens/summon/UIGachaSlotSummonButton.h"
#include "screens/widgets/CountGauge.h"
#include "tables/GameVariables.h"
#include "tables/types/ContentsLockType.h"
#include "tables/types/StatType.h"
#include "tables/values/SummonCosts.h"
#include "tables/wording/StatTexts.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

constexpr TextId LEVEL_TEXT{10337};
constexpr TextId MAX_LEVEL_TEXT{9903};

// The default branch also takes the doll type, so a type without a case of its own is drawn as a
// doll summon.
SummonType SummonTypeOf(GachaType type) {
    switch (type) {
        case GachaType::ATTAK_SKILL:
            return SummonType::SKILL;
        case GachaType::RUNE:
            return SummonType::RUNE;
        default:
            return SummonType::DOLL;
    }
}

}  // namespace

REGISTER_COMPONENT(UIStoreViewGachaSlot);

void UIStoreViewGachaSlot::Bind(Bindings& b) {
    b("IconImage", IconImage);
    b("NameText", NameText);
    b("LevelText", LevelText);
    b("DamageText", DamageText);
    b("GaugeImage", GaugeImage);
    b("GaugeText", GaugeText);
    b("RewardBtnReddot", RewardBtnReddot);
    b("summonButtons", summonButtons);
    b.Handler("OnSummonBtnClick", &UIStoreViewGachaSlot::OnSummonBtnClick);
    b.Handler("OnSummonBtnAllClick", &UIStoreViewGachaSlot::OnSummonBtnAllClick);
    b.Handler("OnChanceBtnClick", &UIStoreViewGachaSlot::OnChanceBtnClick);
    b.Handler("OnRewardBtnClick", &UIStoreViewGachaSlot::OnRewardBtnClick);
}

void UIStoreViewGachaSlot::SetUI(GachaType type, GachaHandler newOnGachaClick,
                                 std::function<void()> newOnChanceBtnClick,
                                 RewardHandler newOnRewardBtnClick) {
    CurType = type;
    onGachaClick = std::move(newOnGachaClick);
    onChanceBtnClick = std::move(newOnChanceBtnClick);
    onRewardPopupBtnClick = std::move(newOnRewardBtnClick);
    Redraw();
}

void UIStoreViewGachaSlot::Redraw() {
    const StoreSummonGachaData& summon = CommonGame::SummonGachaDataDic().At(SummonTypeOf(CurType));
    ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_PUBLIC, summon.titleSpriteAtlasName);
    NameText->SetText(Localization::Dev(summon.nameLmk));

    // Stops at the shorter of the two lists. With three buttons and two costs, the third button is
    // left as it was.
    for (size_t k = 0; k < summonButtons.size() && k < summon.costs.size(); ++k) {
        // Only the third argument, the number of summons, goes on to the owner. The redraw follows
        // even when the locked store turned the tap away, and it gives the buttons their callbacks
        // again.
        CommonUI::SetUIGachaSummonButton(*summonButtons[k], summon, static_cast<int>(k),
                                         Callback(this, [this](int, int, int summonAmount) {
                                             OnSummonProcess(summonAmount);
                                             Redraw();
                                         }));
    }

    // The type goes in before the registration, which would otherwise run with the type of an
    // earlier fill.
    RewardBtnReddot->Type = summon.reddotType;
    RewardBtnReddot->Register();
    RefreshLevel();
}

void UIStoreViewGachaSlot::RefreshLevel() {
    const SummonRules& summons = UserInfoManager::Instance().Summons();
    const int level = summons.GetGachaLevel(CurType);
    const int exp = summons.GetGachaExp(CurType);
    const int need = SummonRules::GetNeedExpForNextGachaLevel(level);
    LevelText->SetText(Localization::Dev(LEVEL_TEXT, level));
    CommonUI::SetStatValueText(DamageText, StatType::FINAL_DMG, summons.GetGachaLevelStat(CurType));

    if (level < GameVariables::MaxGachaLevel) {
        // The casts keep the fraction: 30 of 120 fills 0.25, where whole numbers would give 0. A
        // need of 0 leaves the gauge empty instead of dividing by it.
        GaugeImage->SetFillAmount(need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 0);
        GaugeText->SetText(CountGauge::Pair(exp, need));
    } else {
        // At the top level there is no next one to count towards, so the gauge is full and the
        // experience is not shown.
        GaugeImage->SetFillAmount(1);
        GaugeText->SetText(Localization::Dev(MAX_LEVEL_TEXT));
    }
}

void UIStoreViewGachaSlot::OnSummonProcess(int count) {
    if (UserInfoManager::Instance().Contents().IsLockedContents(ContentsLockType::STORE_VIEW, true)) {
        return;
    }
    // An empty std::function throws when called, so a card that has not been filled ignores the
    // tap.
    if (onGachaClick) {
        onGachaClick(count);
    }
}

void UIStoreViewGachaSlot::OnChanceBtnClick() {
    if (onChanceBtnClick) {
        onChanceBtnClick();
    }
}

void UIStoreViewGachaSlot::OnRewardBtnClick() {
    if (onRewardPopupBtnClick) {
        // The card passes itself, so that the owner can read CurType from it.
        onRewardPopupBtnClick(*this);
    }
}

}  // namespace ember

/*
 * Lets the player choose a number of soul stone draws for one soldier, pays for them and hands the
 * stones to UISummonPopup. The buttons and the slider both change curCount, which is then clamped
 * to what the held currency can pay, and the texts follow from it. SetUI must come first, because
 * the price depends on curSoldierId. OnConfirmBtnClick makes the draw, then refreshes or leaves
 * this popup before it opens the results.
 */
#include "screens/summon/UIGachaSoulStoneConfirmPopup.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/soldiers/SoldierRules.h"
#include "player/rules/soldiers/SoulStoneRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "screens/hud/PopupStatusBar.h"
#include "screens/store/PurchaseCount.h"
#include "screens/summon/UISummonPopup.h"
#include "tables/GameVariables.h"
#include "tables/types/ContentsLockType.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/Icons.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId COUNT_TEXT{11765};
constexpr TextId ALL_STONES_HELD_TEXT{10488};
constexpr int64_t COST_ID = GameVariables::GachaSoulStoneCostId;

UserInfoManager& Player() {
    return UserInfoManager::Instance();
}

}  // namespace

REGISTER_COMPONENT(UIGachaSoulStoneConfirmPopup);

void UIGachaSoulStoneConfirmPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("CostImage", CostImage);
    b("CostText", CostText);
    b("CountObj", CountObj);
    b("CountSlider", CountSlider);
    b("CountText", CountText);
    b("ConfirmBtn", ConfirmBtn);
    b("LimitedGachaCount", LimitedGachaCount);
    b.Handler("OnCountBtnClick", &UIGachaSoulStoneConfirmPopup::OnCountBtnClick);
    b.Handler("OnSliderGaugeChange", &UIGachaSoulStoneConfirmPopup::OnSliderGaugeChange);
    b.Handler("OnConfirmBtnClick", &UIGachaSoulStoneConfirmPopup::OnConfirmBtnClick);
}

// The soldier is stored before the clamp, since the clamp asks for the maximum and the maximum is
// worked out from this soldier's price.
void UIGachaSoulStoneConfirmPopup::SetUI(int64_t soldierId) {
    curCount = 0;
    curSoldierId = soldierId;
    ClampCount();
    RefreshUI();
}

void UIGachaSoulStoneConfirmPopup::ShowCostBar() {
    PopupStatusBar::Show(*this, {COST_ID});
}

void UIGachaSoulStoneConfirmPopup::OnMinimize() {
    PopupStatusBar::Hide(*this);
}

void UIGachaSoulStoneConfirmPopup::OnClose() {
    PopupStatusBar::Hide(*this);
}

// The held currency divided by the price of one draw, rounded down: 100 held at a price of 30
// gives 3. A price of zero or less gives 0, which also keeps the division from a zero divisor.
int UIGachaSoulStoneConfirmPopup::GetMaxGachaCount() const {
    const Decimal once = SoulStoneRules::GetGachaSoulStoneCostValueOnce(curSoldierId);
    if (once <= 0) {
        return 0;
    }
    const Decimal affordable = Truncate(Player().Items().GetItemCount(COST_ID) / once);
    // The cap is applied while the value is still a Decimal, so a huge holding is cut to 1000
    // before it is turned into an int.
    return std::min(affordable, Decimal(MAX_GACHA_COUNT)).ToInt();
}

Decimal UIGachaSoulStoneConfirmPopup::GetTotalPrice() const {
    return SoulStoneRules::GetGachaSoulStoneCostValueOnce(curSoldierId) * curCount;
}

void UIGachaSoulStoneConfirmPopup::ClampCount() {
    curCount = PurchaseCount::Clamp(curCount, GetMaxGachaCount());
}

// The currency may have dropped since the count was chosen, so the count is clamped again before
// the price and the slider are drawn from it.
void UIGachaSoulStoneConfirmPopup::Redraw() {
    ClampCount();
    RefreshUI();
}

void UIGachaSoulStoneConfirmPopup::RefreshUI() {
    CommonUI::SetCostImage(CostImage, COST_ID);
    UpdateCountUI();
    UpdateCountSliderUI();
}

void UIGachaSoulStoneConfirmPopup::UpdateCountUI() {
    CountText->SetText(
        Localization::Dev(COUNT_TEXT, ToString(curCount, "n0"), ToString(GetMaxGachaCount(), "n0")));
    CommonUI::SetCostText(CostText, GetTotalPrice());
    // The reason for a refusal is not needed here, as only the button's state depends on the
    // answer. OnConfirmBtnClick checks again and tells the player why.
    CanGachaSoulStoneErrorType error{};
    const bool canDraw = Player().SoulStones().CanGachaSoulStone(curSoldierId, curCount, error) &&
                         !Player().Soldiers().HasAllSoulstone(curSoldierId);
    ConfirmBtn->DoClick(canDraw);
}

// Set without notifying, so that moving the slider from code does not come back through
// OnSliderGaugeChange and alter the count a second time.
void UIGachaSoulStoneConfirmPopup::UpdateCountSliderUI() {
    CountSlider->SetValueWithoutNotify(PurchaseCount::SliderValue(curCount, GetMaxGachaCount()));
}

void UIGachaSoulStoneConfirmPopup::OnCountBtnClick(int step) {
    curCount = PurchaseCount::Step(curCount, step, GetMaxGachaCount());
    ClampCount();
    UpdateCountUI();
    UpdateCountSliderUI();
}

// The slider is not written back here, unlike after a button step, so its handle stays where the
// player has dragged it while the count moves in whole draws.
void UIGachaSoulStoneConfirmPopup::OnSliderGaugeChange() {
    curCount = PurchaseCount::FromSlider(CountSlider->Value(), GetMaxGachaCount());
    ClampCount();
    UpdateCountUI();
}

void UIGachaSoulStoneConfirmPopup::OnConfirmBtnClick() {
    if (Player().Contents().IsLockedContents(ContentsLockType::SOLDIER, true)) {
        return;
    }
    if (Player().Soldiers().HasAllSoulstone(curSoldierId)) {
        UINoticeManager::ShowDefaultNotice(ALL_STONES_HELD_TEXT);
        return;
    }

    // Filled by GachaSoulStone with a count for each stone id. Three draws of one stone and one of
    // another make two results, with counts 3 and 1.
    OrderedMap<int64_t, int> drawn;
    CanGachaSoulStoneErrorType error{};
    int64_t costId = 0;
    if (!Player().SoulStones().GachaSoulStone(curSoldierId, curCount, drawn, error, costId)) {
        Player().SoulStones().ShowGachaSoulstoneErrorNotice(error);
        return;
    }

    // Asked for a single draw after the payment: if one more is possible the popup stays, with the
    // count fitted to what is left, and otherwise it goes back.
    CanGachaSoulStoneErrorType nextError{};
    if (Player().SoulStones().CanGachaSoulStone(curSoldierId, 1, nextError)) {
        ClampCount();
        RefreshUI();
    } else {
        OnBackBtnClick();
    }

    std::vector<SummonData> results;
    for (const auto& [stoneId, count] : drawn) {
        results.emplace_back(SummonItemType::SOUL_STONE, stoneId, count, 0);
    }
    // Battle power is updated when the results are closed. The callback captures nothing of this
    // popup, which may already have been left by then.
    const auto onClose = [] { UserInfoManager::Instance().TotalStats().UpdateUserBattlePower(true); };
    if (Ref<UISummonPopup> popup = PushPanel<UISummonPopup>({}, {.onClose = onClose})) {
        popup->SetUI(SummonType::SOUL_STONE, costId, std::move(results));
    }
}

}  // namespace ember

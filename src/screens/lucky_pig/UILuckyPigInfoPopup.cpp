/*
 * Lists the prizes of one pig level with their chances. SetUI fills two parallel lists, amounts
 * and rates, and refreshes the reused scroll view, which has OnUpdateSlot fill a row from the same
 * index of both. Init comes before that, because it ties the view to the callback and to the
 * amounts.
 */
#include "screens/lucky_pig/UILuckyPigInfoPopup.h"

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/models/lucky_pig/LuckyPig.h"
#include "screens/items/UIItemSlot.h"
#include "screens/lucky_pig/LuckyPigPrizes.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/EventRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "ui/lists/UIReuseScrollView.h"

namespace ember {
namespace {

constexpr TextId HEADER_TEXT{22162};
constexpr TextId PRIZE_NAME_TEXT{22164};
constexpr const char* AMOUNT_FORMAT = "{0:N0}";
constexpr const char* PERCENT_FORMAT = "{0:F5}%";
// The table's rates are fractions of one: 0.0125 becomes 1.25 and reads 1.25000%.
constexpr float PERCENT = 100;

}  // namespace

REGISTER_COMPONENT(ViewLuckyPigInfoSlot);
REGISTER_COMPONENT(UILuckyPigInfoPopup);

void ViewLuckyPigInfoSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("itemSlot", itemSlot);
    b("itemNameText", itemNameText);
    b("percentText", percentText);
}

ViewLuckyPigInfoSlot& ViewLuckyPigInfoSlot::SetItemNameText(std::string_view text) {
    itemNameText->SetText(text);
    return *this;
}

ViewLuckyPigInfoSlot& ViewLuckyPigInfoSlot::SetItemSlot(const std::string& sprite, int count) {
    LuckyPigPrizes::ShowGem(*itemSlot, count, sprite);
    return *this;
}

ViewLuckyPigInfoSlot& ViewLuckyPigInfoSlot::SetPercentText(std::string_view text) {
    percentText->SetText(text);
    return *this;
}

void UILuckyPigInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_headerText", _headerText);
    b("_closeBtn", _closeBtn);
    b("_uIReuseScrollView", _uIReuseScrollView);
}

void UILuckyPigInfoPopup::Init() {
    if (initFlag) {
        return;
    }
    initFlag = true;
    _closeBtn->SetOnClick(this, &UILuckyPigInfoPopup::OnBackBtnClick);
    // The amounts go in as a member pointer, not as a copy, so SetUI can replace the list later
    // without another Init.
    _uIReuseScrollView->Init<ViewLuckyPigInfoSlot>(this, &UILuckyPigInfoPopup::OnUpdateSlot,
                                                   &UILuckyPigInfoPopup::RewardRedgemAmount);
}

void UILuckyPigInfoPopup::SetUI(int level) {
    Init();
    pigLevel = level;
    LuckyPigPrizes::Prizes prizes;
    const auto& levels = SharedData().luckyPigData;
    // A level outside the table leaves both lists empty, while the header still names it.
    if (pigLevel >= 0 && pigLevel < static_cast<int>(levels.size())) {
        prizes = LuckyPigPrizes::Of(levels[pigLevel]);
    }
    RewardRedgemRate = std::move(prizes.rates);
    RewardRedgemAmount = std::move(prizes.amounts);
    // Both lists are in place before the refresh, since OnUpdateSlot reads each at the index it is
    // given.
    _uIReuseScrollView->Refresh(true);
    // Levels count from 0 in the table and from 1 on the screen.
    _headerText->SetText(Localization::Dev(HEADER_TEXT, pigLevel + 1));
}

void UILuckyPigInfoPopup::OnUpdateSlot(int index, ViewLuckyPigInfoSlot& slot) {
    const auto i = static_cast<size_t>(index);
    const int amount = RewardRedgemAmount[i];
    // The picture goes by the place among the winnable prizes, as in the main popup, so a prize
    // looks the same in both.
    slot.SetItemNameText(Localization::Dev(PRIZE_NAME_TEXT, Format(AMOUNT_FORMAT, amount)))
        .SetItemSlot(Player::LuckyPig::GetRedGemResNamebyIdx(index), amount)
        .SetPercentText(Format(PERCENT_FORMAT, RewardRedgemRate[i] * PERCENT));
}

}  // namespace ember

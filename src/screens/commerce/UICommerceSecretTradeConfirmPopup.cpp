/*
 * Explains why a private purchase is refused and counts down to the next reset. SetUI and later
 * redraws meet in Redraw, which reads the VIP level and the counters shared through Commerce and
 * picks one of three outcomes: a VIP offer, a used-up notice with a countdown, or closing. The
 * countdown's end and the return from another panel request fresh counters instead of changing the
 * texts themselves. Two static helpers read the VIP tables to judge whether the next level is
 * worth offering.
 */
#include "screens/commerce/UICommerceSecretTradeConfirmPopup.h"

#include <cmath>

#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/async/Wait.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/models/commerce/Commerce.h"
#include "player/models/vip/Vip.h"
#include "player/ports/StoreScreens.h"
#include "screens/commerce/CommerceGoods.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/VipRows.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId VIP_TOO_LOW_TEXT{22188};
constexpr TextId MORE_WITH_VIP_TEXT{22189};
constexpr TextId USED_UP_TEXT{22190};
constexpr float TICK_SECONDS = 1;

using Player::Commerce;

}  // namespace

REGISTER_COMPONENT(UICommerceSecretTradeConfirmPopup);

void UICommerceSecretTradeConfirmPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("descText1", descText1);
    b("descText2", descText2);
    b("goVipPurchaseBtn", goVipPurchaseBtn);
    b("confirmBtn", confirmBtn);
    b("closeBtn", closeBtn);
}

void UICommerceSecretTradeConfirmPopup::SetUI() {
    // Handlers are attached on the first call alone, as initFlag stays set; later calls just
    // redraw.
    if (!initFlag) {
        initFlag = true;
        goVipPurchaseBtn->ReplaceOnClick(this, [] { OpenVipPurchasePopup(); });
        confirmBtn->ReplaceOnClick(this, [this] { OnBackBtnClick(); });
        closeBtn->ReplaceOnClick(this, [this] { OnBackBtnClick(); });
    }
    Redraw();
}

void UICommerceSecretTradeConfirmPopup::Redraw() {
    // The four parts start hidden, so an outcome below turns on just what it needs and nothing is
    // left from the previous state.
    descText1->GetNode().SetActive(false);
    descText2->GetNode().SetActive(false);
    goVipPurchaseBtn->GetNode().SetActive(false);
    confirmBtn->GetNode().SetActive(false);

    const int level = Player::Vip::Level();
    if (level < SECRET_BUY_VIP_LEVEL) {
        descText1->SetText(Localization::Dev(VIP_TOO_LOW_TEXT));
        descText1->GetNode().SetActive(true);
        goVipPurchaseBtn->GetNode().SetActive(true);
        return;
    }
    const bool up = SecreteBuyUpLevel(level);
    // Reaching the limit counts as used up: with a limit of 3, a count of 2 closes the popup and a
    // count of 3 keeps it open.
    const bool usedUp = *Commerce::secretBuyCount >= *Commerce::secretBuyCountLimit;
    if (!usedUp) {
        // A redraw can come while another panel lies on top; the pop is skipped then, so the stack
        // keeps that panel.
        if (UIPanelStackManager::Instance().GetLastPanel() == this) {
            PopPanel();
        }
        return;
    }
    descText1->SetText(Localization::Dev(up ? MORE_WITH_VIP_TEXT : USED_UP_TEXT));
    descText1->GetNode().SetActive(true);
    descText2->GetNode().SetActive(true);
    goVipPurchaseBtn->GetNode().SetActive(up);
    confirmBtn->GetNode().SetActive(!up);
    RestartRoutine(_leftTimeCor,
                   IeUpdateTimeText(CommerceGoods::TimeLeftUntil(*Commerce::nextSecretBuyResetTime)));
}

Routine UICommerceSecretTradeConfirmPopup::IeUpdateTimeText(TimeSpan timeLeft) {
    // The end is fixed once and the rest is measured against the server clock on each pass, so
    // waits that run long do not add up to a wrong countdown.
    const DateTime end = TimeManager::ServerTimeKstNow() + timeLeft;
    // Only a reset seen to pass asks again: a time already past would ask with every answer.
    const bool resetIsAhead = timeLeft.Ticks() > 0;
    while (true) {
        const TimeSpan left = end - TimeManager::ServerTimeKstNow();
        if (left.Ticks() <= 0) {
            descText2->SetText(CommerceGoods::ResetText(TimeSpan()));
            if (resetIsAhead) {
                // The day's purchases are back on the server; its counters redraw the popup.
                (void)Commerce::AsyncUpdateSecretBuyInfo();
            }
            co_return;
        }
        descText2->SetText(CommerceGoods::ResetText(left));
        co_await WaitSecondsRealtime(TICK_SECONDS);
    }
}

/// A VIP bought over this popup may have granted purchases; the answer redraws it.
void UICommerceSecretTradeConfirmPopup::OnMaximize() {
    (void)Commerce::AsyncUpdateSecretBuyInfo();
}

int UICommerceSecretTradeConfirmPopup::GetSecretBuyCnt(const vantel::VipData& vipData) {
    int count = 0;
    for (const int buffId : vipData.buffIds) {
        for (const vantel::VipBuffData& buff : SharedData().vipBuffData) {
            if (buff.id == buffId && buff.buffType == vantel::BuffType::EXCHANGE_SECRET_BUY_COUNT_DAILY_UP &&
                !buff.buffValues.empty()) {
                // Each value is cut to a whole number before it is added: 1.5 and 1.5 make 2, not
                // 3.
                count += static_cast<int>(std::trunc(buff.buffValues.front()));
            }
        }
    }
    return count;
}

bool UICommerceSecretTradeConfirmPopup::SecreteBuyUpLevel(int level) {
    const auto& levels = SharedData().vipData;
    for (size_t index = 0; index < levels.size(); ++index) {
        if (levels[index].level != level) {
            continue;
        }
        // Next means the following row of the table, not level plus one. Daily counts of 2 then 3
        // give true, 3 then 3 false; the size test keeps the last row from reading past the end.
        return index + 1 < levels.size() &&
               GetSecretBuyCnt(levels[index]) < GetSecretBuyCnt(levels[index + 1]);
    }
    return false;
}

}  // namespace ember

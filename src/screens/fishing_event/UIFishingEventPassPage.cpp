/*
 * Shows the pass's reward list, the bonus rewards and the purchase of the expert and master
 * passes. RefreshUI is the centre: it runs Init, redraws the list in place, then the bonus part
 * and the purchase buttons, and last the panel's red dots. Purchases, the bonus claim and the
 * slots all receive it as their callback, so the page is drawn again from the FishingEvent model
 * when they call it. RefreshContent adds a jump to the last level reached, which DrawState leaves
 * out to keep the list's place.
 */
#include "screens/fishing_event/UIFishingEventPassPage.h"

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/async/Callback.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/models/fishing_event/FishingEvent.h"
#include "screens/fishing_event/UIFishingEventPanel.h"
#include "screens/fishing_event/ViewFishingEventPassSlot.h"
#include "screens/widgets/CountGauge.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/shared/FishingEventRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/Icons.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"

namespace ember {
namespace {

using Player::FishingEvent;
using PassType = FishingEvent::PassType;

constexpr TextId BONUS_DESC_TEXT{31985};
/// Our lists place the entry at a fraction of the list at their top, so without a level reached the first
/// shows.
constexpr float TOP_POSITION = 0.0f;
constexpr const char* AMOUNT_FORMAT = "{0:N0}";

const vantel::FishingEventConstData& Constants() {
    return *vantel::VantelStaticData::Get().Shared().fishingEventConstData;
}

const vantel::Table<vantel::FishingEventPassData>& PassRows() {
    return vantel::VantelStaticData::Get().Shared().fishingEventPassData;
}

}  // namespace

REGISTER_COMPONENT(UIFishingEventPassPage);

void UIFishingEventPassPage::Bind(Bindings& b) {
    UIFishingEventPage::Bind(b);
    b("reuseScrollView", reuseScrollView);
    b("masterPassCostBtn", masterPassCostBtn);
    b("masterPassCostIcon", masterPassCostIcon);
    b("masterPassCostText", masterPassCostText);
    b("masterPasslabel", masterPasslabel);
    b("expertPassCostBtn", expertPassCostBtn);
    b("expertPassCostIcon", expertPassCostIcon);
    b("expertPassCostText", expertPassCostText);
    b("expertPasslabel", expertPasslabel);
    b("textBonusRewardCount", textBonusRewardCount);
    b("textBonusRewardLure", textBonusRewardLure);
    b("bonusRewardDescText", bonusRewardDescText);
    b("bonusGauge", bonusGauge);
    b("canReceiveRect", canReceiveRect);
    b("canReceiveCntText", canReceiveCntText);
    b("receiveBtn", receiveBtn);
}

void UIFishingEventPassPage::Init() {
    if (initFlag) {
        return;
    }
    // Prices, the bonus description and the purchase handlers depend on the constants alone, so
    // setting them once is enough. What changes with the player is drawn by RefreshBonus and
    // RefreshPurchase on each refresh.
    initFlag = true;
    reuseScrollView->Init<ViewFishingEventPassSlot>(this, &UIFishingEventPassPage::OnUpdateItem,
                                                    &UIFishingEventPassPage::OnGetItemCount);
    const vantel::FishingEventConstData& constants = Constants();
    CommonUI::SetCostImage(expertPassCostIcon, constants.expertPassCostKey);
    CommonUI::SetCostText(expertPassCostText, Decimal(constants.expertPassCostAmount));
    CommonUI::SetCostImage(masterPassCostIcon, constants.masterPassCostKey);
    CommonUI::SetCostText(masterPassCostText, Decimal(constants.masterPassCostAmount));
    bonusRewardDescText->SetText(Localization::Dev(BONUS_DESC_TEXT, constants.lurePerBonusPassReward,
                                                   constants.maxBonusPassRewardCnt));
    masterPassCostBtn->SetOnClick(this, [this] {
        FishingEvent::PurchasePass(PassType::Master, Callback(this, &UIFishingEventPassPage::RefreshUI));
    });
    expertPassCostBtn->SetOnClick(this, [this] {
        FishingEvent::PurchasePass(PassType::Expert, Callback(this, &UIFishingEventPassPage::RefreshUI));
    });
}

void UIFishingEventPassPage::RefreshContent() {
    RefreshUI();
    // RefreshUI has redrawn the list where it stood; this second refresh resets its position, and
    // MoveTo then goes to the level reached. The move has to come last, or the reset would undo
    // it.
    reuseScrollView->Refresh(true);
    reuseScrollView->MoveTo(LastReachedPosition());
}

float UIFishingEventPassPage::LastReachedPosition() const {
    const vantel::Table<vantel::FishingEventPassData>& rows = PassRows();
    float position = TOP_POSITION;
    // The scan runs to the end, so the last row whose value is reached wins. With values 10, 20,
    // 30 and 40 and 25 lures used, the last match is i = 1, which gives 1 / 4 = 0.25. An empty
    // table never enters the loop, so nothing is divided by its size of 0.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[static_cast<int64_t>(i)].missionValue <= FishingEvent::LureUsedCnt()) {
            position = static_cast<float>(i) / static_cast<float>(rows.size());
        }
    }
    return position;
}

void UIFishingEventPassPage::DrawState() {
    RefreshUI();
}

void UIFishingEventPassPage::RefreshUI() {
    // Has to come before the refresh, since the list gets its item callbacks there; later calls
    // return at once.
    Init();
    reuseScrollView->Refresh(false);
    RefreshBonus();
    RefreshPurchase();
    if (const Ref<UIFishingEventPanel> panel = Panel()) {
        panel->RefreshRedDotState();
    }
}

void UIFishingEventPassPage::RefreshBonus() {
    const vantel::FishingEventConstData& constants = Constants();
    textBonusRewardCount->SetText(
        CountGauge::Pair(FishingEvent::BonusRewardCount(), constants.maxBonusPassRewardCnt));
    textBonusRewardLure->SetText(
        CountGauge::Pair(FishingEvent::BonusProgressAmount(), constants.lurePerBonusPassReward));
    // Progress 3 of 12 fills 0.25; without the casts the integer division would give 0. A constant
    // of 0 leaves the gauge empty instead of dividing by it.
    const float fill = constants.lurePerBonusPassReward > 0
                           ? static_cast<float>(FishingEvent::BonusProgressAmount()) /
                                 static_cast<float>(constants.lurePerBonusPassReward)
                           : 0.0f;
    bonusGauge->SetFillAmount(fill);
    const int ready = FishingEvent::CanReceivedBonusRewardCount();
    // The counter and the button below take the same condition, so they change together: with
    // nothing ready the counter is hidden and the button gets false.
    canReceiveRect->SetActive(ready > 0);
    canReceiveCntText->SetText(Format(AMOUNT_FORMAT, ready));
    receiveBtn->DoClick(ready > 0);
    receiveBtn->TargetButton()->SetOnClick(this, [this] { Task<> receive = ReceiveBonus(); });
}

Task<> UIFishingEventPassPage::ReceiveBonus() {
    // Lives in the coroutine until the claim's await is over, so input stays locked for that whole
    // time and is freed on any way out.
    const InputLock lock(true);
    co_await FishingEvent::GetPassReward(Callback(this, &UIFishingEventPassPage::RefreshUI));
}

// For each pass either the price button or the owned label shows, never both. The two passes are
// judged apart: owning the master pass does not hide the expert pass's price.
void UIFishingEventPassPage::RefreshPurchase() {
    const bool ownsExpert = FishingEvent::PurchasedExpertPass();
    const bool ownsMaster = FishingEvent::PurchasedMasterPass();
    expertPassCostBtn->GetNode().SetActive(!ownsExpert);
    expertPasslabel->SetActive(ownsExpert);
    masterPassCostBtn->GetNode().SetActive(!ownsMaster);
    masterPasslabel->SetActive(ownsMaster);
}

void UIFishingEventPassPage::OnUpdateItem(int index, ViewFishingEventPassSlot& slot) {
    // The slot gets the whole page's refresh, not just its own, because the bonus part and the red
    // dots have to follow too.
    slot.SetUI(index, Callback(this, &UIFishingEventPassPage::RefreshUI));
}

int UIFishingEventPassPage::OnGetItemCount() const {
    // Counts the same rows that LastReachedPosition divides by, so its fraction fits the list;
    // filtering the entries here would shift the place it jumps to.
    return static_cast<int>(PassRows().size());
}

}  // namespace ember

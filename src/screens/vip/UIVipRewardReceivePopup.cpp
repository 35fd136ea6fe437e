/*
 * Fills the popup for the VIP level held once the status has been fetched, and keeps its claim
 * button and next-level guide in step with the state. OnOpen starts Init, which caches the reward
 * and buff rows that the scroll lists then read by index. Redraw and OnNextDay take a present
 * CachedDailyRewardDtos as the sign that Init has got that far, and OnClose resets it. A claim
 * goes through Vip, then marks the reward as taken, repaints the button and tells the event
 * manager and the season pass.
 */
#include "screens/vip/UIVipRewardReceivePopup.h"

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/season_pass/SeasonPass.h"
#include "player/models/vip/Vip.h"
#include "player/rules/character/CharacterRules.h"
#include "screens/mail/UIMailInfoPopup.h"
#include "screens/vip/UIBuffSlot.h"
#include "screens/vip/UIVipDailyRewardSlot.h"
#include "screens/vip/UIVipPurchasePopup.h"
#include "tables/mail/MailBundles.h"
#include "tables/rows/ItemRows.h"
#include "tables/shared/VipRows.h"
#include "tables/wording/AmountTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/events/UIEventManager.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

namespace Vip = Player::Vip;
using vantel::MailBundleDto;
using vantel::VipData;

constexpr TextId CLAIM_TEXT{8559};
constexpr TextId CLAIMED_TEXT{14041};
constexpr TextId NOTHING_TO_CLAIM_TEXT{12086};
constexpr TextId SENT_TO_MAILBOX_TEXT{12219};
constexpr TextId NEXT_VIP_GUIDE_TEXT{14008};
constexpr TextId REFUSED_TEXT{11375};

}  // namespace

REGISTER_COMPONENT(UIVipRewardReceivePopup);

void UIVipRewardReceivePopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_imageCurrentVipIcon", _imageCurrentVipIcon);
    b("_imageNextVipIcon", _imageNextVipIcon);
    b("_textTitle", _textTitle);
    b("_textNextVipGuide", _textNextVipGuide);
    b("_scrollViewDailyReward", _scrollViewDailyReward);
    b("_scrollViewFixedBuff", _scrollViewFixedBuff);
    b("_buttonClose", _buttonClose);
    b("_buttonReceiveReward", _buttonReceiveReward);
    b("_reddotReceiveReward", _reddotReceiveReward);
    b("_buttonPurchaseNextVip", _buttonPurchaseNextVip);
    b("_buttonMailBtn", _buttonMailBtn);
    b("_goNextVipGuide", _goNextVipGuide);
}

void UIVipRewardReceivePopup::OnOpen() {
    Initialize();
}

void UIVipRewardReceivePopup::Initialize() {
    // Nothing waits for the task here, so OnOpen can return before the popup is filled.
    Task<> init = Init();
}

void UIVipRewardReceivePopup::OnClose() {
    // Back to the state before loading, so that Redraw and OnNextDay pass over a closed popup
    // until Init has filled it again.
    CachedDailyRewardDtos.reset();
    CachedVipBuffData.clear();
    _scrollViewDailyReward->ResetPosition();
    _scrollViewFixedBuff->ResetPosition();
}

Task<> UIVipRewardReceivePopup::Init() {
    if (!_hasInitOnce) {
        // The flag is set before the first wait and stays set after a closing, so a reopening does
        // not attach the handlers or the next-day action a second time.
        _hasInitOnce = true;
        _buttonClose->SetOnClick(this, &UIVipRewardReceivePopup::OnClickClose);
        _buttonReceiveReward->TargetButton()->SetOnClick(this,
                                                         &UIVipRewardReceivePopup::OnClickReceiveReward);
        _buttonPurchaseNextVip->SetOnClick(this, &UIVipRewardReceivePopup::OnClickNextVipGuide);
        _buttonMailBtn->SetOnClick(this, &UIVipRewardReceivePopup::OnClickMailBtn);
        TimeManager::Instance().AddActionForNextDay(DayOffsetType::DAY, this,
                                                    &UIVipRewardReceivePopup::OnNextDay);
    }
    // Awaited before the row is looked up, so that the title, rewards and buffs are those of the
    // level in the fetched status.
    co_await Vip::AsyncGetVipStatus();
    const VipData* row = Vip::GetVipData();
    if (!row) {
        // With no row for the level, a fresh opening ends here with its caches empty, and Redraw
        // then leaves the popup alone.
        co_return;
    }
    // Both caches are filled before the lists are set up below, because the lists' count and row
    // callbacks read them.
    CachedDailyRewardDtos = GameExtensions::GetMailBundleDtoArrayById(row->dailyRewardMailBundleIds);
    CachedVipBuffData = Vip::BuffRowsOf(*row);
    _textTitle->SetText(Localization::Dev(row->titleLmk));
    ResourceManager::SetSprite(_imageCurrentVipIcon, ResourceType::ATLAS_VIP, Vip::GetVipSprite());
    RefreshReceiveRewardUI();

    _scrollViewDailyReward->Init<UIVipDailyRewardSlot>(this, &UIVipRewardReceivePopup::OnUpdateDailyReward,
                                                       &UIVipRewardReceivePopup::OnGetDailyRewardCount);
    _scrollViewDailyReward->Refresh(true);
    _scrollViewFixedBuff->Init<UIBuffSlot>(this, &UIVipRewardReceivePopup::OnUpdateFixedBuff,
                                           &UIVipRewardReceivePopup::OnGetFixedBuffCount);
    _scrollViewFixedBuff->Refresh(true);
    RefreshNextVipGuide();
}

void UIVipRewardReceivePopup::Redraw() {
    // Until the rewards are cached there is nothing to redraw, and Init draws both parts itself
    // when it gets there. A list that is present but holds no rewards still passes.
    if (CachedDailyRewardDtos) {
        RefreshReceiveRewardUI();
        RefreshNextVipGuide();
    }
}

// The answer is a change of the state, which redraws what it shows.
void UIVipRewardReceivePopup::OnNextDay() {
    // The action stays registered after a closing, hence the check: a closed popup asks nothing,
    // and its next opening fetches the status anyway.
    if (CachedDailyRewardDtos && ActiveInHierarchy()) {
        Task<> status = Vip::AsyncGetVipStatus();
    }
}

void UIVipRewardReceivePopup::RefreshNextVipGuide() {
    const VipData* next = Vip::HasNextVip() ? Vip::GetVipDataByLevel(Vip::NextClampedLevel()) : nullptr;
    const int userLevel = UserInfoManager::Instance().Character().GetUserLevel();
    // The guide is hidden at the last level and below the next level's minLevel. With minLevel 10,
    // a user level of 9 hides it and 10 shows it.
    if (!next || userLevel < next->minLevel) {
        _goNextVipGuide->SetActive(false);
        return;
    }
    _textNextVipGuide->SetText(Localization::Dev(NEXT_VIP_GUIDE_TEXT, Localization::Dev(next->titleLmk)));
    ResourceManager::SetSprite(_imageNextVipIcon, ResourceType::ATLAS_VIP,
                               Vip::GetVipSpriteByLevel(Vip::NextClampedLevel()));
    // Switched on last, once the text and the emblem belong to the next level.
    _goNextVipGuide->SetActive(true);
}

void UIVipRewardReceivePopup::RefreshReceiveRewardUI() {
    // One reading of the state drives the button, the red dot and the caption, so the three agree.
    const bool waiting = Vip::CanReceiveDailyReward();
    _buttonReceiveReward->DoClick(waiting);
    _reddotReceiveReward->Show(waiting);
    _buttonReceiveReward->SetBtnText(waiting ? CLAIM_TEXT : CLAIMED_TEXT);
}

void UIVipRewardReceivePopup::OnUpdateDailyReward(int index, UIVipDailyRewardSlot& row) {
    const MailBundleDto* reward = VipRewardRows::At(CachedDailyRewardDtos, index);
    if (!reward) {
        return;
    }
    if (const ItemInfoData* item = VipRewardRows::ShowItem(row, *reward)) {
        row.SetTextItemName(Localization::Dev(item->Name))
            .SetTextItemAmount(CommonUI::GetCountText(Decimal(reward->itemCount)));
    }
}

void UIVipRewardReceivePopup::OnUpdateFixedBuff(int index, UIBuffSlot& row) {
    // The size is cast to int so that the comparison is signed. An index outside the list leaves
    // the row untouched.
    if (index >= 0 && index < static_cast<int>(CachedVipBuffData.size())) {
        row.SetUI(CachedVipBuffData[index]->id);
    }
}

int UIVipRewardReceivePopup::OnGetDailyRewardCount() const {
    return VipRewardRows::CountOf(CachedDailyRewardDtos);
}

int UIVipRewardReceivePopup::OnGetFixedBuffCount() const {
    return static_cast<int>(CachedVipBuffData.size());
}

void UIVipRewardReceivePopup::OnClickReceiveReward() {
    // Asked again at the tap, because the state may have changed since the button was painted.
    if (!Vip::CanReceiveDailyReward()) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_CLAIM_TEXT);
        return;
    }
    Task<> receive = AsyncReceiveReward();
}

Task<> UIVipRewardReceivePopup::AsyncReceiveReward() {
    if (!co_await Vip::AsyncReceiveDailyReward()) {
        // The reward stays waiting, so the player can claim it again.
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        co_return;
    }
    UINoticeManager::ShowDefaultNotice(SENT_TO_MAILBOX_TEXT);
    // The state has to change before the repaint: RefreshReceiveRewardUI reads it back through
    // CanReceiveDailyReward, and in the other order it would paint the claim caption again.
    Vip::SetCanReceiveDailyReward(false);
    RefreshReceiveRewardUI();
    // Announced after the state has changed, so a listener that asks Vip finds the reward already
    // taken.
    UIEventManager::Call(UIEventType::ON_RECEIVE_VIP_REWARD);
    Player::SeasonPass::OnChangeSeasonPass();
}

void UIVipRewardReceivePopup::OnClickNextVipGuide() {
    // Checked at the tap as well as in RefreshNextVipGuide, so that the purchase popup is not
    // pushed when no level follows.
    if (Vip::HasNextVip()) {
        PushPanel<UIVipPurchasePopup>();
    }
}

void UIVipRewardReceivePopup::OnClickMailBtn() {
    PushPanel<UIMailInfoPopup>();
}

void UIVipRewardReceivePopup::OnClickClose() {
    PopPanel();
}

}  // namespace ember

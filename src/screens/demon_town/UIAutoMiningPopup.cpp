/*
 * Offers one mining run over all pickaxes held and picks how it is paid for: unlimited first, then
 * free, then by advert. `RefreshUI` derives the free and advert flags from the last mine answer,
 * and the click handler goes by those flags, so a redraw has to precede a click; `Open` sees to
 * that. The run itself sends the request, closes the popup, books the rewards and opens the
 * result. The caller's callback comes last, after the local counts have changed.
 */
#include "screens/demon_town/UIAutoMiningPopup.h"

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/demon_town/DemonTown.h"
#include "player/models/demon_town/DemonTownCaches.h"
#include "player/models/demon_town/Mine.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/widgets/CountGauge.h"
#include "services/ads/AdsManager.h"
#include "tables/GameVariables.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

REGISTER_COMPONENT(UIAutoMiningPopup);

namespace {

constexpr TextId NO_PICKAXE_TEXT{21032};
constexpr TextId NO_RUN_LEFT_TEXT{20991};
constexpr TextId RESULT_TITLE_TEXT{21035};
constexpr TextId RESULT_TEXT{21036};
constexpr TextId RUN_REFUSED_TEXT{11375};
constexpr int PICKAXE = GameVariables::PickaxItemId;
constexpr int FREE_RUN = 0;
constexpr int AD_RUN = 1;
constexpr float RESULT_DELAY_SECONDS = 0.1f;
constexpr const char* PICKAXES_FORMAT = "x{0:N0}";

int64_t PickaxesInHand() {
    return UserInfoManager::Instance().Items().GetItemCount(PICKAXE).ToInt64();
}

int DivideAmount() {
    return SharedData().demonTownMineAutoMiningData->divideAmount;
}

/// The counts of the last mine answer; all 0 before the first.
struct Runs {
    int freeUsed = 0;
    int freeLimit = 0;
    int adUsed = 0;
    int adLimit = 0;
};

Runs RunsOfToday() {
    const std::optional<Player::MineStatusCache>& status = *Player::Mine::LastMineStatusCache;
    // Without an answer the limits stay 0, and 0 used of 0 is no run left: neither a free nor an
    // advert run is offered until the mine has answered.
    if (!status) {
        return {};
    }
    return {.freeUsed = status->FreeCountAutoMining(),
            .freeLimit = status->FreeLimitCountAutoMining(),
            .adUsed = status->AdCountAutoMining(),
            .adLimit = status->AdLimitCountAutoMining()};
}

}  // namespace

void UIAutoMiningPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_buttonMining", _buttonMining);
    b("_buttonMiningButton", _buttonMiningButton);
    b("_goFreeText", _goFreeText);
    b("_goAdImage", _goAdImage);
    b("_textCount", _textCount);
    b("_buttonClose", _buttonClose);
    b("_textPickaxCount", _textPickaxCount);
    b("_goUnlimited", _goUnlimited);
}

void UIAutoMiningPopup::Open(std::function<void()> callback) {
    _callback = std::move(callback);
    // The handlers are attached on the first opening only, while the callback above is replaced on
    // each one, as the same popup may be opened again for another caller.
    if (!_init) {
        _init = true;
        _buttonClose->SetOnClick(this, &UIAutoMiningPopup::OnBackBtnClick);
        _buttonMiningButton->SetOnClick(this, &UIAutoMiningPopup::OnClickAutoMining);
    }
    RefreshUI();
    PushPanel(*this);
}

void UIAutoMiningPopup::Redraw() {
    RefreshUI();
}

void UIAutoMiningPopup::RefreshUI() {
    const Runs runs = RunsOfToday();
    const bool unlimited = Player::Mine::IsAutoMiningUnlimited();
    // A free run goes before an advert, so the two flags are never both true. With 1 of 2 free
    // runs used the run is free; with 2 of 2 used and 1 of 3 adverts used it is an advert run, and
    // the count below is made from 2 and 3.
    _isFree = runs.freeUsed < runs.freeLimit;
    _isAd = !_isFree && runs.adUsed < runs.adLimit;
    const bool showFree = !unlimited && _isFree;
    _goFreeText->SetActive(showFree);
    _goAdImage->SetActive(!unlimited && _isAd);
    _goUnlimited->SetActive(unlimited);
    if (unlimited) {
        _textCount->SetText("");
    } else if (_isAd) {
        _textCount->SetText(CountGauge::Pair(runs.adLimit - runs.adUsed, runs.adLimit));
    } else {
        // With none left the free pair stands, as its label does.
        _goFreeText->SetActive(true);
        _textCount->SetText(CountGauge::Pair(runs.freeLimit - runs.freeUsed, runs.freeLimit));
    }
    const int64_t held = PickaxesInHand();
    // The same conditions are tested again in `OnClickAutoMining`, which hangs on
    // `_buttonMiningButton` and tells the player which one is not met. A change to one place needs
    // the other.
    _buttonMining->DoClick((unlimited || _isFree || _isAd) && held >= DivideAmount());
    _textPickaxCount->SetText(Format(PICKAXES_FORMAT, held));
}

void UIAutoMiningPopup::OnClickAutoMining() {
    // Counted once at the click: the advert paths below capture this number and send it after the
    // advert. Too few pickaxes are reported before a lack of runs, so no advert is shown for a run
    // that could not start.
    const int64_t held = PickaxesInHand();
    if (held < DivideAmount()) {
        UINoticeManager::ShowDefaultNotice(NO_PICKAXE_TEXT);
        return;
    }
    if (Player::Mine::IsAutoMiningUnlimited() || _isFree) {
        AutoMiningRoutine(FREE_RUN, held);
        return;
    }
    if (!_isAd) {
        UINoticeManager::ShowDefaultNotice(NO_RUN_LEFT_TEXT);
        return;
    }
    AdsManager& ads = AdsManager::Instance();
    // With the ad pass no advert is shown, but the run is still sent as `AD_RUN`.
    if (UserInfoManager::Instance().Buffs().IsAdPassActivated()) {
        ads.IsAdPassActivatedEvent(Callback(this, [this, held] { AutoMiningRoutine(AD_RUN, held); }));
        return;
    }
    ads.ShowAd(Callback(this,
                        [this, held](AdNetworkErrorType error, const std::string& message) {
                            if (error != AdNetworkErrorType::NONE) {
                                UINoticeManager::ShowDefaultNotice(message);
                                return;
                            }
                            AutoMiningRoutine(AD_RUN, held);
                        }),
               /*isForce=*/false, LogAdType::eventDungeon);
}

Task<> UIAutoMiningPopup::AutoMiningRoutine(int type, int64_t pickaxCount) {
    // The lock lives in the coroutine's frame, so input stays blocked across the request and until
    // the callback below has returned.
    const InputLock lock(true);
    const vantel::ResponseGetDemonTownBuildingMine res =
        co_await Player::Mine::AsyncDemonTownAutoMining(type, static_cast<int>(pickaxCount));
    // Closes before the result popup is pushed, so the result is not opened over a popup that is
    // about to go.
    OnBackBtnClick();
    if (res.IsSuccess()) {
        if (Player::ProductionCurrencyChache* pickaxes = Player::Mine::GetPickaxeCache()) {
            pickaxes->UpdateCache(res.pickaxe);
        }
        std::vector<DropItemData> rewards;
        ItemRules& items = UserInfoManager::Instance().Items();
        for (const vantel::AutoMiningRewardDto& reward : res.rewards) {
            rewards.emplace_back(reward.currencyKey, Decimal(reward.obtainAmount));
            items.AddItemCount(reward.currencyKey, Decimal(reward.obtainAmount),
                               LogSourceType::demon_town_mine);
        }
        PushPanel<UIBulkUpgradeResultPopup>()->SetItemUI(rewards, Localization::Dev(RESULT_TITLE_TEXT),
                                                         Localization::Dev(RESULT_TEXT), RESULT_DELAY_SECONDS,
                                                         /*showFx=*/true, /*isNewEvent=*/true);
    } else {
        // The popup has closed all the same, and an ad run's ad was watched for it.
        UINoticeManager::ShowDefaultNotice(RUN_REFUSED_TEXT);
    }
    // Runs a copy, because the callback may open this popup again, and `Open` would then replace
    // `_callback` while it is still being executed. An empty callback is skipped.
    if (const std::function<void()> callback = _callback) {
        callback();
    }
}

void OpenAutoMiningPopup(std::function<void()> onMined) {
    // When the popup cannot be had, nothing opens and `onMined` is not called.
    if (Ref<UIAutoMiningPopup> popup = UIManagedPanel::Get<UIAutoMiningPopup>()) {
        popup->Open(std::move(onMined));
    }
}

}  // namespace ember

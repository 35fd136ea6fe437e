/*
 * Runs the lucky pig's screen from the record that the model holds. Opening the popup or coming
 * back to it asks for a fresh read, which ends in RefreshUI: that either draws the record and
 * restarts the countdown, or hides the body and leaves. Taps check the held record first, and only
 * then ask the server for a coin or a prize. Redraw repeats the drawing alone. The countdown's end
 * leaves by the same call as the close button, and OnClose settles the main screen's icon.
 */
#include "screens/lucky_pig/UILuckyPigPopup.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/texts/LocalizationReader.h"
#include "core/time/TimeManager.h"
#include "engine/animation/Animator.h"
#include "engine/async/RaisedFlag.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/models/lucky_pig/LuckyPig.h"
#include "player/ports/LuckyPigScreens.h"
#include "player/rules/items/ItemRules.h"
#include "screens/common_popups/UICommonPopupManager.h"
#include "screens/items/UIItemSlot.h"
#include "screens/lucky_pig/LuckyPigPrizes.h"
#include "screens/lucky_pig/UILuckyPigInfoPopup.h"
#include "screens/rewards/RewardScreens.h"
#include "screens/rewards/RewardSlots.h"
#include "screens/widgets/CountGauge.h"
#include "session/QXVantelManager.h"
#include "session/lucky_pig/LuckyPigCalls.h"
#include "tables/GameVariables.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/shared/EventRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/StoreItemType.h"
#include "tables/wording/EventTimeLeft.h"
#include "ui/controls/TimeLeftText.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/ports/IconNotices.h"

namespace ember {
namespace {

using Player::LuckyPig;

constexpr TextId EVENT_ENDED_TEXT{9167};
constexpr TextId NO_COIN_TEXT{32104};
constexpr TextId NOTHING_TO_TAKE_TEXT{22256};
constexpr TextId COIN_TAKEN_TEXT{22251};
constexpr TextId REFUSED_TEXT{11375};
constexpr TextId GOAL_TEXT{22159};
constexpr TextId LEVEL_TEXT{22161};
constexpr TextId RESULT_TITLE_TEXT{22192};
constexpr TextId RESULT_TEXT{22258};
constexpr TextId REMAIN_TIME_TEXT{9495};
constexpr TextId HOURS_MINUTES_TEXT{7973};
constexpr const char* AMOUNT_FORMAT = "{0:N0}";
constexpr const char* MACHINE_IDLE_STATE = "LuckyPigMachineIdle";
constexpr const char* COIN_SPRITE = "pig_coin";
constexpr float RESULT_DELAY_SECONDS = 0.1F;
/// A coin slot shows one coin at a time, however many are held.
constexpr int COINS_IN_THE_SLOT = 1;

const std::optional<vantel::ResponseLuckyPigDto>& Record() {
    return LuckyPig::Record();
}

// The number of table rows serves twice: as the total of coins that can be taken, and as the upper
// bound of the record's rewardDataId.
int CoinCount() {
    return static_cast<int>(SharedData().luckyPigData.size());
}

// Coins held and coins spent together are the coins taken so far. With five rows, two held and
// three spent make all of them; two and two do not.
bool AllCoinsTaken(const vantel::ResponseLuckyPigDto& record) {
    return record.leftCoinAmount + record.usedCoinAmount == CoinCount();
}

// DrawRecord indexes the level table with rewardDataId, so this test has to pass before it is
// called, as RefreshUI and Redraw both see to.
bool CanShow(const std::optional<vantel::ResponseLuckyPigDto>& record) {
    return record && record->successCode == 0 && record->rewardDataId >= 0 &&
           record->rewardDataId < CoinCount();
}

/// "Ends in 3h 12m": every hour left, then the minutes, rounded up as every event's time left rounds them.
std::string RemainTimeText(TimeSpan left) {
    const TimeSpan shown = CommonUI::EventTimeLeftInMinutes(left);
    // Days are folded into the hours, while Minutes is only the remainder: two days, two hours and
    // twenty minutes give 50 and 20.
    const auto hours = static_cast<int>(shown.TotalHours());
    return Localization::Dev(REMAIN_TIME_TEXT, Localization::Dev(HOURS_MINUTES_TEXT, hours, shown.Minutes()));
}

const char* TitleSpriteOf(LocalizationLanguage language) {
    switch (language) {
        case LocalizationLanguage::Korean:
            return "title_kr";
        case LocalizationLanguage::English:
            return "title_EN";
        case LocalizationLanguage::Japanese:
            return "title_JP";
        case LocalizationLanguage::Chinese_Traditional:
            return "title_TC";
        case LocalizationLanguage::Chinese_Simplified:
            return "title_SC";
        default:
            // Without a sprite for the language, ShowTitleImage leaves the picture as it is.
            return nullptr;
    }
}

}  // namespace

REGISTER_COMPONENT(UILuckyPigPopup);

void UILuckyPigPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_body", _body);
    b("_titleImg", _titleImg);
    b("_progressHear", _progressHear);
    b("_progressBar", _progressBar);
    b("_progressText", _progressText);
    b("_remainTime", _remainTime);
    b("_gachaLevelText", _gachaLevelText);
    b("_gachaCoinText", _gachaCoinText);
    b("_gachaResultRect", _gachaResultRect);
    b("_gachaItemSlot", _gachaItemSlot);
    b("_machineAni", _machineAni);
    b("_gachaBtnReddot", _gachaBtnReddot);
    b("_coinItemSlot", _coinItemSlot);
    b("_coinSlotReddot", _coinSlotReddot);
    b("_canGetEffect", _canGetEffect);
    b("_capsuleRedGems", _capsuleRedGems);
    b("_gachaBtn", _gachaBtn);
    b("_getCoinBtn", _getCoinBtn);
    b("_infoBtn", _infoBtn);
    b("_closeBtn", _closeBtn);
}

void UILuckyPigPopup::OnOpen() {
    ContentsOpen::SetContentsRedDotState(static_cast<int>(ContentsOpenType::LUCKY_PIG), false);
    LuckyPig::AsyncData(0, Callback(this, &UILuckyPigPopup::RefreshUI),
                        Callback(this, &UILuckyPigPopup::OnReadRefused));
    // Init only ties the taps, and RefreshUI needs nothing from it, so the read may be asked for
    // first.
    Init();
}

void UILuckyPigPopup::Init() {
    // OnOpen calls this at each opening; the flag has the handlers tied only once.
    if (_initFlag) {
        return;
    }
    _initFlag = true;
    _gachaBtn->TargetButton()->SetOnClick(this, &UILuckyPigPopup::OnGachaBtnClick);
    _closeBtn->SetOnClick(this, &UILuckyPigPopup::OnBackBtnClick);
    _getCoinBtn->SetOnClick(this, &UILuckyPigPopup::OnGetCoinBtnClick);
    _infoBtn->SetOnClick(this, &UILuckyPigPopup::OnInfoBtnClick);
    _coinItemSlot->SetOnSlotClick([this](UIItemSlot&) { OnCoinSlotClick(); });
}

void UILuckyPigPopup::OnMaximize() {
    LuckyPig::AsyncData(0, Callback(this, &UILuckyPigPopup::RefreshUI),
                        Callback(this, &UILuckyPigPopup::OnReadRefused));
}

void UILuckyPigPopup::OnClose() {
    // This covers a popup closed by its countdown too, which is why the countdown shows no notice
    // of its own. If the popup closes over a record that cannot be shown while the event still
    // runs, the icon stays and no notice appears.
    const bool running = LuckyPig::IsActiveEvent() && !LuckyPig::IsEventEnd();
    LuckyPigScreens::SetActiveIcon(running, LuckyPig::GetReddotState());
    if (!running) {
        UINoticeManager::ShowEventEndedNotice(EVENT_ENDED_TEXT);
    }
}

void UILuckyPigPopup::RefreshUI() {
    const std::optional<vantel::ResponseLuckyPigDto>& record = Record();
    if (!CanShow(record)) {
        // Redraw tests this node, so hiding it also keeps a later redraw from drawing while the
        // popup leaves.
        _body->SetActive(false);
        OnBackBtnClick();
        return;
    }
    // Each refresh takes the time left from the model anew and puts the new countdown in the same
    // slot as the one before.
    RestartRoutine(_timeCor, RemainTimeCountdown(LuckyPig::GetRemainTime()));
    _body->SetActive(true);
    DrawRecord(*record);
    _machineAni->Play(MACHINE_IDLE_STATE);
}

void UILuckyPigPopup::Redraw() {
    const std::optional<vantel::ResponseLuckyPigDto>& record = Record();
    if (_body->ActiveSelf() && CanShow(record)) {
        DrawRecord(*record);
    }
}

void UILuckyPigPopup::DrawRecord(const vantel::ResponseLuckyPigDto& record) {
    const vantel::LuckyPigData& level = SharedData().luckyPigData[static_cast<size_t>(record.rewardDataId)];
    ShowPrizeSlots(LuckyPigPrizes::Of(level).amounts);
    _gachaCoinText->SetText(CountGauge::Pair(record.leftCoinAmount, COINS_IN_THE_SLOT));
    ShowProgress(record.currPurchaseAmount, record.maxPurchaseAmount);
    _gachaLevelText->SetText(Localization::Dev(LEVEL_TEXT, record.rewardDataId + 1));

    // Two different counts drive the marks: the coin slot's effect and dot follow a coin still to
    // be taken, the machine's dot a coin already held.
    const bool coinWaits = record.obtainableCoinAmount > 0;
    _canGetEffect->SetActive(coinWaits);
    _coinSlotReddot->SetActive(coinWaits);
    _gachaBtnReddot->SetActive(record.leftCoinAmount > 0);

    // A waiting coin keeps the slot from being ticked off, even where held and spent coins already
    // add up to the total.
    const bool completed = record.obtainableCoinAmount < 1 && AllCoinsTaken(record);
    _coinItemSlot->SetCheckObj(completed, false);
    _coinItemSlot->CoverObj->SetActive(completed);
    ShowTitleImage();
}

void UILuckyPigPopup::ShowPrizeSlots(const std::vector<int>& amounts) {
    const auto count = static_cast<int>(amounts.size());
    // Slots are added when a level needs more and are kept afterwards. Going from six prizes to
    // four leaves six slots, and the loop below hides the last two.
    while (static_cast<int>(_gachaItemSlots.size()) < count) {
        _gachaItemSlots.emplace_back(_gachaItemSlot.Instantiate<UIItemSlot>(_gachaResultRect.Get()));
    }
    for (int i = 0; i < static_cast<int>(_gachaItemSlots.size()); ++i) {
        UIItemSlot& slot = *_gachaItemSlots[static_cast<size_t>(i)];
        slot.GetNode().SetActive(i < count);
        if (i < count) {
            // The largest prize comes first.
            const int prize = count - 1 - i;
            // The picture belongs to the prize, not to the slot: with four prizes, slot 0 takes
            // amount 3 and picture 3. The order relies on the table listing its amounts from small
            // to large.
            LuckyPigPrizes::ShowGem(slot, amounts[static_cast<size_t>(prize)],
                                    LuckyPig::GetRedGemResNamebyIdx(prize));
        }
    }
}

void UILuckyPigPopup::ShowProgress(int current, int goal) {
    // Purchases past the goal read as the goal: 120 towards 100 shows 100 and a full bar.
    const int reached = std::min(current, goal);
    _progressHear->SetText(Localization::Dev(GOAL_TEXT, goal));
    _progressText->SetText(CountGauge::Pair(reached, goal));
    // Both sides are made float, as whole numbers would cut 30 of 120 down to 0 instead of 0.25. A
    // goal of zero leaves the bar empty rather than dividing by it.
    _progressBar->SetFillAmount(goal > 0 ? static_cast<float>(reached) / static_cast<float>(goal) : 0);
}

void UILuckyPigPopup::ShowTitleImage() {
    if (const char* sprite = TitleSpriteOf(LocalizationReader::GetLanguage())) {
        ResourceManager::SetSprite(_titleImg, ResourceType::ATLAS_PUBLIC, sprite);
    }
}

void UILuckyPigPopup::OnGachaBtnClick() {
    const std::optional<vantel::ResponseLuckyPigDto>& record = Record();
    if (!record) {
        return;
    }
    // The order of the tests decides what the player is told: a missing coin gets a notice, even
    // after the event's end, while an ended event or a spend still under way is passed over in
    // silence.
    if (record->leftCoinAmount < 1) {
        UINoticeManager::ShowDefaultNotice(NO_COIN_TEXT);
        return;
    }
    if (LuckyPig::IsEventEnd() || _useCoinFlag) {
        return;
    }
    UseGachaCoin();
}

Task<> UILuckyPigPopup::UseGachaCoin() {
    vantel::ResponseLuckyPigDto answer;
    {
        // The block bounds the lock and the flag: input is held and OnGachaBtnClick turns further
        // taps away while the answer is awaited, and both end before any notice or result is
        // shown. The answer is declared outside because it is read after the block.
        const InputLock lock(true);
        const RaisedFlag spending(_useCoinFlag);
        answer = co_await QXVantelManager::Instance().Of<LuckyPigCalls>().AsyncGetLuckyPigReward();
    }
    if (answer.successCode != 0) {
        OnRefused();
        co_return;
    }
    // The server has drawn the prize; the client adds the same amount to its own count of gems and
    // shows it. After a refusal the count stays untouched. The coins on the screen change only
    // when RefreshUI or Redraw next runs.
    const int amount = answer.obtainRedgemAmount;
    UserInfoManager::Instance().Items().AddItemCount(GameVariables::GemItemId, Decimal(amount),
                                                     LogSourceType::none);
    RewardScreens::ShowItemResults({.rewards = {DropItemData(GameVariables::GemItemId, Decimal(amount))},
                                    .title = Localization::Dev(RESULT_TITLE_TEXT),
                                    .desc = Localization::Dev(RESULT_TEXT, Format(AMOUNT_FORMAT, amount)),
                                    .delaySeconds = RESULT_DELAY_SECONDS});
}

void UILuckyPigPopup::OnGetCoinBtnClick() {
    UICommonPopupManager::ShowStorePopup(StoreItemType::GEM);
}

void UILuckyPigPopup::OnInfoBtnClick() {
    const std::optional<vantel::ResponseLuckyPigDto>& record = Record();
    if (!record) {
        return;
    }
    // The info popup takes the level counted from 0, as the record has it, and does its own range
    // test. If no panel comes back, nothing is set.
    if (const Ref<UILuckyPigInfoPopup> info = PushPanel<UILuckyPigInfoPopup>()) {
        info->SetUI(record->rewardDataId);
    }
}

void UILuckyPigPopup::OnCoinSlotClick() {
    const std::optional<vantel::ResponseLuckyPigDto>& record = Record();
    // Once all coins are taken, a tap says nothing. While some are still to come but none waits,
    // it gets a notice.
    if (!record || AllCoinsTaken(*record)) {
        return;
    }
    if (record->obtainableCoinAmount < 1) {
        UINoticeManager::ShowDefaultNotice(NOTHING_TO_TAKE_TEXT);
        return;
    }
    if (LuckyPig::IsEventEnd()) {
        return;
    }
    LuckyPig::AsyncCoinObtain(0, Callback(this, &UILuckyPigPopup::OnCoinTaken),
                              Callback(this, &UILuckyPigPopup::OnRefused));
}

// Said once the server agrees, so that a refusal never reads as a coin taken.
void UILuckyPigPopup::OnCoinTaken() {
    RefreshUI();
    IconNotices::ShowImageNotice(ResourceType::ATLAS_PUBLIC, COIN_SPRITE, Localization::Dev(COIN_TAKEN_TEXT));
}

void UILuckyPigPopup::OnRefused() {
    UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
}

// The record held before stays, and the popup shows it.
void UILuckyPigPopup::OnReadRefused() {
    OnRefused();
    // If no record is held from before, RefreshUI closes the popup, so a refused first read does
    // not leave it open with nothing to show.
    RefreshUI();
}

Routine UILuckyPigPopup::RemainTimeCountdown(TimeSpan timeLeft) {
    // The time left becomes a fixed end on the server's clock, and the text counts down to that.
    co_await CountDownTimeLeft(_remainTime, TimeManager::ServerTimeKstNow() + timeLeft, RemainTimeText);
    // The routine gives up its slot before leaving, so _timeCor no longer holds it while the popup
    // closes from within it.
    _timeCor.Clear();
    OnBackBtnClick();
}

}  // namespace ember

/*
 * Runs the dungeon page of a summon event: a silhouetted boss, the tries left, and two ways in,
 * fighting or clearing at once on a known score. Showing the page picks the event's dungeon and
 * publishes it in the shared current-dungeon slot, then reads the tries and the player's score
 * from the server, in that order. Those answers become isFree, isAd and myScore, which decide both
 * the state of the buttons and what a click may do. A click checks them again, passes the ad gate,
 * and then either sets off into the stage or asks the server for the clear. A successful clear
 * ends by showing the page again, which refreshes the tries and the score.
 */
#include "screens/summon_events/SummonEventContentDungeon.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "battle/flow/StageStarts.h"
#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/stages/StageStartRules.h"
#include "screens/adventure/StageEntry.h"
#include "screens/event_dungeon/UIEventDungeonRankingListPopup.h"
#include "screens/presets/UIPresetPopup.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/speed_mode/UIEventDungeonRewardInfoPopup.h"
#include "screens/summon_events/UISummonEventPanel.h"
#include "screens/widgets/CountGauge.h"
#include "sdk/web/Unanswered.h"
#include "services/ads/AdsManager.h"
#include "session/QXVantelManager.h"
#include "session/summon_events/SummonEventCalls.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/AmountTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/effects/UIModeling.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopup.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UIHelpPopupManager.h"

namespace ember {
namespace {

using Player::EventDungeon::EntryType;
using Player::EventDungeon::EventDungeonCache;
using vantel::SummonEventContentType;

constexpr TextId CONTENTS_NAME_TEXT{20935};
constexpr TextId NO_TRIES_TEXT{20942};
constexpr TextId EVENT_ENDED_TEXT{9167};
constexpr TextId NO_SCORE_TEXT{31910};
constexpr TextId AUTO_CLEAR_TEXT{31882};
constexpr TextId CONFIRM_LABEL_TEXT{9640};
constexpr TextId CANCEL_LABEL_TEXT{10803};
constexpr TextId SCORE_TEXT{20944};
constexpr TextId HELP_TEXT{980027};
constexpr Vector3 MODEL_OFFSET{0, -0.5f, 0};
constexpr float MODEL_ORTH_SIZE = 0.9f;
constexpr float MODEL_SCALE = 0.7f;
// Nearly black and slightly see-through, so the boss appears as a dark shape rather than in its
// own colours.
constexpr Color SILHOUETTE{0.05f, 0.05f, 0.05f, 0.8f};
constexpr const char* SECOND_ATTACK = "attack_2";
constexpr const char* FIRST_ATTACK = "attack_1";
constexpr const char* IDLE = "idle";
// Each wait is the time before the next clip begins: the first attack starts 1.6 s after the
// second one, and idle follows at 1.6 + 1.2 = 2.8 s.
constexpr double SECOND_ATTACK_SECONDS = 1.6;
constexpr double FIRST_ATTACK_SECONDS = 1.2;
constexpr float REWARD_DELAY_SECONDS = 0.1f;
// Positions in the confirm popup's BtnList. Both labels are set only when the list holds more than
// RIGHT_BUTTON entries, that is, at least two.
constexpr int LEFT_BUTTON = 0;
constexpr int RIGHT_BUTTON = 1;

SummonEventCalls& Calls() {
    return QXVantelManager::Instance().Of<SummonEventCalls>();
}

// An event id with no row in the table counts as having no ranking, so the ranking button is
// hidden rather than the lookup failing.
bool HasDungeonRanking(int eventId) {
    const vantel::SummonEventData* event =
        SharedData().summonEventData.Find(&vantel::SummonEventData::id, eventId);
    return event && std::ranges::find(event->activeContentTypes, SummonEventContentType::DungeonReward) !=
                        event->activeContentTypes.end();
}

/// Where the dungeon's page has set the fight up, the game sets off into it.
void EnterDungeon() {
    // Read when the game is ready to leave, not when the button was clicked, so the fight is for
    // whichever dungeon the slot holds by then. An empty slot starts nothing.
    const std::optional<EventDungeonCache>& dungeon = *Player::EventDungeon::CurrentEventDungeonCache;
    if (!dungeon) {
        return;
    }
    GameManager::Instance().EndPanelOn = true;
    UserInfoManager::Instance().StageStarts().StartGuildBossRaid(dungeon->StageId, false);
}

}  // namespace

REGISTER_COMPONENT(SummonEventContentDungeon);

// The strings are the keys the fields and handlers are bound under, so renaming one here means
// renaming it wherever the key is used. Only the enter and auto-clear clicks are bound by name;
// the other buttons get theirs in WireOnce.
void SummonEventContentDungeon::Bind(Bindings& b) {
    b("MonsterRawImage", MonsterRawImage);
    b("_buttonEnter", _buttonEnter);
    b("_buttonAutoClear", _buttonAutoClear);
    b("_buttonHelp", _buttonHelp);
    b("_buttonReward", _buttonReward);
    b("_buttonRanking", _buttonRanking);
    b("_buttonClose", _buttonClose);
    b("_buttonPreset", _buttonPreset);
    b("_textTitle", _textTitle);
    b("_textRemainTime", _textRemainTime);
    b("_goFreeText", _goFreeText);
    b("_goAdImage", _goAdImage);
    b("_textCount", _textCount);
    b.Handler("OnEnterBtnClick", &SummonEventContentDungeon::OnEnterBtnClick);
    b.Handler("OnAutoClearBtnClick", &SummonEventContentDungeon::OnAutoClearBtnClick);
}

void SummonEventContentDungeon::Show(int eventId, std::function<void()> onShown) {
    // Nothing waits for this task, so Show can return before the server has answered. Callers
    // learn that the page is done through onShown.
    Task<> showing = AsyncShow(eventId, std::move(onShown));
}

// InitOnce makes later calls return at once, so the click handlers are set a single time. The
// onShown of the first call is therefore the one the ranking and preset popups keep; those of
// later calls do not replace it.
void SummonEventContentDungeon::WireOnce(std::function<void()> onShown) {
    if (InitOnce) {
        return;
    }
    InitOnce = true;
    // The popups' closes show the page again on the event shown last: the first one may have ended since.
    const auto showAgain = Callback(this, [this, onShown] { Show(_targetSummonEventId, onShown); });
    _buttonHelp->SetOnClick(this, [] { UIHelpPopupManager::CreateHelpPopup(CONTENTS_NAME_TEXT, HELP_TEXT); });
    _buttonReward->SetOnClick(this, [this] {
        if (const Ref<UIEventDungeonRewardInfoPopup> popup =
                UIManagedPanel::Get<UIEventDungeonRewardInfoPopup>()) {
            popup->Open(_targetSummonEventId);
        }
    });
    _buttonRanking->SetOnClick(this, [this, showAgain] {
        if (const Ref<UIEventDungeonRankingListPopup> popup =
                UIManagedPanel::Get<UIEventDungeonRankingListPopup>()) {
            popup->Open(_targetSummonEventId, showAgain);
        }
    });
    _buttonClose->SetOnClick(this, &SummonEventContentDungeon::Close);
    _buttonPreset->SetOnClick(this, [showAgain] {
        if (const Ref<UIPresetPopup> popup = UIManagedPanel::Get<UIPresetPopup>()) {
            popup->Open(showAgain);
        }
    });
}

Task<> SummonEventContentDungeon::AsyncShow(int eventId, std::function<void()> onShown) {
    // Must come before the next line: this call copies onShown, while the next one moves it away
    // and would leave nothing to copy.
    WireOnce(onShown);
    // Each way out of this coroutine calls Report: no boss to show, tries refused, or the page
    // fully read. A new early return needs the same call.
    ShownReport shown(std::move(onShown));
    _targetSummonEventId = eventId;
    _buttonRanking->GetNode().SetActive(HasDungeonRanking(eventId));
    // Null when the event has no dungeon. The shared slot is then emptied too, so a dungeon left
    // from an earlier event cannot be entered from here.
    eventDungeonCache = Player::EventDungeon::GetEventDungeonCacheByEventId(eventId);
    *Player::EventDungeon::CurrentEventDungeonCache =
        eventDungeonCache ? std::optional<EventDungeonCache>(*eventDungeonCache) : std::nullopt;
    const MonsterInfoData* boss =
        eventDungeonCache ? TableManager::MonsterInfoTable().TryGetValue(eventDungeonCache->MonsterId)
                          : nullptr;
    // Without a boss row or a model the page stops before asking the server anything, and its node
    // is left as it was.
    if (!boss || !ShowBoss(boss->ResName)) {
        shown.Report();
        co_return;
    }
    _textTitle->SetText(eventDungeonCache->Name());

    // Shown already when the page reads its tries again after a clear.
    const bool wasShown = GetNode().ActiveSelf();
    const vantel::ResponseGetSummonEventDungeon tries =
        co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetSummonEventDungeon(eventId));
    if (tries.successCode != 0) {
        // A page that does not show leaves no boss behind the page before.
        if (!wasShown) {
            HideBoss();
        }
        shown.Report();
        if (const Ref<UISummonEventPanel> panel = UIManagedPanel::Get<UISummonEventPanel>()) {
            panel->OnPageRefused(wasShown);
        }
        co_return;
    }
    // The tries are written before the node is activated, so a page that opens never appears with
    // the counts of an earlier reading.
    ShowTries(tries.freeTryCount, tries.freeTryLimit, tries.adTryCount, tries.adTryLimit);
    GetNode().SetActive(true);
    RestartRoutine(showRoutine, ShowRoutine());
    RestartRoutine(timerRoutine, TimerRoutine());

    // The page is already visible while this is awaited. Until the answer comes, the auto-clear
    // button goes by the score known before.
    const vantel::ResponseGetSummonEventRank rank =
        co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetSummonEventDungeonRank(eventId, 0, 0));
    // A refused read knows no score: the one known stays, rather than none that would refuse the auto-clear.
    if (rank.successCode == 0) {
        myScore = rank.myRank.score;
    } else if (const Ref<UISummonEventPanel> panel = UIManagedPanel::Get<UISummonEventPanel>()) {
        panel->OnPageRefused(true);
    }
    // ShowTries has set the buttons already, but with the earlier score; this second pass lets a
    // newly read one open the auto-clear.
    ShowWaysIn();
    shown.Report();
}

// Returns false when there is no modeling stage or no model came of the request. The raw image is
// switched on only after both checks, so a failure here does not turn it on.
bool SummonEventContentDungeon::ShowBoss(const std::string& resName) {
    UIModeling* modeling = UIModeling::FindStage();
    if (!modeling) {
        return false;
    }
    modeling->Show(MonsterRawImage.Get(), ResourceType::PREFAB_CHARACTER, resName, MODEL_OFFSET, false, true)
        .SetOrthSize(MODEL_ORTH_SIZE);
    const std::vector<Ref<Node>>& models = modeling->GetCharacterList();
    if (models.empty() || !models.front()) {
        return false;
    }
    MonsterRawImage->GetNode().SetActive(true);
    modeling->SetColor(SILHOUETTE);
    models.front()->SetLocalScale({MODEL_SCALE, MODEL_SCALE, MODEL_SCALE});
    return true;
}

void SummonEventContentDungeon::HideBoss() {
    if (UIModeling* modeling = UIModeling::FindStage()) {
        modeling->Hide();
    }
    MonsterRawImage->GetNode().SetActive(false);
}

// Free tries go first, and ad tries count only once those are used up, so isFree and isAd are
// never both true. With free tries 1 of 1 used and ad tries 1 of 3 used, isAd is set and the gauge
// gets the pair 2 and 3: what is left, then the limit. With neither left the count is blank.
void SummonEventContentDungeon::ShowTries(int freeTryCount, int freeTryLimit, int adTryCount,
                                          int adTryLimit) {
    isFree = freeTryCount < freeTryLimit;
    isAd = !isFree && adTryCount < adTryLimit;
    _goFreeText->SetActive(isFree);
    _goAdImage->SetActive(isAd);
    if (isFree) {
        _textCount->SetText(CountGauge::Pair(freeTryLimit - freeTryCount, freeTryLimit));
    } else if (isAd) {
        _textCount->SetText(CountGauge::Pair(adTryLimit - adTryCount, adTryLimit));
    } else {
        _textCount->SetText("");
    }
    ShowWaysIn();
}

// The event's duration is asked for on each call and not stored, so the answer can turn false
// while the page stays open.
bool SummonEventContentDungeon::HasTry() const {
    return (isFree || isAd) && UISummonEventPanel::IsOnEventDuration();
}

void SummonEventContentDungeon::ShowWaysIn() {
    _buttonEnter->DoClick(HasTry());
    // Auto-clear sends the known score to the server, so it also needs one above zero.
    _buttonAutoClear->DoClick(HasTry() && myScore > 0);
}

// True means the click must stop, and the player has already been told why. The end of the event
// is checked first, so its notice wins over the one about tries when both apply.
bool SummonEventContentDungeon::RefuseWithoutATry() const {
    // The shop outlasts the event's pages, yet the dungeon ends with them.
    if (!UISummonEventPanel::IsOnEventDuration()) {
        UINoticeManager::ShowDefaultNotice(EVENT_ENDED_TEXT);
        return true;
    }
    if (!isFree && !isAd) {
        UINoticeManager::ShowDefaultNotice(NO_TRIES_TEXT);
        return true;
    }
    return false;
}

void SummonEventContentDungeon::Hide() {
    if (const Ref<UIEventDungeonRewardInfoPopup> reward =
            UIManagedPanel::Get<UIEventDungeonRewardInfoPopup>();
        reward && reward->ActiveInHierarchy()) {
        reward->OnBackBtnClick();
    }
    if (const Ref<UIEventDungeonRankingListPopup> ranking =
            UIManagedPanel::Get<UIEventDungeonRankingListPopup>();
        ranking && ranking->ActiveInHierarchy()) {
        ranking->OnBackBtnClick();
    }
    GetNode().SetActive(false);
}

// Runs onPassed at once for a free try, and hands it to the ads manager when the ad pass is
// active. Otherwise an ad is shown, and onPassed runs only if it ends without an error; on an
// error the player sees the message and nothing further happens.
void SummonEventContentDungeon::PassAdGate(std::function<void()> onPassed) {
    if (isFree) {
        onPassed();
        return;
    }
    if (UserInfoManager::Instance().Buffs().IsAdPassActivated()) {
        AdsManager::Instance().IsAdPassActivatedEvent(onPassed);
        return;
    }
    AdsManager::Instance().ShowAd(Callback(this,
                                           [onPassed](AdNetworkErrorType error, const std::string& message) {
                                               if (error != AdNetworkErrorType::NONE) {
                                                   UINoticeManager::ShowDefaultNotice(message);
                                                   return;
                                               }
                                               onPassed();
                                           }),
                                  false, LogAdType::eventDungeon);
}

void SummonEventContentDungeon::OnEnterBtnClick() {
    if (RefuseWithoutATry()) {
        return;
    }
    *Player::EventDungeon::Type = static_cast<int>(isFree ? EntryType::FREE : EntryType::AD);
    // The entry type is stored before the gate, while isFree still describes the try this click is
    // about to use.
    PassAdGate(Callback(this, [this] { Task<> entering = PreEnterRoutine(); }));
}

Task<> SummonEventContentDungeon::PreEnterRoutine() {
    return GameManager::Instance().Stages().ExecuteWhenStageReadyAsync(Localization::Dev(CONTENTS_NAME_TEXT),
                                                                       EnterDungeon);
}

void SummonEventContentDungeon::OnAutoClearBtnClick() {
    if (RefuseWithoutATry()) {
        return;
    }
    if (myScore <= 0) {
        UINoticeManager::ShowDefaultNotice(NO_SCORE_TEXT);
        return;
    }
    // Both steps capture the page and not the values, so the event id and score sent are those
    // held once the gate is passed, not those at the click.
    const auto confirm = Callback(this, [this] {
        PassAdGate(Callback(this, [this] {
            Task<> clearing = AsyncGetSummonEventDungeonClear(_targetSummonEventId, myScore);
        }));
    });
    // Only the left button is given an action, so the right one starts no clear.
    const Ref<UIConfirmPopup> popup = UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(AUTO_CLEAR_TEXT), BtnType::TWO_BTN, {.onLeftClick = confirm});
    if (popup && popup->BtnList.size() > RIGHT_BUTTON) {
        popup->BtnList[LEFT_BUTTON]->SetBtnText(CONFIRM_LABEL_TEXT);
        popup->BtnList[RIGHT_BUTTON]->SetBtnText(CANCEL_LABEL_TEXT);
    }
}

Task<> SummonEventContentDungeon::AsyncGetSummonEventDungeonClear(int eventId, int64_t score) {
    // A local of the coroutine, so it lives across the wait for the server and is released on
    // either return, after a refusal as well as after the results.
    const InputLock lock(true);
    *Player::EventDungeon::Type = static_cast<int>(isFree ? EntryType::FREE : EntryType::AD);
    // Despite the type's name this holds the server's answer: the success code and the reward
    // bundles.
    const vantel::RequestPostSummonEventDungeonClear answer =
        co_await Calls().AsyncGetSummonEventDungeonClear(eventId, static_cast<double>(score),
                                                         *Player::EventDungeon::Type);
    // A refusal stops before any reward is received, and the page is not read again.
    if (answer.successCode != 0) {
        Player::EventDungeon::ShowClearRefusal(answer.successCode);
        co_return;
    }
    // The server has paid: the rewards are received even where no result can be shown.
    const std::vector<DropItemData> shown = Player::EventDungeon::ReceiveRewardBundles(answer.rewardBundles);
    if (const Ref<UIBulkUpgradeResultPopup> popup = UIManagedPanel::Get<UIBulkUpgradeResultPopup>()) {
        PushPanel(*popup);
        const std::optional<EventDungeonCache>& dungeon = *Player::EventDungeon::CurrentEventDungeonCache;
        popup->SetItemUI(
            shown, dungeon ? dungeon->Name() : std::string{},
            Localization::Dev(SCORE_TEXT, CommonUI::GetDamageText(static_cast<double>(score))), [] {},
            REWARD_DELAY_SECONDS, true);
    }
    // Reads the tries and score anew after the clear. The empty callback is harmless to the
    // popups' handlers, since WireOnce has run by now and ignores it.
    Show(_targetSummonEventId, {});
}

Routine SummonEventContentDungeon::ShowRoutine() {
    UIModeling* modeling = UIModeling::FindStage();
    if (!modeling || modeling->GetCharacterList().empty()) {
        co_return;
    }
    modeling->PlayAnimation(0, SECOND_ATTACK);
    co_await WaitSecondsRealtime(SECOND_ATTACK_SECONDS);
    modeling->PlayAnimation(0, FIRST_ATTACK);
    co_await WaitSecondsRealtime(FIRST_ATTACK_SECONDS);
    modeling->PlayAnimation(0, IDLE);
}

// Once the countdown is over the buttons are evaluated again, so an open page stops offering its
// ways in when the event is no longer running.
Routine SummonEventContentDungeon::TimerRoutine() {
    co_await UISummonEventPanel::CountDownToFinish(_textRemainTime);
    ShowWaysIn();
}

// The page hides itself even when the surrounding panel cannot be found; the panel's own steps are
// then skipped.
void SummonEventContentDungeon::Close() {
    if (const Ref<UISummonEventPanel> panel = UIManagedPanel::Get<UISummonEventPanel>()) {
        panel->HideTopBar();
        panel->ResetAllPanel();
        panel->CloseWithAbove();
    }
    Hide();
}

}  // namespace ember

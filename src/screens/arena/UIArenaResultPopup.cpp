/*
 * Shows how an arena fight ended, adds its reward and leads the player back to the normal stage.
 * SetUI fills the whole popup at once, then a routine uncovers the result, the reward and the
 * buttons in turn and starts a countdown. The confirm button and the end of the countdown leave by
 * the same method. Whether the server accepted the end of the fight is stored first and decides if
 * names, points and reward appear.
 */
#include "screens/arena/UIArenaResultPopup.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "core/texts/Localization.h"
#include "engine/async/Time.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stages/StageRules.h"
#include "screens/arena/ArenaRewardSlots.h"
#include "screens/arena/UIpvpSharingPopup.h"
#include "screens/hud/UICharacterIcon.h"
#include "screens/items/UIItemSlot.h"
#include "screens/pvp/PvpResultOpening.h"
#include "screens/pvp/UIPvpResultPopup.h"
#include "screens/rewards/RewardSlots.h"
#include "session/QXVantelManager.h"
#include "session/opponents/OpponentCalls.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ArenaRows.h"
#include "tables/shared/CurrencyRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/LogSourceType.h"
#include "tables/types/ThemeContentsType.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/tasks/CtsHelper.h"
#include "ui/tasks/ResultCountdown.h"

namespace ember {
namespace {

using namespace PvpResultOpening;

constexpr const char* LOSS_COLOR = "#D55F63";
constexpr const char* GAIN_COLOR = "#06EC72";
constexpr Pictures RESULT_PICTURES{.win = "PublicAtlas/arena_result_win",
                                   .lose = "PublicAtlas/arena_result_lose"};

/// "1020 (+20)", the change in green, or in red when it is a loss.
std::string ScoreText(const vantel::ArenaProfileDto& profile) {
    // Only a gain needs its sign added, as a negative number prints its own; a change of 0 reads
    // "(+0)" in green.
    const bool isLoss = profile.pointChange < 0;
    return Format("{0} <color={1}>({2}{3})</color>", profile.point, isLoss ? LOSS_COLOR : GAIN_COLOR,
                  isLoss ? "" : "+", profile.pointChange);
}

}  // namespace

REGISTER_COMPONENT(UIArenaResultPopup);

void UIArenaResultPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_leftCharacterIcon", _leftCharacterIcon);
    b("_rightCharacterIcon", _rightCharacterIcon);
    b("_textLeftName", _textLeftName);
    b("_textRightName", _textRightName);
    b("_goResult", _goResult);
    b("_goButton", _goButton);
    b("_goReward", _goReward);
    b("_imageResult", _imageResult);
    b("_goLeftWin", _goLeftWin);
    b("_goRightWin", _goRightWin);
    b("_textLeftScore", _textLeftScore);
    b("_textRightScore", _textRightScore);
    b("_uiItemSlots", _uiItemSlots);
    b("_textRemainTime", _textRemainTime);
    b("_textRefused", _textRefused);
    b("_uIpvpSharingPopup", _uIpvpSharingPopup);
    b.Handler("OnConfirmBtnClick", &UIArenaResultPopup::OnConfirmBtnClick);
    b.Handler("OnClickSharing", &UIArenaResultPopup::OnClickSharing);
}

/// A refused end keeps the fighters and the outcome on the screen, and neither points nor the reward.
void UIArenaResultPopup::SetUI(const vantel::ResponseArenaBattleEnd& answer, bool isServerArena) {
    // Has to be set before the calls below: the sides, the reward and the routine all read it.
    isRecorded = answer.IsSuccess();
    wasServerArena = isServerArena;
    UIpvpSharingPopup::ClearSharing();
    _uIpvpSharingPopup->Close();
    // Neither this call nor the next takes the answer, which is why the outcome and the fighters
    // can be shown after a refused end.
    ShowOutcome(RESULT_PICTURES, *_imageResult, *_goLeftWin, *_goRightWin);
    ShowFighters(*_leftCharacterIcon, *_rightCharacterIcon);
    SetSide(answer.result.myProfile, *_textLeftName, *_textLeftScore, false);
    SetSide(answer.result.opponentProfile, *_textRightName, *_textRightScore, true);
    _textRefused->GetNode().SetActive(!isRecorded);
    SetChallengeReward(isServerArena);
    RestartRoutine(showRoutine, ShowRoutine());
}

void UIArenaResultPopup::SetSide(const vantel::ArenaProfileDto& profile, Text& name, Text& score,
                                 bool isOpponent) {
    if (!isRecorded) {
        // Emptied rather than skipped, or the texts of an earlier fight would stay on the widgets.
        name.SetText("");
        score.SetText("");
        return;
    }
    // Only the opponent's side can be a bot; the player's own profile always shows its nickname.
    const bool isBot = isOpponent && profile.isBot;
    name.SetText(isBot
                     ? QXVantelManager::Instance().Of<OpponentCalls>().GetUserBotNameById(profile.characterId)
                     : profile.nickName);
    score.SetText(ScoreText(profile));
}

/// Only a fight that the server recorded earns the reward.
void UIArenaResultPopup::SetChallengeReward(bool isServerArena) {
    if (!isRecorded) {
        for (const Ref<UIItemSlot>& slot : _uiItemSlots) {
            slot->GetNode().SetActive(false);
        }
        return;
    }
    const int bundleId = isServerArena ? SharedData().serverArenaConstData->challengeRewardMailBundleId
                                       : SharedData().arenaConstData->challengeRewardMailBundleId;
    // One call both fills the slots and returns the items, which are then added to the player's
    // counts. SetUI must therefore run once per recorded fight: a second run with the same answer
    // would add the items again.
    for (const vantel::MailBundleDto& item : ArenaRewardSlots::ShowMailBundle(_uiItemSlots, bundleId)) {
        UserInfoManager::Instance().Items().AddItemCount(item.itemId, Decimal(item.itemCount),
                                                         LogSourceType::Arena);
    }
}

Routine UIArenaResultPopup::ShowRoutine() {
    _goResult->SetActive(false);
    _goButton->SetActive(false);
    _goReward->SetActive(false);
    co_await WaitSecondsRealtime(FIRST_SECONDS);
    _goResult->SetActive(true);
    co_await WaitSecondsRealtime(RESULT_SECONDS);
    // The reward stays hidden after a refused end, but the buttons appear either way, so the
    // player can leave.
    _goReward->SetActive(isRecorded);
    _goButton->SetActive(true);
    // Ends a countdown still running from an earlier showing before its source is replaced;
    // otherwise two could run and each would leave the screen.
    StopTimer();
    // Linked to the popup's token, so the countdown ends when either that token or this source is
    // cancelled.
    _timerCts = CancellationSource::Linked({_token});
    Timer(_timerCts->Token());
}

Task<> UIArenaResultPopup::Timer(CancellationToken token) {
    // The time limit is read from arenaConstData for both arenas, unlike the reward bundle.
    co_await ResultCountdown::CountDown(
        _textRemainTime, SharedData().arenaConstData->arenaResultTimeLimit, [this] { GoToNormalStage(); },
        token);
}

void UIArenaResultPopup::StopTimer() {
    if (_timerCts && !_timerCts->IsCancellationRequested()) {
        CtsHelper::CancelAndDispose(std::move(_timerCts));
    }
    // A moved-from optional still counts as holding a value, so it is emptied here. That makes
    // repeated calls harmless, as when GoToNormalStage has stopped the timer and OnClose follows.
    _timerCts.reset();
}

void UIArenaResultPopup::OnConfirmBtnClick() {
    GoToNormalStage();
}

void UIArenaResultPopup::OnClickSharing() {
    _uIpvpSharingPopup->Open();
}

void UIArenaResultPopup::OnClose() {
    // Covers a popup closed in some other way than through GoToNormalStage, where the countdown
    // would otherwise still send the player to the stage.
    StopTimer();
}

void UIArenaResultPopup::GoToNormalStage() {
    // Stopped first, so that the countdown cannot fire and run this method a second time after the
    // button was pressed.
    StopTimer();
    _uIpvpSharingPopup->Close();
    if (UIPanelStackManager* stack = UIPanelStackManager::Find()) {
        stack->PopPanelAll();
    }
    GetNode().SetActive(false);
    UIEventManager::Call(
        UIEventType::EVENT_STAGE_SELECT,
        StageSelectEventData{UserInfoManager::Instance().Stages().GetPrevAdventureStageId(), true, 0});
    GameManager& game = GameManager::Instance();
    game.PlayCeremony();
    // Works once per setting: the arena screen is reopened after the panels were popped and the
    // stage change was sent, and the flag is then cleared so that the next return does not open it
    // again.
    if (game.EndPanelOn) {
        PvpReturns::ReopenContentScreen(ThemeContentsType::Arena);
        game.EndPanelOn = false;
    }
}

}  // namespace ember

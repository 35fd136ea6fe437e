/*
 * Shows the result of a player fight and leads back to the normal stage. SetUI fills in the
 * outcome and both fighters, then starts a routine that reveals the result, then the buttons, and
 * finally starts the countdown. The confirm button and the end of the countdown both go through
 * GoToNormalStage. The surrender flag and the contents type are kept from SetUI for these later
 * steps.
 */
#include "screens/pvp/UIPvpResultPopup.h"

#include "battle/GameManager.h"
#include "engine/async/Time.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/EnemyInfoManager.h"
#include "player/UserInfoManager.h"
#include "player/models/battle_field/BattleFieldFight.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/stages/StageRules.h"
#include "screens/arena/UIpvpSharingPopup.h"
#include "screens/hud/UICharacterIcon.h"
#include "screens/pvp/PvpResultOpening.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/BattleFieldRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using namespace PvpResultOpening;

}  // namespace

REGISTER_COMPONENT(UIPvpResultPopup);

void UIPvpResultPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_leftCharacterIcon", _leftCharacterIcon);
    b("_rightCharacterIcon", _rightCharacterIcon);
    b("_textLeftName", _textLeftName);
    b("_textRightName", _textRightName);
    b("_goResult", _goResult);
    b("_goButton", _goButton);
    b("_spriteWin", _spriteWin);
    b("_spriteLose", _spriteLose);
    b("_imageResult", _imageResult);
    b("_buttonSharing", _buttonSharing);
    b("_uIPvpSharingPopup", _uIPvpSharingPopup);
    b("_goLeftWin", _goLeftWin);
    b("_goRightWin", _goRightWin);
    b("_textRemainTime", _textRemainTime);
    b.Handler("OnConfirmBtnClick", &UIPvpResultPopup::OnConfirmBtnClick);
    b.Handler("OnClickSharing", &UIPvpResultPopup::OnClickSharing);
}

void UIPvpResultPopup::SetUI(bool isSurrender, ThemeContentsType themeContentsType) {
    _isSurrender = isSurrender;
    _themeContentsType = themeContentsType;
    UIpvpSharingPopup::ClearSharing();
    // An earlier result may have left the sharing popup open.
    _uIPvpSharingPopup->Close();
    ShowOutcome({.win = _spriteWin, .lose = _spriteLose}, *_imageResult, *_goLeftWin, *_goRightWin);
    ShowFighters(*_leftCharacterIcon, *_rightCharacterIcon);
    GameManager& game = GameManager::Instance();
    _textLeftName->SetText(game.UserData().Account().GetUserName());
    _textRightName->SetText(game.EnemyData().Account().GetUserName());
    RestartRoutine(showRoutine, ShowRoutine());
}

Routine UIPvpResultPopup::ShowRoutine() {
    _goResult->SetActive(false);
    _goButton->SetActive(false);
    _buttonSharing->SetActive(false);
    co_await WaitSecondsRealtime(FIRST_SECONDS);
    _goResult->SetActive(true);
    co_await WaitSecondsRealtime(RESULT_SECONDS);
    _goButton->SetActive(true);
    _buttonSharing->SetActive(!_isSurrender);
    // Started here and not in SetUI, so the time limit runs from the moment the buttons appear.
    // The callback captures this panel, which is why OnClose stops the countdown.
    countdown.Start(_textRemainTime, SharedData().battleFieldConstData->battleFieldResultTimeLimit,
                    [this] { GoToNormalStage(); });
}

void UIPvpResultPopup::OnConfirmBtnClick() {
    GoToNormalStage();
}

void UIPvpResultPopup::OnClickSharing() {
    _uIPvpSharingPopup->Open();
}

void UIPvpResultPopup::OnClose() {
    countdown.Stop();
}

void UIPvpResultPopup::GoToNormalStage() {
    // Stopped first, so that after a tap on confirm the countdown can't run out and come through
    // here again.
    countdown.Stop();
    _uIPvpSharingPopup->Close();
    // What was opened over the result, as the question whether to share it, goes with it.
    if (UIPanelStackManager* stack = UIPanelStackManager::Find()) {
        stack->PopPanelAll();
    }
    GetNode().SetActive(false);
    UIEventManager::Call(
        UIEventType::EVENT_STAGE_SELECT,
        StageSelectEventData{UserInfoManager::Instance().Stages().GetPrevAdventureStageId(), true, 0});
    GameManager& game = GameManager::Instance();
    game.PlayCeremony();
    // The flag is used up here: the content screen reopens when it is set, and resetting it keeps
    // the next return from reopening one by mistake.
    if (game.EndPanelOn) {
        PvpReturns::ReopenContentScreen(_themeContentsType);
        game.EndPanelOn = false;
    }
    // Comes after the reopening, which picks the flag fight's map by its mark, and stands outside
    // the branch so the marks go even when no screen was reopened.
    ClearBattleFieldMarks();
}

}  // namespace ember

/*
 * Runs the strip shown over a battle field fight, with its auto-end text and its two buttons. Show
 * wires the buttons, writes the text, closes the open tab and activates the node. OnEnable and
 * OnDisable then tell the UIViewController which node is the fight strip. Both click handlers
 * first refuse once the game state is END, and pass the request on otherwise.
 */
#include "screens/battle_field/UIBattleFieldView.h"

#include "battle/GameManager.h"
#include "battle/GameState.h"
#include "battle/flow/StageStarts.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/models/battle_field/BattleField.h"
#include "screens/battle_field/UIBattleFieldConfirmPopup.h"
#include "screens/battle_field/UIBattleFieldReservationPopup.h"
#include "screens/battle_field/UIStopTimer.h"
#include "screens/hud/UIGamePanel.h"
#include "screens/hud/UIViewController.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {
namespace {

constexpr TextId AUTO_END_TEXT{15469};
constexpr TextId FIGHT_ENDING_TEXT{10657};

/// The strip stays under the ended fight's result: a question asked there would wait, paused, over the next
/// fight.
bool RefuseOnceTheFightHasEnded() {
    // Returns true when the click was refused, after telling the player, so a handler only has to
    // return.
    if (GameManager::Instance().CurState() != GameState::END) {
        return false;
    }
    UINoticeManager::ShowDefaultNotice(FIGHT_ENDING_TEXT);
    return true;
}

}  // namespace

REGISTER_COMPONENT(UIBattleFieldView);

UIBattleFieldView* UIBattleFieldView::Find() {
    // Hide deactivates the node, so a search among active nodes alone would miss the strip between
    // fights.
    return Node::FindComponent<UIBattleFieldView>(Inactive::INCLUDE);
}

void UIBattleFieldView::Bind(Bindings& b) {
    b("_buttonReservation", _buttonReservation);
    b("_buttonSurrender", _buttonSurrender);
    b("_textAutoEnd", _textAutoEnd);
    // The main screen places them over the fight, outside the view.
    b.Optional("_uIStopTimer", _uIStopTimer);
    b.Optional("_uIBattleFieldReservationPopup", _uIBattleFieldReservationPopup);
    b.Optional("_uIBattleFieldConfirmPopup", _uIBattleFieldConfirmPopup);
}

void UIBattleFieldView::Show() {
    Init();
    SetAutoEndText();
    if (UIViewController* views = UIViewController::Find()) {
        views->CloseTabForFight();
    }
    SetActive(true);
    // The text was written by SetAutoEndText above, which is all that Redraw does.
    CountAsDrawn();
}

void UIBattleFieldView::OnEnable() {
    if (UIViewController* views = UIViewController::Find()) {
        // Registered on enabling instead of in Show, so the controller's strip follows the node's
        // active state however that changes. Without a controller there is nothing to tell.
        views->SetFightStrip(&GetNode());
    }
}

void UIBattleFieldView::OnDisable() {
    if (UIViewController* views = UIViewController::Find()) {
        // Clears the entry, so the controller does not go on treating a hidden node as the strip.
        views->SetFightStrip(nullptr);
    }
}

void UIBattleFieldView::Hide() {
    SetActive(false);
}

void UIBattleFieldView::Init() {
    _buttonReservation->SetOnClick(this, &UIBattleFieldView::OnReservationBtnClick);
    _buttonSurrender->SetOnClick(this, &UIBattleFieldView::OnSurrenderBtnClick);
}

void UIBattleFieldView::SetAutoEndText() {
    // Reads the end time at the moment of the call. After a change the text stays old until Redraw
    // or Show runs this again.
    _textAutoEnd->SetText(Localization::Dev(AUTO_END_TEXT, *Player::BattleField::ReservationEndTime));
}

void UIBattleFieldView::OnReservationBtnClick() {
    if (RefuseOnceTheFightHasEnded()) {
        return;
    }
    if (GameManager::Instance().Stages().CanStartStage(true)) {
        _uIBattleFieldReservationPopup->Open();
    }
}

void UIBattleFieldView::OnSurrenderBtnClick() {
    if (RefuseOnceTheFightHasEnded()) {
        return;
    }
    // Giving up is left to the game panel's own handler, so both ways to surrender behave alike.
    // Without a panel the click does nothing.
    if (UIGamePanel* panel = UIGamePanel::Find()) {
        panel->OnSurrenderBtnClick();
    }
}

}  // namespace ember

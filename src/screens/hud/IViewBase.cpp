/*
 * Moves the main screen's two bottom anchors up and back as a view comes and goes.
 * RememberBottomAnchors has to run before the first raise, since a raise is measured from the
 * places it stored, and StandBack is a raise of 0. The stand methods move the anchors first and
 * refresh the camera's resolution offset after.
 */
#include "screens/hud/IViewBase.h"

#include "core/camera/CameraHandler.h"
#include "player/UserInfoManager.h"
#include "screens/hud/UIGamePanel.h"

namespace ember {

void IViewBase::RememberBottomAnchors() {
    if (CharacterBottomPos) {
        originalCharacterBottomPos = CharacterBottomPos->AnchoredPosition();
    }
    if (UIBottomPos) {
        originalBottomPos = UIBottomPos->AnchoredPosition();
    }
}

void IViewBase::RaiseBottomAnchors(float characterRaise, float uiRaise) {
    if (CharacterBottomPos) {
        // Set from the remembered place, so raising by 35 twice still leaves 35.
        CharacterBottomPos->SetAnchoredPosition(originalCharacterBottomPos + Vector2{0, characterRaise});
    }
    if (UIBottomPos) {
        UIBottomPos->SetAnchoredPosition(originalBottomPos + Vector2{0, uiRaise});
    }
}

void IViewBase::StandOverSkillList() {
    RaiseBottomAnchors(OVER_SKILL_LIST_CHARACTER_RAISE, OVER_SKILL_LIST_BOTTOM_RAISE);
    if (UIGamePanel* panel = UIGamePanel::Find()) {
        panel->ShowSkillView();
    }
    if (CameraHandler* camera = CameraHandler::Find()) {
        camera->RefreshResolutionOffset();
    }
}

void IViewBase::StandBack() {
    // A view disabled while the scene is torn down has nothing left to move back.
    if (UserInfoManager::IsState()) {
        RaiseBottomAnchors(0, 0);
    }
    if (CameraHandler* camera = CameraHandler::Find()) {
        camera->RefreshResolutionOffset();
    }
}

}  // namespace ember

/*
 * Puts up the fight strip for a stage and takes it down again, moving two rectangles along with
 * it. ShowStage prepares everything first and activates the node near its end, because OnEnable
 * reads the base places that ShowStage sets. OnDisable goes back to the places remembered before
 * the strip came. The two BattleHud functions at the end find the view in the scene and pass the
 * call on to it.
 */
#include "screens/dungeons/UIDungeonView.h"

#include "battle/GameManager.h"
#include "battle/ports/BattleHud.h"
#include "core/camera/CameraHandler.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/event_dungeon/EventDungeon.h"
#include "screens/hud/UIGamePanel.h"
#include "screens/hud/UIViewController.h"
#include "tables/TableManager.h"
#include "tables/rows/StageRows.h"

namespace ember {

namespace {

constexpr TextId FINAL_TOWER_TEXT{32165};

}  // namespace

REGISTER_COMPONENT(UIDungeonView);

void UIDungeonView::Bind(Bindings& b) {
    b("_buttonSkip", _buttonSkip);
    b("_textDesc", _textDesc);
    b.Optional("CharacterBottomPos", CharacterBottomPos);
    b.Optional("UIBottomPos", UIBottomPos);
    b("_init", _init);
    b("ExpandedSize", ExpandedSize);
}

void UIDungeonView::Show() {
    const GameManager* game = GameManager::Find();
    ShowStage(game ? game->CurStageId() : 0);
}

void UIDungeonView::ShowStage(int64_t stageId) {
    // The fight has the battle area as the other dungeons' fights do, whatever tab it was entered from.
    if (UIViewController* views = UIViewController::Find()) {
        views->CloseTabForFight();
    }
    // While shown the rectangles stand raised: where to put them back was taken when the view came.
    if (!IsActiveAndEnabled()) {
        RememberPositions();
    }
    // Both bases must be set before SetActive(true), since OnEnable adds the raises to them: from
    // y 160 the fighter area goes to 195 and the bottom interface to 230.
    originalBottomPos = ORIGINAL_POS;
    originalCharacterBottomPos = ORIGINAL_POS;
    if (UIGamePanel* panel = UIGamePanel::Find()) {
        _buttonSkip->SetOnClick(panel, &UIGamePanel::OnSurrenderBtnClick);
    } else {
        // With no game panel to surrender through, the button must not keep a handler from an
        // earlier showing.
        _buttonSkip->clicked.Clear();
    }
    // Redraw writes the description again from this id.
    shownStageId = stageId;
    SetDescription(stageId);
    SetActive(true);
    CountAsDrawn();
}

// Both bindings are optional, so each rectangle is checked before it is read, here and wherever it
// is moved.
void UIDungeonView::RememberPositions() {
    if (CharacterBottomPos) {
        lastCharacterBottomPos = CharacterBottomPos->AnchoredPosition();
    }
    if (UIBottomPos) {
        lastBottomPos = UIBottomPos->AnchoredPosition();
    }
}

void UIDungeonView::Hide() {
    SetActive(false);
}

void UIDungeonView::OnEnable() {
    if (UIViewController* views = UIViewController::Find()) {
        views->SetFightStrip(&GetNode());
    }
    if (CharacterBottomPos) {
        CharacterBottomPos->SetAnchoredPosition(originalCharacterBottomPos + CHARACTER_RAISE);
    }
    if (UIBottomPos) {
        UIBottomPos->SetAnchoredPosition(originalBottomPos + BOTTOM_RAISE);
    }
    if (CameraHandler* camera = CameraHandler::Find()) {
        camera->RefreshResolutionOffset();
    }
}

void UIDungeonView::OnDisable() {
    if (UIViewController* views = UIViewController::Find()) {
        views->SetFightStrip(nullptr);
    }
    // While the scene shuts down the rectangles may be gone with the user state, so nothing is moved.
    if (UserInfoManager::Find()) {
        if (CharacterBottomPos) {
            // The remembered place is used rather than the base that OnEnable counts from, so a
            // rectangle that stood somewhere other than y 160 returns to its own place.
            CharacterBottomPos->SetAnchoredPosition(lastCharacterBottomPos);
        }
        if (UIBottomPos) {
            UIBottomPos->SetAnchoredPosition(lastBottomPos);
        }
    }
    if (CameraHandler* camera = CameraHandler::Find()) {
        camera->RefreshResolutionOffset();
    }
}

// The text stays as it is when the stage or its theme has no row, and for themes of other kinds.
void UIDungeonView::SetDescription(int64_t stageId) {
    const StageInfoData* stage = TableManager::StageInfoTable().TryGetValue(stageId);
    const ThemeInfoData* theme = stage ? TableManager::ThemeInfoTable().TryGetValue(stage->ThemeId) : nullptr;
    if (!theme) {
        return;
    }
    switch (theme->ThemeContentsType) {
        case ThemeContentsType::FINAL_TOWER:
            _textDesc->SetText(Localization::Dev(FINAL_TOWER_TEXT));
            break;
        case ThemeContentsType::EVENT_DUNGEON:
            // The cache may hold no dungeon yet; the name is then written by a later Redraw.
            if (const auto& dungeon = *Player::EventDungeon::CurrentEventDungeonCache) {
                _textDesc->SetText(dungeon->Name());
            }
            break;
        default:
            break;
    }
}

namespace BattleHud {

void ShowDungeonView(int64_t stageId) {
    // A hidden view is inactive, so the search has to include inactive nodes or the strip could
    // not be brought up again.
    if (UIDungeonView* view = Node::FindComponent<UIDungeonView>(Inactive::INCLUDE)) {
        view->ShowStage(stageId);
    }
}

void HideDungeonView() {
    if (UIDungeonView* view = Node::FindComponent<UIDungeonView>(Inactive::INCLUDE)) {
        view->Hide();
    }
}

}  // namespace BattleHud

}  // namespace ember

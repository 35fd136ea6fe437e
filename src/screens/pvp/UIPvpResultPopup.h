#pragma once

#include <string>

#include "engine/scene/Routine.h"
#include "ui/panels/UIManagedPanel.h"
#include "ui/tasks/ResultCountdown.h"

namespace ember {

class Image;
class Text;
class UICharacterIcon;
class UIpvpSharingPopup;
enum class ThemeContentsType;

/// The end of a fight between players outside the arenas: who won, and after a countdown or a tap the way
/// back to the adventure, to the content screen that the fight was started from.
class UIPvpResultPopup : public UIManagedPanel {
public:
    void SetUI(bool isSurrender, ThemeContentsType themeContentsType);
    void OnConfirmBtnClick();
    /// A surrendered fight, and so every covenant of blood result, has no sharing button.
    void OnClickSharing();
    void GoToNormalStage();

    void Bind(Bindings& b) override;

protected:
    void OnClose() override;

private:
    Routine ShowRoutine();

    Ref<UICharacterIcon> _leftCharacterIcon;
    Ref<UICharacterIcon> _rightCharacterIcon;
    Ref<Text> _textLeftName;
    Ref<Text> _textRightName;
    Ref<Node> _goResult;
    Ref<Node> _goButton;
    /// The paths of the two result pictures, which the template names.
    std::string _spriteWin;
    std::string _spriteLose;
    Ref<Image> _imageResult;
    Ref<Node> _buttonSharing;
    Ref<Node> _goLeftWin;
    Ref<Node> _goRightWin;
    Ref<Text> _textRemainTime;
    Ref<UIpvpSharingPopup> _uIPvpSharingPopup;

    RoutineSlot showRoutine;
    ResultCountdown countdown;
    bool _isSurrender = false;
    ThemeContentsType _themeContentsType{};
};

/// Back from a fight's result: the content screen that it was started from opens again, and the battle
/// field marks are cleared whatever opened.
namespace PvpReturns {
/// The arena, the town or its labyrinth, the flag's map or the covenant; nothing for other fights.
void ReopenContentScreen(ThemeContentsType type);
/// The battle field's or the world battle field's map, by the flag fight's mark.
void ReopenFlagBattleMap();
void ReopenCovenantofBlood();
}  // namespace PvpReturns

}  // namespace ember

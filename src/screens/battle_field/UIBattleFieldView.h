#pragma once

#include "screens/hud/IViewBase.h"

namespace ember {

class Button;
class Text;
class UIBattleFieldConfirmPopup;
class UIBattleFieldReservationPopup;
class UIStopTimer;

/// The strip over the bottom area while a battle field fight runs: after how many seconds the fight ends by
/// itself, the button that changes it, and the game panel's give-up, whose own button the battle field's
/// display hides. It holds the fight's pause: the stop countdown and the two questions that stop the fight.
class UIBattleFieldView : public IViewBase {
public:
    /// The view of the main screen, shown or not; none in a scene without one.
    static UIBattleFieldView* Find();

    void Show() override;
    void Hide() override;
    void SetAutoEndText();

    UIStopTimer& StopTimer() const { return *_uIStopTimer; }
    UIBattleFieldReservationPopup& GetUIBattleFieldReservationPopup() const {
        return *_uIBattleFieldReservationPopup;
    }
    UIBattleFieldConfirmPopup& GetUIBattleFieldConfirmPopup() const { return *_uIBattleFieldConfirmPopup; }

    void Bind(Bindings& b) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Init();
    void OnReservationBtnClick();
    /// The game panel's own give-up, which the battle field's display hides.
    void OnSurrenderBtnClick();
    /// When the fight ends by itself, which the reservation popup changes.
    void Redraw() override { SetAutoEndText(); }

    Ref<Button> _buttonReservation;
    Ref<Button> _buttonSurrender;
    Ref<Text> _textAutoEnd;
    Ref<UIStopTimer> _uIStopTimer;
    Ref<UIBattleFieldReservationPopup> _uIBattleFieldReservationPopup;
    Ref<UIBattleFieldConfirmPopup> _uIBattleFieldConfirmPopup;
};

}  // namespace ember

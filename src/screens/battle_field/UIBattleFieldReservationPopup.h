#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace ember {

class BattleFieldQuantityController;
class Button;
class Text;
class TextInput;

/// Stops a battle field fight and asks after how many playable seconds it should end by itself, between the
/// result time limit and what is left of the day's seconds.
class UIBattleFieldReservationPopup : public Component {
public:
    void Open();
    /// Goes on at the player's game speed, whatever it was before the stop.
    void Close();

    bool IsOpen() const;
    int GetMinQuantity() const { return MinQuantity; }
    int GetMaxQuantity() const { return MaxQuantity; }

    void Bind(Bindings& b) override;

private:
    void SetUI();
    void InitializeView();
    void SetQuantityView(int value);
    void OnValueChangedSeconds(const std::string& value);
    void OnEditEndedSeconds(const std::string& value);
    void OnSaveButtonClick();

    Ref<Text> _textMin;
    Ref<Text> _textMax;
    Ref<Text> _textTitle;
    Ref<Button> _saveButton;
    Ref<Button> _closeButton;
    Ref<BattleFieldQuantityController> _quantityController;
    Ref<TextInput> _inputFieldSeconds;
    int MinQuantity = 0;
    int MaxQuantity = 0;
    bool _isInitialized = false;
    /// The stop timer's seconds when the question opened; none once its close has charged the pause, so a
    /// close of a question that is not open charges nothing.
    std::optional<float> _stopSeconds;
};

}  // namespace ember

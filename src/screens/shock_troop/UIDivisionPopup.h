#pragma once

#include <functional>
#include <string>

#include "sdk/cloud/shock_troop/ShockTroopRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class BattleFieldQuantityController;
class Text;
class TextInput;
class UIItemSlot;

/// Picks how many units of a storage entry one member receives: from 0 to the member's share and what is
/// still unassigned. It sends nothing: the number goes back to the division page.
class UIDivisionPopup : public UIManagedPanel {
public:
    void Open(vantel::StorageUnitDto storageUnitDto, int curAmount, int remainAmount,
              std::function<void(int)> callback);
    void SetUI();
    /// Reads a typed quantity, clamps it to the range and moves the picker there.
    void RefreshUI(const std::string& amount);
    void SetQuantityView(int value);
    void OnClickDivision();

    bool IsOpen() const;
    int MinQuantity = 0;
    int MaxQuantity = 0;

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override {}
    void OnClose() override {}

private:
    void InitializeView();

    Ref<Text> _textMin;
    Ref<Text> _textMax;
    Ref<Text> _textGauge;
    Ref<Text> _textAmount;
    Ref<Text> _textTitle;
    Ref<Button> _buttonDivision;
    Ref<Button> _buttonClose;
    /// Keeps the share set before its first frame, so the first opening holds what it shows.
    Ref<BattleFieldQuantityController> _quantityController;
    Ref<TextInput> _inputFieldAmount;
    Ref<UIItemSlot> _uIItemSlot;
    bool _isInitialized = false;
    vantel::StorageUnitDto _storageUnitDto;
    int _curAmount = 0;
    int _remainAmount = 0;
    std::function<void(int)> _callback;
};

}  // namespace ember

#pragma once

#include "engine/async/Task.h"
#include "sdk/cloud/invade/InvadeRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Text;
class UIItemSlot;

/// What one invasion of a town's currency would carry off and how long it takes, and its start.
class UIDemonTownInvadeInfoPopup : public UIManagedPanel {
public:
    /// The amounts one invasion carries off: without the player's stats and pass, and with them (never more
    /// than the town holds).
    struct Haul {
        int base = 0;
        int expected = 0;
    };

    static Haul HaulOf(float weight, int held);

    void Open(vantel::DemonTownInvadeUserStatusDto target, vantel::ProductionCurrencyDto stock,
              int searchType);
    void SetUI();
    Task<> TryInvade();

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;
    /// The haul and the time follow the player's stats and pass.
    void Redraw() override { SetUI(); }

private:
    void Init();
    void StartInvade();

    Ref<Text> _textDesc;
    Ref<Text> _textTime;
    Ref<Text> _textAmount;
    Ref<Text> _textAddAmount;
    Ref<Node> _goAddAmount;
    Ref<UIItemSlot> _uIItemSlot;
    Ref<Button> _buttonInvade;
    Ref<Button> _buttonClose;
    bool _hasInitOnce = false;
    vantel::DemonTownInvadeUserStatusDto _demonTownInvadeUserStatusDto;
    vantel::ProductionCurrencyDto _productionCurrencyDto;
    int _searchType = 0;
};

}  // namespace ember

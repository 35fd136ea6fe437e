#pragma once

#include <vector>

#include "ui/popups/UIConfirmPopup.h"

namespace ember {

class ViewOptionListSlot;

/// The question before every rune is composed, with the choice of which runes may be used: all, or only
/// those below an upgrade. The choice is kept on the device, and the rune window reads it.
class UIRuneComposeAllConfirmPopup : public UIConfirmPopup {
public:
    static constexpr int FILTER_COUNT = 5;

    void SetUI(std::string_view message, BtnType type, const ConfirmAnswers& answers) override;
    void SetToggle();

    void Bind(Bindings& b) override;

private:
    std::vector<Ref<ViewOptionListSlot>> _viewOptionListSlots;
};

}  // namespace ember

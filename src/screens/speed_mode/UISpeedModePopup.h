#pragma once

#include <optional>

#include "engine/base/DateTime.h"
#include "engine/base/Resettable.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Text;

/// Lets the player start speed mode a few times a day for a rewarded ad, or at once with the ad pass. Speed
/// mode runs the game faster for a while on the stages that allow it.
class UISpeedModePopup : public UIManagedPanel {
public:
    /// When the last accepted tap was, on the device clock; taps within a second of it are ignored.
    static inline Resettable<std::optional<DateTime>> LastClickTime;
    static constexpr double CLICK_GAP_SECONDS = 1;

    Button& ButtonSpeedMode() const { return *_buttonSpeedMode; }

    void Init();
    void RefreshUI();
    void OnClickSpeedMode();
    void UpdateSpeedMode();
    void OnClickPassGuide();
    void OnClickClose();

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    /// The uses left today and the way to the pass; the pass is bought in the popups above, and its uses
    /// count once they have fetched it again.
    void Redraw() override { RefreshUI(); }

private:
    Ref<Button> _buttonSpeedMode;
    Ref<Button> _buttonClose;
    Ref<Text> _textRemainCount;
    Ref<Button> _buttonPurchasePass;
    Ref<Node> _goPassGuide;
    bool _init = false;
};

}  // namespace ember

#pragma once

#include "engine/widgets/Button.h"
#include "ui/panels/UIStateFollower.h"

namespace ember {

class Text;

/// The base of the main screen's shortcut icons: a button with a red dot and a line for the time left. An
/// icon follows the state by its `Redraw`, while its node is in view.
class UIShortCutBtnBase : public UIStateFollower {
public:
    /// Shows or hides the icon, while this component's own node goes on running.
    UIShortCutBtnBase& SetActive(bool active);
    bool IsActive() const { return goWrap->ActiveInHierarchy(); }

    /// It stays hidden while the player has red dots switched off, and shows when they are on again.
    UIShortCutBtnBase& SetActiveRedDot(bool active);
    UIShortCutBtnBase& SetLeftTimeText(std::string_view value);

    template <class Owner, class Function>
    UIShortCutBtnBase& SetOnClick(Owner* owner, Function onClick) {
        button->SetOnClick(owner, std::move(onClick));
        return *this;
    }
    UIShortCutBtnBase& InvokeOnClick();

    void Bind(Bindings& b) override;

protected:
    Ref<Node> goWrap;
    Ref<Node> goRedDot;
    Ref<Button> button;
    Ref<Text> textLeftTime;
};

}  // namespace ember

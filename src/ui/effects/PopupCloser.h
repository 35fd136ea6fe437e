#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// Hides a popup when the player presses anywhere outside it.
class PopupCloser : public Component {
public:
    void ClosePopup() const { popup->SetActive(false); }

    void Bind(Bindings& b) override;

private:
    void Update() override;
    bool IsPointerOverPopup() const;

    Ref<Node> popup;
};

}  // namespace ember

#pragma once

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Image;
class Text;

/// Offers one thing for a price, with a single button.
class UICostConfirmOkPopup : public UIManagedPanel {
public:
    /// The button leaves the popup open: the action closes it if it wants to.
    void SetUI(std::string_view message, int itemId, int itemCnt, std::function<void()> onCenterClick);

    void Bind(Bindings& b) override;

private:
    Ref<Text> descText;
    Ref<Image> costIcon;
    Ref<Text> costText;
    Ref<Button> confirmBtn;
};

}  // namespace ember

#pragma once

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;

/// Explains a feature: a title over a text that scrolls when it is long.
class UIHelpPopup : public UIManagedPanel {
public:
    void SetUI(std::string_view title, std::string_view help);

    void Bind(Bindings& b) override;

private:
    Ref<Text> textTitle;
    Ref<Text> textHelp;
};

}  // namespace ember

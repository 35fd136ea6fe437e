#pragma once

#include <string>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;

/// Tells a banned player that the account is blocked. There is no way past it but quitting.
class UICheatUserPopup : public UIManagedPanel {
public:
    void SetUUIDText(const std::string& text);
    void SetUserNickNameText(const std::string& text);
    void OnBackBtnClick() override;

    void Bind(Bindings& b) override;

private:
    Ref<Text> UUIDText;
    Ref<Text> NameText;
};

}  // namespace ember

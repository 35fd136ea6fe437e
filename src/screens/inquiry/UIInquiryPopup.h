#pragma once

#include <string>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class TextInput;

/// A plain support inquiry: a title and a text, each starting as a template, sent as an e-mail.
class UIInquiryPopup : public UIManagedPanel {
public:
    void OnClickSend();
    void SendEmail();

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;

private:
    /// Neither blank nor the template that the field starts with.
    static bool IsWritten(const std::string& text, const std::string& formal);

    Ref<TextInput> iquiryTitle;
    Ref<TextInput> iquiryDetail;
    Ref<Node> sendBtn;
    std::string formalTitle;
    std::string formalDetail;
};

}  // namespace ember

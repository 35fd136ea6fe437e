#pragma once

#include <string>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Dropdown;
class TextInput;

/// Where a support inquiry is written: its kind, a title and a text that starts as the kind's template. It
/// is sent as an e-mail with the facts that support needs.
class UIInquiryPanel : public UIManagedPanel {
public:
    void Open(int categoryIndex);
    void Init();
    void SetUI();
    void SendInquiryMessage();
    /// Closes at once while the text is the template; otherwise asks first.
    void OnCloseClick();
    /// The back key asks as the close button does.
    void OnBackBtnClick() override;

    int CurIndex() const { return _curIndex; }

    void Bind(Bindings& b) override;

private:
    void OnCategoryChanged(int index);
    void Close();
    std::string TemplateText() const;
    std::string CategoryName() const;

    Ref<TextInput> _inputFieldTitle;
    Ref<TextInput> _inputFieldDetail;
    Ref<Dropdown> _dropdownCategory;
    Ref<Node> _buttonMail;
    Ref<Node> _buttonClose;
    bool isInitialized = false;
    int _curIndex = 0;
};

}  // namespace ember

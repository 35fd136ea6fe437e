/*
 * Shows one category row and passes its tap to whoever filled the row. The setters return the row
 * itself, so the list can chain them, and the row keeps no index: the stored callback knows which
 * category it stands for.
 */
#include "screens/inquiry/ViewISelectInquiryBtn.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"

namespace ember {

REGISTER_COMPONENT(ViewISelectInquiryBtn);

void ViewISelectInquiryBtn::Bind(Bindings& b) {
    Component::Bind(b);
    b("_textTitle", _textTitle);
    b("_goSelectImage", _goSelectImage);
    b("_buttonSelect", _buttonSelect);
    b.Handler("OnSelectClick", &ViewISelectInquiryBtn::OnSelectClick);
}

ViewISelectInquiryBtn& ViewISelectInquiryBtn::SetTextTitle(std::string_view title) {
    _textTitle->SetText(title);
    return *this;
}

ViewISelectInquiryBtn& ViewISelectInquiryBtn::SetActiveSelectImage(bool isSelected) {
    _goSelectImage->SetActive(isSelected);
    return *this;
}

ViewISelectInquiryBtn& ViewISelectInquiryBtn::SetOnClickSelect(std::function<void()> onClick) {
    onClickSelect = std::move(onClick);
    return *this;
}

ViewISelectInquiryBtn& ViewISelectInquiryBtn::SetActive(bool isActive) {
    GetNode().SetActive(isActive);
    return *this;
}

void ViewISelectInquiryBtn::OnSelectClick() {
    // Calling an empty std::function throws, so a tap before a callback is set does nothing.
    if (onClickSelect) {
        onClickSelect();
    }
}

}  // namespace ember

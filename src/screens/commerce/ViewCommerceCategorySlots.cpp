/*
 * Draws the two kinds of rows in the market's category tree. The selected state lives in the
 * public IsSelect field, and changing it draws nothing: the owner sets it and then calls
 * SetActiveSelect or SetActiveItemList to bring the images in line. The big slot also exposes a
 * holder node and a list of middle slots, which are left to the owner.
 */
#include "screens/commerce/ViewCommerceCategorySlots.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace ember {

REGISTER_COMPONENT(ViewCommerceMiddleCategorySlot);
REGISTER_COMPONENT(ViewCommerceBigCategorySlot);

void ViewCommerceMiddleCategorySlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("_textTitle", _textTitle);
    b("_buttonSelect", _buttonSelect);
    b("_goSelect", _goSelect);
}

ViewCommerceMiddleCategorySlot& ViewCommerceMiddleCategorySlot::SetTextTitle(std::string_view text) {
    _textTitle->SetText(text);
    return *this;
}

ViewCommerceMiddleCategorySlot& ViewCommerceMiddleCategorySlot::SetActiveSelect() {
    // Reads IsSelect as it stands, so the field has to be set before this call.
    _goSelect->SetActive(IsSelect);
    return *this;
}

ViewCommerceMiddleCategorySlot& ViewCommerceMiddleCategorySlot::SetOnClickSelect(OnClick callback) {
    onClickSelect = std::move(callback);
    // The parameter has been moved from by now, so the button is given the member.
    _buttonSelect->ReplaceOnClick(this, onClickSelect);
    return *this;
}

ViewCommerceMiddleCategorySlot& ViewCommerceMiddleCategorySlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

void ViewCommerceBigCategorySlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("_textTitle", _textTitle);
    b("_buttonSelect", _buttonSelect);
    b("_goItemList", _goItemList);
    b("_imageDown", _imageDown);
    b("_imageSelect", _imageSelect);
    b("TrsCategoryListHolder", TrsCategoryListHolder);
}

ViewCommerceBigCategorySlot& ViewCommerceBigCategorySlot::SetTextTitle(std::string_view text) {
    _textTitle->SetText(text);
    return *this;
}

ViewCommerceBigCategorySlot& ViewCommerceBigCategorySlot::SetActiveItemList() {
    _goItemList->SetActive(IsSelect);
    _imageSelect->SetActive(IsSelect);
    _imageDown->SetActive(!IsSelect);
    return *this;
}

ViewCommerceBigCategorySlot& ViewCommerceBigCategorySlot::SetOnClickSelect(OnClick callback) {
    onClickSelect = std::move(callback);
    _buttonSelect->ReplaceOnClick(this, onClickSelect);
    return *this;
}

ViewCommerceBigCategorySlot& ViewCommerceBigCategorySlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

}  // namespace ember

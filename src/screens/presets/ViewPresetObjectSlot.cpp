#include "screens/presets/ViewPresetObjectSlot.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {

REGISTER_COMPONENT(ViewPresetObjectSlot);

void ViewPresetObjectSlot::Bind(Bindings& b) {
    b("RedDot", RedDot);
    b("_imageGrade", _imageGrade);
    b("_imageIcon", _imageIcon);
    b("_imageBeastDemonIcon", _imageBeastDemonIcon);
    b("GoStars", GoStars);
    b("_textLevel", _textLevel);
    b("_textCount", _textCount);
    b("_goEquip", _goEquip);
    b("_buttonDetail", _buttonDetail);
    b("_goLock", _goLock);
    b("_goPlus", _goPlus);
    b.Handler("OnClickDetail", &ViewPresetObjectSlot::OnClickDetail);
}

ViewPresetObjectSlot& ViewPresetObjectSlot::SetImageGrade(const Sprite& sprite) {
    _imageGrade->SetSprite(sprite);
    return *this;
}

ViewPresetObjectSlot& ViewPresetObjectSlot::SetImageIcon(const Sprite& sprite) {
    _imageIcon->SetSprite(sprite);
    return *this;
}

ViewPresetObjectSlot& ViewPresetObjectSlot::SetTextLevel(const std::string& text) {
    _textLevel->SetText(text);
    return *this;
}

ViewPresetObjectSlot& ViewPresetObjectSlot::SetTextCount(const std::string& text) {
    _textCount->SetText(text);
    return *this;
}

ViewPresetObjectSlot& ViewPresetObjectSlot::SetActiveEquip(bool flag) {
    _goEquip->SetActive(flag);
    return *this;
}

ViewPresetObjectSlot& ViewPresetObjectSlot::SetActiveLock(bool flag) {
    _goLock->SetActive(flag);
    return *this;
}

ViewPresetObjectSlot& ViewPresetObjectSlot::SetActivePlus(bool flag) {
    _goPlus->SetActive(flag);
    return *this;
}

ViewPresetObjectSlot& ViewPresetObjectSlot::SetActiveIcon(bool flag) {
    _imageIcon->GetNode().SetActive(flag);
    return *this;
}

ViewPresetObjectSlot& ViewPresetObjectSlot::SetActiveBeastDemonIcon(bool flag) {
    _imageBeastDemonIcon->GetNode().SetActive(flag);
    return *this;
}

ViewPresetObjectSlot& ViewPresetObjectSlot::SetActive(bool flag) {
    GetNode().SetActive(flag);
    return *this;
}

ViewPresetObjectSlot& ViewPresetObjectSlot::SetEnableDetail(bool flag) {
    _buttonDetail->SetInteractable(flag);
    return *this;
}

ViewPresetObjectSlot& ViewPresetObjectSlot::SetOnClickDetail(OnClick action) {
    onClickDetail = std::move(action);
    return *this;
}

void ViewPresetObjectSlot::OnClickDetail() {
    if (onClickDetail) {
        onClickDetail();
    }
}

ViewPresetObjectSlot& ViewPresetObjectSlot::SetStarGrade(int starGrade) {
    for (size_t i = 0; i < GoStars.size(); ++i) {
        GoStars[i]->SetActive(static_cast<int>(i) <= starGrade);
    }
    return *this;
}

}  // namespace ember

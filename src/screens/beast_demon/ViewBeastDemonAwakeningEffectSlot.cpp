#include "screens/beast_demon/ViewBeastDemonAwakeningEffectSlot.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "tables/wording/GradeColors.h"

namespace ember {

REGISTER_COMPONENT(ViewBeastDemonAwakeningEffectSlot);

void ViewBeastDemonAwakeningEffectSlot::Bind(Bindings& b) {
    b("_imageElement", _imageElement);
    b("_imageGrade", _imageGrade);
    b("_textName", _textName);
    b("_textValue", _textValue);
    b("_textOpenCondition", _textOpenCondition);
    b("_goLock", _goLock);
}

ViewBeastDemonAwakeningEffectSlot& ViewBeastDemonAwakeningEffectSlot::SetTextName(const std::string& text) {
    _textName->SetText(text);
    return *this;
}

ViewBeastDemonAwakeningEffectSlot& ViewBeastDemonAwakeningEffectSlot::SetTextValue(const std::string& text) {
    _textValue->SetText(text);
    return *this;
}

ViewBeastDemonAwakeningEffectSlot& ViewBeastDemonAwakeningEffectSlot::SetTextOpenCondition(
    const std::string& text) {
    _textOpenCondition->SetText(text);
    return *this;
}

ViewBeastDemonAwakeningEffectSlot& ViewBeastDemonAwakeningEffectSlot::SetActiveLock(bool flag) {
    _goLock->SetActive(flag);
    return *this;
}

bool ViewBeastDemonAwakeningEffectSlot::IsLockShown() const {
    return _goLock->ActiveSelf();
}

ViewBeastDemonAwakeningEffectSlot& ViewBeastDemonAwakeningEffectSlot::SetActive(bool flag) {
    GetNode().SetActive(flag);
    return *this;
}

ViewBeastDemonAwakeningEffectSlot& ViewBeastDemonAwakeningEffectSlot::SetGrade(int grade) {
    CommonUI::SetGradeColor(&*_imageGrade, grade);
    return *this;
}

}  // namespace ember

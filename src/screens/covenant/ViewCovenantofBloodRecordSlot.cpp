#include "screens/covenant/ViewCovenantofBloodRecordSlot.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "screens/arena/ArenaSharing.h"
#include "screens/hud/UICharacterIcon.h"

namespace ember {

REGISTER_COMPONENT(ViewCovenantofBloodRecordSlot);

void ViewCovenantofBloodRecordSlot::Bind(Bindings& b) {
    b("_textLeftName", _textLeftName);
    b("_textRightName", _textRightName);
    b("_textCreatedTime", _textCreatedTime);
    b("_buttonSharing", _buttonSharing);
    b("_goLeftWin", _goLeftWin);
    b("_goRightWin", _goRightWin);
    b("_buttonLeftProfile", _buttonLeftProfile);
    b("_buttonRightProfile", _buttonRightProfile);
    b("LeftCharacterIcon", _leftCharacterIcon);
    b("RightCharacterIcon", _rightCharacterIcon);
    b("ViewChatSelectPopUp", _viewChatSelectPopUp);
}

ViewCovenantofBloodRecordSlot& ViewCovenantofBloodRecordSlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

ViewCovenantofBloodRecordSlot& ViewCovenantofBloodRecordSlot::SetTextLeftName(const std::string& text) {
    _textLeftName->SetText(text);
    return *this;
}

ViewCovenantofBloodRecordSlot& ViewCovenantofBloodRecordSlot::SetTextRightName(const std::string& text) {
    _textRightName->SetText(text);
    return *this;
}

ViewCovenantofBloodRecordSlot& ViewCovenantofBloodRecordSlot::SetActiveLeftWin(bool active) {
    _goLeftWin->SetActive(active);
    return *this;
}

ViewCovenantofBloodRecordSlot& ViewCovenantofBloodRecordSlot::SetActiveRightWin(bool active) {
    _goRightWin->SetActive(active);
    return *this;
}

ViewCovenantofBloodRecordSlot& ViewCovenantofBloodRecordSlot::SetTextCreatedTime(const std::string& text) {
    _textCreatedTime->SetText(text);
    return *this;
}

ViewCovenantofBloodRecordSlot& ViewCovenantofBloodRecordSlot::SetOnClickSharing(
    std::function<void()> action) {
    _buttonSharing->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewCovenantofBloodRecordSlot& ViewCovenantofBloodRecordSlot::SetOnClickLeftProfile(
    std::function<void()> action) {
    _buttonLeftProfile->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewCovenantofBloodRecordSlot& ViewCovenantofBloodRecordSlot::SetOnClickRightProfile(
    std::function<void()> action) {
    _buttonRightProfile->ReplaceOnClick(this, std::move(action));
    return *this;
}

}  // namespace ember

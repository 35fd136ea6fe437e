#include "screens/arena/ViewArenaRecordSlot.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "screens/arena/ArenaSharing.h"
#include "screens/hud/UICharacterIcon.h"

namespace ember {

REGISTER_COMPONENT(ViewArenaRecordSlot);

void ViewArenaRecordSlot::Bind(Bindings& b) {
    b("_textLeftName", _textLeftName);
    b("_textRightName", _textRightName);
    b("_textCreatedTime", _textCreatedTime);
    b("_buttonSharing", _buttonSharing);
    b("_goLeftWin", _goLeftWin);
    b("_goRightWin", _goRightWin);
    b("_buttonLeftProfile", _buttonLeftProfile);
    b("_buttonRightProfile", _buttonRightProfile);
    b("_textLeftScore", _textLeftScore);
    b("_textRightScore", _textRightScore);
    b("_goLeftUpImage", _goLeftUpImage);
    b("_goLeftDownImage", _goLeftDownImage);
    b("_goRightUpImage", _goRightUpImage);
    b("_goRightDownImage", _goRightDownImage);
    b("LeftCharacterIcon", _leftCharacterIcon);
    b("RightCharacterIcon", _rightCharacterIcon);
    b("ViewChatSelectPopUp", _viewChatSelectPopUp);
}

ViewArenaRecordSlot& ViewArenaRecordSlot::SetTextCreateTime(const std::string& text) {
    _textCreatedTime->SetText(text);
    return *this;
}

ViewArenaRecordSlot& ViewArenaRecordSlot::SetTextLeftName(const std::string& text) {
    _textLeftName->SetText(text);
    return *this;
}

ViewArenaRecordSlot& ViewArenaRecordSlot::SetTextRightName(const std::string& text) {
    _textRightName->SetText(text);
    return *this;
}

ViewArenaRecordSlot& ViewArenaRecordSlot::SetTextLeftScore(const std::string& text) {
    _textLeftScore->SetText(text);
    return *this;
}

ViewArenaRecordSlot& ViewArenaRecordSlot::SetTextRightScore(const std::string& text) {
    _textRightScore->SetText(text);
    return *this;
}

ViewArenaRecordSlot& ViewArenaRecordSlot::SetOnClickSharing(std::function<void()> action) {
    _buttonSharing->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewArenaRecordSlot& ViewArenaRecordSlot::SetOnClickLeftProfile(std::function<void()> action) {
    _buttonLeftProfile->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewArenaRecordSlot& ViewArenaRecordSlot::SetOnClickRightProfile(std::function<void()> action) {
    _buttonRightProfile->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewArenaRecordSlot& ViewArenaRecordSlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

ViewArenaRecordSlot& ViewArenaRecordSlot::SetActiveLeftWin(bool active) {
    _goLeftWin->SetActive(active);
    return *this;
}

ViewArenaRecordSlot& ViewArenaRecordSlot::SetActiveRightWin(bool active) {
    _goRightWin->SetActive(active);
    return *this;
}

ViewArenaRecordSlot& ViewArenaRecordSlot::SetActiveLeftUpImage(bool active) {
    _goLeftUpImage->SetActive(active);
    return *this;
}

ViewArenaRecordSlot& ViewArenaRecordSlot::SetActiveLeftDownImage(bool active) {
    _goLeftDownImage->SetActive(active);
    return *this;
}

ViewArenaRecordSlot& ViewArenaRecordSlot::SetActiveRightUpImage(bool active) {
    _goRightUpImage->SetActive(active);
    return *this;
}

ViewArenaRecordSlot& ViewArenaRecordSlot::SetActiveRightDownImage(bool active) {
    _goRightDownImage->SetActive(active);
    return *this;
}

}  // namespace ember

/*
 * Binds the score texts and arrow nodes of a record slot and passes values straight to them. Bind
 * must have run before a setter is called, since each one goes through a bound reference. The
 * setters return the slot itself, so a caller can chain them.
 */
#include "screens/arena/ViewArenaRecordSlot.h"

namespace ember {

REGISTER_COMPONENT(ViewArenaRecordSlot);

void ViewArenaRecordSlot::Bind(Bindings& b) {
    SharedBattleRecordSlot::Bind(b);
    b("_textLeftScore", _textLeftScore);
    b("_textRightScore", _textRightScore);
    b("_goLeftUpImage", _goLeftUpImage);
    b("_goLeftDownImage", _goLeftDownImage);
    b("_goRightUpImage", _goRightUpImage);
    b("_goRightDownImage", _goRightDownImage);
}

ViewArenaRecordSlot& ViewArenaRecordSlot::SetTextLeftScore(const std::string& text) {
    _textLeftScore->SetText(text);
    return *this;
}

ViewArenaRecordSlot& ViewArenaRecordSlot::SetTextRightScore(const std::string& text) {
    _textRightScore->SetText(text);
    return *this;
}

// Touches only this arrow: turning the up arrow on does not turn the down arrow off, so a caller
// sets both.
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

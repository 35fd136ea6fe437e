/*
 * Wires the storage page's two sort headers and its empty notice, and hands the list and the merge
 * button to the caller by reference. No sorting happens here: a click on a header runs the
 * caller's action, and a new order or header text has to come from the caller.
 */
#include "screens/shock_troop/ViewShockTroopStoragePage.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"

namespace ember {

REGISTER_COMPONENT(ViewShockTroopStoragePage);

void ViewShockTroopStoragePage::Bind(Bindings& b) {
    b("_goEmpty", _goEmpty);
    b("_buttonGrade", _buttonGrade);
    b("_textGrade", _textGrade);
    b("_buttonRemainTime", _buttonRemainTime);
    b("_textRemainTime", _textRemainTime);
    b("StorageItemListView", _storageItemListView);
    b("ButtonMerge", _buttonMerge);
}

ViewShockTroopStoragePage& ViewShockTroopStoragePage::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

ViewShockTroopStoragePage& ViewShockTroopStoragePage::SetActiveEmpty(bool active) {
    _goEmpty->SetActive(active);
    return *this;
}

ViewShockTroopStoragePage& ViewShockTroopStoragePage::SetTextGrade(const std::string& text) {
    _textGrade->SetText(text);
    return *this;
}

ViewShockTroopStoragePage& ViewShockTroopStoragePage::SetTextRemainTime(const std::string& text) {
    _textRemainTime->SetText(text);
    return *this;
}

// Swaps the action with this page as its owner, so setting it again leaves one action on the
// header instead of two.
ViewShockTroopStoragePage& ViewShockTroopStoragePage::SetOnClickGrade(std::function<void()> action) {
    _buttonGrade->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewShockTroopStoragePage& ViewShockTroopStoragePage::SetOnClickRemainTime(std::function<void()> action) {
    _buttonRemainTime->ReplaceOnClick(this, std::move(action));
    return *this;
}

}  // namespace ember

/*
 * Passes texts, click actions and visibility straight to the bound widgets and takes no decision
 * of its own. Bind has to fill the references before the first setter runs, because the setters
 * use them without a check. What a caller does not set stays as it was, so a slot that is filled
 * again needs every value that may differ.
 */
#include "screens/battle_field/ViewBattleFieldEnterSlot.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace ember {

REGISTER_COMPONENT(ViewBattleFieldEnterSlot);

void ViewBattleFieldEnterSlot::Bind(Bindings& b) {
    b("_textName", _textName);
    b("_textRemainTime", _textRemainTime);
    b("_textAttackCount", _textAttackCount);
    b("_textSeasonRemainTime", _textSeasonRemainTime);
    b("_textGroupServers", _textGroupServers);
    b("_buttonRecord", _buttonRecord);
    b("_buttonEnter", _buttonEnter);
    b("_buttonRanking", _buttonRanking);
    b("_goInfo", _goInfo);
    b("_goLock", _goLock);
    b("_goEmpty", _goEmpty);
}

ViewBattleFieldEnterSlot& ViewBattleFieldEnterSlot::SetTextName(const std::string& text) {
    _textName->SetText(text);
    return *this;
}

ViewBattleFieldEnterSlot& ViewBattleFieldEnterSlot::SetTextRemainTime(const std::string& text) {
    _textRemainTime->SetText(text);
    return *this;
}

ViewBattleFieldEnterSlot& ViewBattleFieldEnterSlot::SetTextAttackCount(const std::string& text) {
    _textAttackCount->SetText(text);
    return *this;
}

ViewBattleFieldEnterSlot& ViewBattleFieldEnterSlot::SetTextSeasonRemainTime(const std::string& text) {
    _textSeasonRemainTime->SetText(text);
    return *this;
}

ViewBattleFieldEnterSlot& ViewBattleFieldEnterSlot::SetTextGroupServers(const std::string& text) {
    _textGroupServers->SetText(text);
    return *this;
}

// The action is replaced under this slot as the owner, not added, so filling the slot again does
// not pile up actions on one tap. The enter and ranking buttons follow the same rule.
ViewBattleFieldEnterSlot& ViewBattleFieldEnterSlot::SetOnClickRecord(std::function<void()> action) {
    _buttonRecord->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewBattleFieldEnterSlot& ViewBattleFieldEnterSlot::SetOnClickEnter(std::function<void()> action) {
    _buttonEnter->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewBattleFieldEnterSlot& ViewBattleFieldEnterSlot::SetOnClickRanking(std::function<void()> action) {
    _buttonRanking->ReplaceOnClick(this, std::move(action));
    return *this;
}

// Switches the slot's own node and with it the whole entry, while the three setters below switch
// single parts.
ViewBattleFieldEnterSlot& ViewBattleFieldEnterSlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

// The info, lock and empty parts do not exclude each other here. A caller that unlocks a slot has
// to hide the lock and show the info in separate calls.
ViewBattleFieldEnterSlot& ViewBattleFieldEnterSlot::SetActiveInfo(bool active) {
    _goInfo->SetActive(active);
    return *this;
}

ViewBattleFieldEnterSlot& ViewBattleFieldEnterSlot::SetActiveLock(bool active) {
    _goLock->SetActive(active);
    return *this;
}

ViewBattleFieldEnterSlot& ViewBattleFieldEnterSlot::SetActiveEmpty(bool active) {
    _goEmpty->SetActive(active);
    return *this;
}

}  // namespace ember

/*
 * Gives four small views setters that write straight to their widgets. Apart from the two tint
 * colours the views keep no data: a popup fills a slot by chaining setters, and what it does not
 * set keeps its previous look, which matters when a slot is filled again. The check box click is
 * the one event wired here, and it does not move the mark by itself; that changes through
 * SetActiveCheck.
 */
#include "screens/common_popups/SmallViews.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace ember {

REGISTER_COMPONENT(ButtonOnOffColor);

void ButtonOnOffColor::Bind(Bindings& b) {
    b("image", image);
    // The tints are bound like the image, so a layout can replace the white and gray they start
    // with.
    b("onColor", onColor);
    b("offColor", offColor);
}

void ButtonOnOffColor::SetOnOff(bool on) {
    image->SetColor(on ? onColor : offColor);
}

REGISTER_COMPONENT(UIBossRaidAutoClearAllPopupSlot);

void UIBossRaidAutoClearAllPopupSlot::Bind(Bindings& b) {
    b("_textName", _textName);
    b("_textRaidCount", _textRaidCount);
    b("_buttonCheck", _buttonCheck);
    b("_goCheck", _goCheck);
    b("_goLock", _goLock);
}

UIBossRaidAutoClearAllPopupSlot& UIBossRaidAutoClearAllPopupSlot::SetTextName(std::string_view text) {
    _textName->SetText(text);
    return *this;
}

UIBossRaidAutoClearAllPopupSlot& UIBossRaidAutoClearAllPopupSlot::SetTextRaidCount(std::string_view text) {
    _textRaidCount->SetText(text);
    return *this;
}

UIBossRaidAutoClearAllPopupSlot& UIBossRaidAutoClearAllPopupSlot::SetActive(bool isActive) {
    GetNode().SetActive(isActive);
    return *this;
}

UIBossRaidAutoClearAllPopupSlot& UIBossRaidAutoClearAllPopupSlot::SetOnClickCheck(
    std::function<void()> action) {
    // Cleared first, so filling the slot again does not stack a second action on the earlier one.
    _buttonCheck->clicked.Clear();
    // An empty function is not subscribed, since calling one throws.
    if (action) {
        _buttonCheck->clicked.Subscribe(this, std::move(action));
    }
    return *this;
}

UIBossRaidAutoClearAllPopupSlot& UIBossRaidAutoClearAllPopupSlot::SetActiveCheck(bool isActive) {
    _goCheck->SetActive(isActive);
    return *this;
}

UIBossRaidAutoClearAllPopupSlot& UIBossRaidAutoClearAllPopupSlot::SetActiveLock(bool isActive) {
    _goLock->SetActive(isActive);
    return *this;
}

REGISTER_COMPONENT(ViewEquipmentUpgradeChance);

void ViewEquipmentUpgradeChance::Bind(Bindings& b) {
    b("_textTitle", _textTitle);
    b("_textValue", _textValue);
}

ViewEquipmentUpgradeChance& ViewEquipmentUpgradeChance::SetTextTitle(std::string_view text) {
    _textTitle->SetText(text);
    return *this;
}

ViewEquipmentUpgradeChance& ViewEquipmentUpgradeChance::SetTextValue(std::string_view text) {
    _textValue->SetText(text);
    return *this;
}

ViewEquipmentUpgradeChance& ViewEquipmentUpgradeChance::SetActive(bool isActive) {
    GetNode().SetActive(isActive);
    return *this;
}

REGISTER_COMPONENT(ViewSummonChanceSlot);

void ViewSummonChanceSlot::Bind(Bindings& b) {
    b("_textChance", _textChance);
}

ViewSummonChanceSlot& ViewSummonChanceSlot::SetTextChance(std::string_view text) {
    _textChance->SetText(text);
    return *this;
}

ViewSummonChanceSlot& ViewSummonChanceSlot::SetActive(bool isActive) {
    GetNode().SetActive(isActive);
    return *this;
}

}  // namespace ember

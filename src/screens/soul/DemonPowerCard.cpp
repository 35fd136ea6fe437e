/*
 * Implements the card shared by souls, wings, egos and carriages as thin setters over bound scene
 * nodes. `Bind` must come first, because the setters use the references unchecked. A tap arrives
 * through the bound `OnClickDetail` handler and is passed on to the action the screen stored.
 */
#include "screens/soul/DemonPowerCard.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {

// The subclasses without a body of their own are still registered one by one, each as a component
// type in its own right.
REGISTER_COMPONENT(DemonPowerCard);
REGISTER_COMPONENT(ViewSoulSlot);
REGISTER_COMPONENT(ViewDemonPowerSlot);
REGISTER_COMPONENT(ViewWingSlot);
REGISTER_COMPONENT(ViewEgoSlot);
REGISTER_COMPONENT(ViewCarriageSlot);

void DemonPowerCard::Bind(Bindings& b) {
    b("RedDot", RedDot);
    b("_imageGrade", _imageGrade);
    b("_imageIcon", _imageIcon);
    b("_textLevel", _textLevel);
    b("_textCount", _textCount);
    b("_goEquip", _goEquip);
    b("_buttonDetail", _buttonDetail);
    b("_goLock", _goLock);
    b("_goRelease", _goRelease);
    b("_goOutLine", _goOutLine);
    b("_goDefault", _goDefault);
    b("_goEmpty", _goEmpty);
    b.Handler("OnClickDetail", &DemonPowerCard::OnClickDetail);
}

DemonPowerCard& DemonPowerCard::SetImageGrade(Sprite sprite) {
    _imageGrade->SetSprite(std::move(sprite));
    return *this;
}

DemonPowerCard& DemonPowerCard::SetImageIcon(Sprite sprite) {
    _imageIcon->SetSprite(std::move(sprite));
    return *this;
}

DemonPowerCard& DemonPowerCard::SetTextLevel(const std::string& text) {
    _textLevel->SetText(text);
    return *this;
}

DemonPowerCard& DemonPowerCard::SetTextCount(const std::string& text) {
    _textCount->SetText(text);
    return *this;
}

// Replaces the earlier action, so a reused card runs only the latest one.
DemonPowerCard& DemonPowerCard::SetOnClickDetail(OnClick action) {
    onClickDetail = std::move(action);
    return *this;
}

void DemonPowerCard::OnClickDetail() {
    // Calling an empty `std::function` throws, so a tap on a card without an action is ignored
    // here.
    if (onClickDetail) {
        onClickDetail();
    }
}

DemonPowerCard& DemonPowerCard::SetActive(bool flag) {
    GetNode().SetActive(flag);
    return *this;
}

DemonPowerCard& DemonPowerCard::SetActiveRedDot(bool flag) {
    RedDot->Show(flag);
    return *this;
}

DemonPowerCard& DemonPowerCard::SetActiveEquip(bool flag) {
    _goEquip->SetActive(flag);
    return *this;
}

DemonPowerCard& DemonPowerCard::SetActiveOutLine(bool flag) {
    _goOutLine->SetActive(flag);
    return *this;
}

DemonPowerCard& DemonPowerCard::SetActiveLock(bool flag) {
    _goLock->SetActive(flag);
    return *this;
}

DemonPowerCard& DemonPowerCard::SetActiveRelease(bool flag) {
    _goRelease->SetActive(flag);
    return *this;
}

DemonPowerCard& DemonPowerCard::SetActiveIcon(bool flag) {
    // Switches the image's own node, so the sprite set before is kept while hidden.
    _imageIcon->GetNode().SetActive(flag);
    return *this;
}

DemonPowerCard& DemonPowerCard::SetActiveDefault(bool flag) {
    _goDefault->SetActive(flag);
    return *this;
}

DemonPowerCard& DemonPowerCard::SetActiveEmpty(bool flag) {
    _goEmpty->SetActive(flag);
    return *this;
}

void ViewSoulSlot::Bind(Bindings& b) {
    // The base fields are bound here too; an override that skipped this call would leave every
    // inherited setter without its node.
    DemonPowerCard::Bind(b);
    b("_goPlus", _goPlus);
}

// Returns the soul card, while the inherited setters return `DemonPowerCard`. In a chain this call
// therefore has to come before them.
ViewSoulSlot& ViewSoulSlot::SetActivePlus(bool flag) {
    _goPlus->SetActive(flag);
    return *this;
}

}  // namespace ember

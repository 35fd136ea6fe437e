#include "screens/invade/ViewDemonTownInvadeBattleRecordSlot.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "screens/hud/UICharacterIcon.h"

namespace ember {
namespace {

void Rebind(Button& button, Component* owner, std::function<void()> action) {
    button.clicked.Clear();
    if (action) {
        button.SetOnClick(owner, std::move(action));
    }
}

}  // namespace

REGISTER_COMPONENT(ViewDemonTownInvadeBattleRecordSlot);

void ViewDemonTownInvadeBattleRecordSlot::Bind(Bindings& b) {
    b("_textLeftName", _textLeftName);
    b("_textRightName", _textRightName);
    b("_textCreatedTime", _textCreatedTime);
    b("_textHostName", _textHostName);
    b("_goLeftWin", _goLeftWin);
    b("_goRightWin", _goRightWin);
    b("_buttonLeftProfile", _buttonLeftProfile);
    b("_buttonRightProfile", _buttonRightProfile);
    b("_goLeftDebuffIcon", _goLeftDebuffIcon);
    b("_goRightDebuffIcon", _goRightDebuffIcon);
    b("_textLeftDebuffCount", _textLeftDebuffCount);
    b("_textRightDebuffCount", _textRightDebuffCount);
    b("_textLeftHP", _textLeftHP);
    b("_textRightHP", _textRightHP);
    b("LeftCharacterIcon", _leftCharacterIcon);
    b("RightCharacterIcon", _rightCharacterIcon);
    b("SliderLeftHP", _sliderLeftHP);
    b("SliderRightHP", _sliderRightHP);
}

ViewDemonTownInvadeBattleRecordSlot& ViewDemonTownInvadeBattleRecordSlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

ViewDemonTownInvadeBattleRecordSlot& ViewDemonTownInvadeBattleRecordSlot::SetTextLeftName(
    const std::string& text) {
    _textLeftName->SetText(text);
    return *this;
}

ViewDemonTownInvadeBattleRecordSlot& ViewDemonTownInvadeBattleRecordSlot::SetTextRightName(
    const std::string& text) {
    _textRightName->SetText(text);
    return *this;
}

ViewDemonTownInvadeBattleRecordSlot& ViewDemonTownInvadeBattleRecordSlot::SetActiveLeftWin(bool active) {
    _goLeftWin->SetActive(active);
    return *this;
}

ViewDemonTownInvadeBattleRecordSlot& ViewDemonTownInvadeBattleRecordSlot::SetActiveRightWin(bool active) {
    _goRightWin->SetActive(active);
    return *this;
}

ViewDemonTownInvadeBattleRecordSlot& ViewDemonTownInvadeBattleRecordSlot::SetTextCreateTime(
    const std::string& text) {
    _textCreatedTime->SetText(text);
    return *this;
}

ViewDemonTownInvadeBattleRecordSlot& ViewDemonTownInvadeBattleRecordSlot::SetActiveLeftDebuffIcon(
    bool active) {
    _goLeftDebuffIcon->SetActive(active);
    return *this;
}

ViewDemonTownInvadeBattleRecordSlot& ViewDemonTownInvadeBattleRecordSlot::SetTextLeftDebuffCount(
    const std::string& text) {
    _textLeftDebuffCount->SetText(text);
    return *this;
}

ViewDemonTownInvadeBattleRecordSlot& ViewDemonTownInvadeBattleRecordSlot::SetActiveRightDebuffIcon(
    bool active) {
    _goRightDebuffIcon->SetActive(active);
    return *this;
}

ViewDemonTownInvadeBattleRecordSlot& ViewDemonTownInvadeBattleRecordSlot::SetTextRightDebuffCount(
    const std::string& text) {
    _textRightDebuffCount->SetText(text);
    return *this;
}

ViewDemonTownInvadeBattleRecordSlot& ViewDemonTownInvadeBattleRecordSlot::SetLeftHPText(
    const std::string& text) {
    _textLeftHP->SetText(text);
    return *this;
}

ViewDemonTownInvadeBattleRecordSlot& ViewDemonTownInvadeBattleRecordSlot::SetRightHPText(
    const std::string& text) {
    _textRightHP->SetText(text);
    return *this;
}

ViewDemonTownInvadeBattleRecordSlot& ViewDemonTownInvadeBattleRecordSlot::SetTextHostName(
    const std::string& text) {
    _textHostName->SetText(text);
    return *this;
}

ViewDemonTownInvadeBattleRecordSlot& ViewDemonTownInvadeBattleRecordSlot::SetOnClickLeftProfile(
    std::function<void()> action) {
    Rebind(*_buttonLeftProfile, this, std::move(action));
    return *this;
}

ViewDemonTownInvadeBattleRecordSlot& ViewDemonTownInvadeBattleRecordSlot::SetOnClickRightProfile(
    std::function<void()> action) {
    Rebind(*_buttonRightProfile, this, std::move(action));
    return *this;
}

}  // namespace ember

#include "screens/labyrinth/ViewDemonTownLabyrinthBattleRecordSlot.h"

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

REGISTER_COMPONENT(ViewDemonTownLabyrinthBattleRecordSlot);

void ViewDemonTownLabyrinthBattleRecordSlot::Bind(Bindings& b) {
    b("_textLeftName", _textLeftName);
    b("_textRightName", _textRightName);
    b("_textCreatedTime", _textCreatedTime);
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
    b("LeftCharacterIcon", leftCharacterIcon);
    b("RightCharacterIcon", rightCharacterIcon);
    b("SliderLeftHP", sliderLeftHP);
    b("SliderRightHP", sliderRightHP);
}

ViewDemonTownLabyrinthBattleRecordSlot& ViewDemonTownLabyrinthBattleRecordSlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

ViewDemonTownLabyrinthBattleRecordSlot& ViewDemonTownLabyrinthBattleRecordSlot::SetTextLeftName(
    const std::string& text) {
    _textLeftName->SetText(text);
    return *this;
}

ViewDemonTownLabyrinthBattleRecordSlot& ViewDemonTownLabyrinthBattleRecordSlot::SetTextRightName(
    const std::string& text) {
    _textRightName->SetText(text);
    return *this;
}

ViewDemonTownLabyrinthBattleRecordSlot& ViewDemonTownLabyrinthBattleRecordSlot::SetTextCreateTime(
    const std::string& text) {
    _textCreatedTime->SetText(text);
    return *this;
}

ViewDemonTownLabyrinthBattleRecordSlot& ViewDemonTownLabyrinthBattleRecordSlot::SetTextLeftDebuffCount(
    const std::string& text) {
    _textLeftDebuffCount->SetText(text);
    return *this;
}

ViewDemonTownLabyrinthBattleRecordSlot& ViewDemonTownLabyrinthBattleRecordSlot::SetTextRightDebuffCount(
    const std::string& text) {
    _textRightDebuffCount->SetText(text);
    return *this;
}

ViewDemonTownLabyrinthBattleRecordSlot& ViewDemonTownLabyrinthBattleRecordSlot::SetLeftHPText(
    const std::string& text) {
    _textLeftHP->SetText(text);
    return *this;
}

ViewDemonTownLabyrinthBattleRecordSlot& ViewDemonTownLabyrinthBattleRecordSlot::SetRightHPText(
    const std::string& text) {
    _textRightHP->SetText(text);
    return *this;
}

ViewDemonTownLabyrinthBattleRecordSlot& ViewDemonTownLabyrinthBattleRecordSlot::SetActiveLeftWin(
    bool active) {
    _goLeftWin->SetActive(active);
    return *this;
}

ViewDemonTownLabyrinthBattleRecordSlot& ViewDemonTownLabyrinthBattleRecordSlot::SetActiveRightWin(
    bool active) {
    _goRightWin->SetActive(active);
    return *this;
}

ViewDemonTownLabyrinthBattleRecordSlot& ViewDemonTownLabyrinthBattleRecordSlot::SetActiveLeftDebuffIcon(
    bool active) {
    _goLeftDebuffIcon->SetActive(active);
    return *this;
}

ViewDemonTownLabyrinthBattleRecordSlot& ViewDemonTownLabyrinthBattleRecordSlot::SetActiveRightDebuffIcon(
    bool active) {
    _goRightDebuffIcon->SetActive(active);
    return *this;
}

ViewDemonTownLabyrinthBattleRecordSlot& ViewDemonTownLabyrinthBattleRecordSlot::SetOnClickLeftProfile(
    std::function<void()> action) {
    Rebind(*_buttonLeftProfile, this, std::move(action));
    return *this;
}

ViewDemonTownLabyrinthBattleRecordSlot& ViewDemonTownLabyrinthBattleRecordSlot::SetOnClickRightProfile(
    std::function<void()> action) {
    Rebind(*_buttonRightProfile, this, std::move(action));
    return *this;
}

}  // namespace ember

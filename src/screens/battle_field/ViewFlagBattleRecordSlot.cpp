#include "screens/battle_field/ViewFlagBattleRecordSlot.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "screens/arena/ArenaSharing.h"
#include "screens/hud/UICharacterIcon.h"

namespace ember {

REGISTER_COMPONENT(ViewFlagBattleRecordSlot);

void ViewFlagBattleRecordSlot::Bind(Bindings& b) {
    b("_textLeftName", _textLeftName);
    b("_textRightName", _textRightName);
    b("_textCreatedTime", _textCreatedTime);
    b("_buttonSharing", _buttonSharing);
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
    b("ViewChatSelectPopUp", _viewChatSelectPopUp);
    b("SliderLeftHP", _sliderLeftHP);
    b("SliderRightHP", _sliderRightHP);
}

ViewFlagBattleRecordSlot& ViewFlagBattleRecordSlot::SetTextCreateTime(const std::string& text) {
    _textCreatedTime->SetText(text);
    return *this;
}

ViewFlagBattleRecordSlot& ViewFlagBattleRecordSlot::SetTextLeftName(const std::string& text) {
    _textLeftName->SetText(text);
    return *this;
}

ViewFlagBattleRecordSlot& ViewFlagBattleRecordSlot::SetTextRightName(const std::string& text) {
    _textRightName->SetText(text);
    return *this;
}

ViewFlagBattleRecordSlot& ViewFlagBattleRecordSlot::SetTextLeftDebuffCount(const std::string& text) {
    _textLeftDebuffCount->SetText(text);
    return *this;
}

ViewFlagBattleRecordSlot& ViewFlagBattleRecordSlot::SetTextRightDebuffCount(const std::string& text) {
    _textRightDebuffCount->SetText(text);
    return *this;
}

ViewFlagBattleRecordSlot& ViewFlagBattleRecordSlot::SetLeftHPText(const std::string& text) {
    _textLeftHP->SetText(text);
    return *this;
}

ViewFlagBattleRecordSlot& ViewFlagBattleRecordSlot::SetRightHPText(const std::string& text) {
    _textRightHP->SetText(text);
    return *this;
}

ViewFlagBattleRecordSlot& ViewFlagBattleRecordSlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

ViewFlagBattleRecordSlot& ViewFlagBattleRecordSlot::SetActiveLeftWin(bool active) {
    _goLeftWin->SetActive(active);
    return *this;
}

ViewFlagBattleRecordSlot& ViewFlagBattleRecordSlot::SetActiveRightWin(bool active) {
    _goRightWin->SetActive(active);
    return *this;
}

ViewFlagBattleRecordSlot& ViewFlagBattleRecordSlot::SetActiveLeftDebuffIcon(bool active) {
    _goLeftDebuffIcon->SetActive(active);
    return *this;
}

ViewFlagBattleRecordSlot& ViewFlagBattleRecordSlot::SetActiveRightDebuffIcon(bool active) {
    _goRightDebuffIcon->SetActive(active);
    return *this;
}

ViewFlagBattleRecordSlot& ViewFlagBattleRecordSlot::SetOnClickSharing(std::function<void()> action) {
    _buttonSharing->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewFlagBattleRecordSlot& ViewFlagBattleRecordSlot::SetOnClickLeftProfile(std::function<void()> action) {
    _buttonLeftProfile->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewFlagBattleRecordSlot& ViewFlagBattleRecordSlot::SetOnClickRightProfile(std::function<void()> action) {
    _buttonRightProfile->ReplaceOnClick(this, std::move(action));
    return *this;
}

}  // namespace ember

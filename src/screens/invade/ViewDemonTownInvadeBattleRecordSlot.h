#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Button;
class Slider;
class Text;
class UICharacterIcon;

/// One defence fight: the defender on the left, the invader on the right, the winner's mark, each side's hit
/// points and debuffs, the host and how long ago. It shows only what it is given.
class ViewDemonTownInvadeBattleRecordSlot : public Component {
public:
    ViewDemonTownInvadeBattleRecordSlot& SetActive(bool active);
    ViewDemonTownInvadeBattleRecordSlot& SetTextLeftName(const std::string& text);
    ViewDemonTownInvadeBattleRecordSlot& SetTextRightName(const std::string& text);
    ViewDemonTownInvadeBattleRecordSlot& SetActiveLeftWin(bool active);
    ViewDemonTownInvadeBattleRecordSlot& SetActiveRightWin(bool active);
    ViewDemonTownInvadeBattleRecordSlot& SetTextCreateTime(const std::string& text);
    ViewDemonTownInvadeBattleRecordSlot& SetActiveLeftDebuffIcon(bool active);
    ViewDemonTownInvadeBattleRecordSlot& SetTextLeftDebuffCount(const std::string& text);
    ViewDemonTownInvadeBattleRecordSlot& SetActiveRightDebuffIcon(bool active);
    ViewDemonTownInvadeBattleRecordSlot& SetTextRightDebuffCount(const std::string& text);
    ViewDemonTownInvadeBattleRecordSlot& SetLeftHPText(const std::string& text);
    ViewDemonTownInvadeBattleRecordSlot& SetRightHPText(const std::string& text);
    ViewDemonTownInvadeBattleRecordSlot& SetTextHostName(const std::string& text);
    ViewDemonTownInvadeBattleRecordSlot& SetOnClickLeftProfile(std::function<void()> action);
    ViewDemonTownInvadeBattleRecordSlot& SetOnClickRightProfile(std::function<void()> action);

    UICharacterIcon& LeftCharacterIcon() const { return *_leftCharacterIcon; }
    UICharacterIcon& RightCharacterIcon() const { return *_rightCharacterIcon; }
    Slider& SliderLeftHP() const { return *_sliderLeftHP; }
    Slider& SliderRightHP() const { return *_sliderRightHP; }

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textLeftName;
    Ref<Text> _textRightName;
    Ref<Text> _textCreatedTime;
    Ref<Text> _textHostName;
    Ref<Node> _goLeftWin;
    Ref<Node> _goRightWin;
    Ref<Button> _buttonLeftProfile;
    Ref<Button> _buttonRightProfile;
    Ref<Node> _goLeftDebuffIcon;
    Ref<Node> _goRightDebuffIcon;
    Ref<Text> _textLeftDebuffCount;
    Ref<Text> _textRightDebuffCount;
    Ref<Text> _textLeftHP;
    Ref<Text> _textRightHP;
    Ref<UICharacterIcon> _leftCharacterIcon;
    Ref<UICharacterIcon> _rightCharacterIcon;
    Ref<Slider> _sliderLeftHP;
    Ref<Slider> _sliderRightHP;
};

}  // namespace ember

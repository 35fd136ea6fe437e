#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Button;
class Slider;
class Text;
class UICharacterIcon;
class ViewChatSelectPopUp;

/// One flag battle: the attacker on the left and the defender on the right, with their debuffs, hit points at
/// the end and the winner's mark, how long ago it started, the fighters' sheets and the share.
class ViewFlagBattleRecordSlot : public Component {
public:
    ViewFlagBattleRecordSlot& SetTextCreateTime(const std::string& text);
    ViewFlagBattleRecordSlot& SetTextLeftName(const std::string& text);
    ViewFlagBattleRecordSlot& SetTextRightName(const std::string& text);
    ViewFlagBattleRecordSlot& SetTextLeftDebuffCount(const std::string& text);
    ViewFlagBattleRecordSlot& SetTextRightDebuffCount(const std::string& text);
    ViewFlagBattleRecordSlot& SetLeftHPText(const std::string& text);
    ViewFlagBattleRecordSlot& SetRightHPText(const std::string& text);
    ViewFlagBattleRecordSlot& SetActive(bool active);
    ViewFlagBattleRecordSlot& SetActiveLeftWin(bool active);
    ViewFlagBattleRecordSlot& SetActiveRightWin(bool active);
    ViewFlagBattleRecordSlot& SetActiveLeftDebuffIcon(bool active);
    ViewFlagBattleRecordSlot& SetActiveRightDebuffIcon(bool active);
    ViewFlagBattleRecordSlot& SetOnClickSharing(std::function<void()> action);
    ViewFlagBattleRecordSlot& SetOnClickLeftProfile(std::function<void()> action);
    ViewFlagBattleRecordSlot& SetOnClickRightProfile(std::function<void()> action);

    UICharacterIcon& LeftCharacterIcon() const { return *_leftCharacterIcon; }
    UICharacterIcon& RightCharacterIcon() const { return *_rightCharacterIcon; }
    ViewChatSelectPopUp& ViewChatSelectPopUp() const { return *_viewChatSelectPopUp; }
    Slider& SliderLeftHP() const { return *_sliderLeftHP; }
    Slider& SliderRightHP() const { return *_sliderRightHP; }

    /// The battle of this row went to that chat already; a refill clears both.
    bool IsServerSharing = false;
    bool IsGuildSharing = false;

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textLeftName;
    Ref<Text> _textRightName;
    Ref<Text> _textCreatedTime;
    Ref<Button> _buttonSharing;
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
    Ref<class ViewChatSelectPopUp> _viewChatSelectPopUp;
    Ref<Slider> _sliderLeftHP;
    Ref<Slider> _sliderRightHP;
};

}  // namespace ember

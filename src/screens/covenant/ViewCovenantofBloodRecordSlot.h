#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Button;
class Text;
class UICharacterIcon;
class ViewChatSelectPopUp;

/// One covenant fight: both sides with their pictures, who won, how long ago, and the share. It shows only
/// what it is given; the setters chain.
class ViewCovenantofBloodRecordSlot : public Component {
public:
    ViewCovenantofBloodRecordSlot& SetActive(bool active);
    ViewCovenantofBloodRecordSlot& SetTextLeftName(const std::string& text);
    ViewCovenantofBloodRecordSlot& SetTextRightName(const std::string& text);
    ViewCovenantofBloodRecordSlot& SetActiveLeftWin(bool active);
    ViewCovenantofBloodRecordSlot& SetActiveRightWin(bool active);
    ViewCovenantofBloodRecordSlot& SetTextCreatedTime(const std::string& text);
    ViewCovenantofBloodRecordSlot& SetOnClickSharing(std::function<void()> action);
    ViewCovenantofBloodRecordSlot& SetOnClickLeftProfile(std::function<void()> action);
    ViewCovenantofBloodRecordSlot& SetOnClickRightProfile(std::function<void()> action);

    UICharacterIcon& LeftCharacterIcon() const { return *_leftCharacterIcon; }
    UICharacterIcon& RightCharacterIcon() const { return *_rightCharacterIcon; }
    ViewChatSelectPopUp& ChatSelectPopUp() const { return *_viewChatSelectPopUp; }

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
    Ref<UICharacterIcon> _leftCharacterIcon;
    Ref<UICharacterIcon> _rightCharacterIcon;
    Ref<ViewChatSelectPopUp> _viewChatSelectPopUp;
};

}  // namespace ember

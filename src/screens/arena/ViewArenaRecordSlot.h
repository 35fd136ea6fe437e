#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Button;
class Text;
class UICharacterIcon;
class ViewChatSelectPopUp;

/// One fight of a record list with its two sides: names, scores with their arrows, the winner's mark, the
/// pictures, the time, the profiles and the share. It shows only what it is given.
class ViewArenaRecordSlot : public Component {
public:
    ViewArenaRecordSlot& SetTextCreateTime(const std::string& text);
    ViewArenaRecordSlot& SetTextLeftName(const std::string& text);
    ViewArenaRecordSlot& SetTextRightName(const std::string& text);
    ViewArenaRecordSlot& SetTextLeftScore(const std::string& text);
    ViewArenaRecordSlot& SetTextRightScore(const std::string& text);
    ViewArenaRecordSlot& SetOnClickSharing(std::function<void()> action);
    ViewArenaRecordSlot& SetOnClickLeftProfile(std::function<void()> action);
    ViewArenaRecordSlot& SetOnClickRightProfile(std::function<void()> action);
    ViewArenaRecordSlot& SetActive(bool active);
    ViewArenaRecordSlot& SetActiveLeftWin(bool active);
    ViewArenaRecordSlot& SetActiveRightWin(bool active);
    ViewArenaRecordSlot& SetActiveLeftUpImage(bool active);
    ViewArenaRecordSlot& SetActiveLeftDownImage(bool active);
    ViewArenaRecordSlot& SetActiveRightUpImage(bool active);
    ViewArenaRecordSlot& SetActiveRightDownImage(bool active);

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
    Ref<Text> _textLeftScore;
    Ref<Text> _textRightScore;
    Ref<Node> _goLeftUpImage;
    Ref<Node> _goLeftDownImage;
    Ref<Node> _goRightUpImage;
    Ref<Node> _goRightDownImage;
    Ref<UICharacterIcon> _leftCharacterIcon;
    Ref<UICharacterIcon> _rightCharacterIcon;
    Ref<ViewChatSelectPopUp> _viewChatSelectPopUp;
};

}  // namespace ember

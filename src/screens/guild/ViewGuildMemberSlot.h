#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "sdk/cloud/shock_troop/ShockTroopRecords.h"

namespace ember {

class Button;
class Image;
class Text;

/// One row of a member list: portrait, name, position, score, stage and when last seen, with the
/// management, accept and refuse buttons that its list offers. The guild's lists, its join requests and
/// the shock troop's lists share it. It shows only what it is given.
class ViewGuildMemberSlot : public Component {
public:
    ViewGuildMemberSlot& SetActive(bool active);
    ViewGuildMemberSlot& SetImageProfile(const std::string& sprite);
    ViewGuildMemberSlot& SetTextUserName(const std::string& text);
    ViewGuildMemberSlot& SetTextScore(const std::string& text);
    ViewGuildMemberSlot& SetTextPosition(const std::string& text);
    ViewGuildMemberSlot& SetTextStage(const std::string& text);
    ViewGuildMemberSlot& SetTextState(const std::string& text);
    ViewGuildMemberSlot& SetActiveManagementButton(bool active);
    ViewGuildMemberSlot& SetOnClickManagement(std::function<void()> action);
    ViewGuildMemberSlot& SetActiveConfirmButton(bool active);
    ViewGuildMemberSlot& SetOnClickConfirm(std::function<void()> action);
    ViewGuildMemberSlot& SetActiveRejectButton(bool active);
    ViewGuildMemberSlot& SetOnClickReject(std::function<void()> action);
    ViewGuildMemberSlot& SetOnClickProfile(std::function<void()> action);

    void Bind(Bindings& b) override;

    /// The shock troop member that a row of the defence order shows; the rows swap it as they are dragged.
    vantel::ShockTroopMemberUnitDto Data;

private:
    Ref<Image> _imageProfile;
    Ref<Text> _textUserName;
    Ref<Text> _textScore;
    Ref<Node> _scoreLabel;
    Ref<Text> _textPosition;
    Ref<Text> _textStage;
    Ref<Text> _textState;
    Ref<Button> _buttonManagement;
    Ref<Button> _buttonConfirm;
    Ref<Button> _buttonReject;
    Ref<Button> _buttonProfile;
};

}  // namespace ember

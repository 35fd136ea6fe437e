/*
 * Declares a page that is filled from outside through chained setters and holds nothing but
 * references to its widgets. Bind has to wire those references before any setter runs, since the
 * setters use them without a check. Buttons come in pairs of calls, one for visibility and one for
 * the action, and both kinds end in the two private helpers.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace ember {

// Forward declarations are enough here because the header only names these types inside Ref; the
// source file includes the full widgets.
class Button;
class Image;
class Text;

/// A member's page: portrait, name, position, weekly and total contribution, the counts of the positions
/// with limits, and the appointments and expulsion offered. The guild's and the shock troop's member
/// details share it. It shows only what it is given.
class ViewMemberInfoPage : public Component {
public:
    ViewMemberInfoPage& SetActive(bool active);
    ViewMemberInfoPage& SetTextName(const std::string& text);
    ViewMemberInfoPage& SetTextPosition(const std::string& text);
    ViewMemberInfoPage& SetTextWeekScore(const std::string& text);
    ViewMemberInfoPage& SetTextTotalScore(const std::string& text);
    ViewMemberInfoPage& SetTextGuildName(const std::string& text);
    ViewMemberInfoPage& SetTextSubMaster(const std::string& text);
    ViewMemberInfoPage& SetTextElder(const std::string& text);
    ViewMemberInfoPage& SetTextSenior(const std::string& text);
    ViewMemberInfoPage& SetImageProfile(const std::string& sprite);
    // From here on each button has its own pair of setters; a new button needs a field, a name in
    // Bind and such a pair.
    ViewMemberInfoPage& SetActiveMasterButton(bool active);
    ViewMemberInfoPage& SetOnClickMasterAppoint(std::function<void()> action);
    ViewMemberInfoPage& SetActiveSubMasterButton(bool active);
    ViewMemberInfoPage& SetOnClickSubMasterAppoint(std::function<void()> action);
    ViewMemberInfoPage& SetActiveElderButton(bool active);
    ViewMemberInfoPage& SetOnClickElderAppoint(std::function<void()> action);
    ViewMemberInfoPage& SetActiveSeniorButton(bool active);
    ViewMemberInfoPage& SetOnClickSeniorAppoint(std::function<void()> action);
    ViewMemberInfoPage& SetActiveRegularButton(bool active);
    ViewMemberInfoPage& SetOnClickRegularAppoint(std::function<void()> action);
    ViewMemberInfoPage& SetActiveKickOutButton(bool active);
    ViewMemberInfoPage& SetOnClickKickOut(std::function<void()> action);

    void Bind(Bindings& b) override;

private:
    // The helpers take the button as a parameter, which keeps the handling of all six buttons the
    // same.
    ViewMemberInfoPage& ShowButton(const Ref<Button>& button, bool active);
    ViewMemberInfoPage& OnClick(const Ref<Button>& button, std::function<void()> action);

    Ref<Text> _textName;
    Ref<Text> _textPosition;
    Ref<Text> _textWeekScore;
    Ref<Text> _textTotalScore;
    Ref<Text> _textGuildName;
    Ref<Text> _textSubMaster;
    Ref<Text> _textElder;
    Ref<Text> _textSenior;
    Ref<Image> _imageProfile;
    Ref<Button> _buttonMaster;
    Ref<Button> _buttonSubMaster;
    Ref<Button> _buttonElder;
    Ref<Button> _buttonSenior;
    Ref<Button> _buttonRegular;
    Ref<Button> _buttonKickOut;
};

}  // namespace ember

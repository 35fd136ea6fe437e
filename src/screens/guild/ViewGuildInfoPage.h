#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace ember {

class Button;
class Image;
class Slider;
class Text;
class UIReddot;

/// The guild panel's face for a member: the guild's mark, name, level with its experience, members and
/// notice, the edit buttons that the member's position allows, and the member list, donation, management
/// and translation buttons. It shows only what it is given.
class ViewGuildInfoPage : public Component {
public:
    ViewGuildInfoPage& SetActive(bool active);
    ViewGuildInfoPage& SetTextGuildName(const std::string& text);
    ViewGuildInfoPage& SetTextMemberCount(const std::string& text);
    ViewGuildInfoPage& SetTextGuildLevel(const std::string& text);
    ViewGuildInfoPage& SetTextNotice(const std::string& text);
    ViewGuildInfoPage& SetTextExp(const std::string& text);
    ViewGuildInfoPage& SetFillAmount(float share);
    ViewGuildInfoPage& SetActiveMarkEditButton(bool active);
    ViewGuildInfoPage& SetActiveNameEditButton(bool active);
    ViewGuildInfoPage& SetActiveNoticeEditButton(bool active);
    ViewGuildInfoPage& SetActiveHelpButton(bool active);
    ViewGuildInfoPage& SetActiveTranslate(bool active);
    ViewGuildInfoPage& SetActiveDonationButton(bool active);
    ViewGuildInfoPage& SetOnClickMarkEdit(std::function<void()> action);
    ViewGuildInfoPage& SetOnClickNameEdit(std::function<void()> action);
    ViewGuildInfoPage& SetOnClickNoticeEdit(std::function<void()> action);
    ViewGuildInfoPage& SetOnClickMemberInfo(std::function<void()> action);
    ViewGuildInfoPage& SetOnClickDonation(std::function<void()> action);
    ViewGuildInfoPage& SetOnClickManagement(std::function<void()> action);
    ViewGuildInfoPage& SetOnClickHelp(std::function<void()> action);
    ViewGuildInfoPage& SetOnClickTranslate(std::function<void()> action);

    /// The mark's layers: background, deco, mark.
    const std::vector<Ref<Image>>& MarkImages() const { return _markImages; }

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textGuildName;
    Ref<Text> _textMemberCount;
    Ref<Text> _textGuildLevel;
    Ref<Text> _textNotice;
    Ref<Text> _textExp;
    Ref<Slider> _sliderExp;
    Ref<Button> _buttonMarkEdit;
    Ref<Button> _buttonNameEdit;
    Ref<Button> _buttonNoticeEdit;
    Ref<Button> _buttonMemberInfo;
    Ref<Button> _buttonDonation;
    Ref<Button> _buttonManagement;
    Ref<Button> _buttonHelp;
    Ref<Button> _buttonTranslate;
    std::vector<Ref<Image>> _markImages;
};

}  // namespace ember

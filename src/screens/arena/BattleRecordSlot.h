#pragma once

#include <functional>
#include <string>

#include "engine/scene/Bindings.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "screens/arena/ArenaSharing.h"
#include "screens/hud/UICharacterIcon.h"

namespace ember {

/// What every record row of a fight between two players shows of its sides, left and right: the names, the
/// winner's mark, the portraits with their taps and how long ago it was. The pieces below add a share or the
/// wounds on top; the setters chain and return the row itself.
template <class Self>
class BattleRecordSlot : public Component {
public:
    Self& SetActive(bool active) {
        GetNode().SetActive(active);
        return Me();
    }
    Self& SetTextLeftName(const std::string& text) {
        _textLeftName->SetText(text);
        return Me();
    }
    Self& SetTextRightName(const std::string& text) {
        _textRightName->SetText(text);
        return Me();
    }
    Self& SetTextCreateTime(const std::string& text) {
        _textCreatedTime->SetText(text);
        return Me();
    }
    Self& SetActiveLeftWin(bool active) {
        _goLeftWin->SetActive(active);
        return Me();
    }
    Self& SetActiveRightWin(bool active) {
        _goRightWin->SetActive(active);
        return Me();
    }
    /// Replaces the portrait's tap; without an action it takes none.
    Self& SetOnClickLeftProfile(std::function<void()> action) {
        _buttonLeftProfile->ReplaceOnClick(this, std::move(action));
        return Me();
    }
    Self& SetOnClickRightProfile(std::function<void()> action) {
        _buttonRightProfile->ReplaceOnClick(this, std::move(action));
        return Me();
    }

    UICharacterIcon& LeftCharacterIcon() const { return *_leftCharacterIcon; }
    UICharacterIcon& RightCharacterIcon() const { return *_rightCharacterIcon; }

    void Bind(Bindings& b) override {
        b("_textLeftName", _textLeftName);
        b("_textRightName", _textRightName);
        b("_textCreatedTime", _textCreatedTime);
        b("_goLeftWin", _goLeftWin);
        b("_goRightWin", _goRightWin);
        b("_buttonLeftProfile", _buttonLeftProfile);
        b("_buttonRightProfile", _buttonRightProfile);
        b("LeftCharacterIcon", _leftCharacterIcon);
        b("RightCharacterIcon", _rightCharacterIcon);
    }

protected:
    Self& Me() { return static_cast<Self&>(*this); }

private:
    Ref<Text> _textLeftName;
    Ref<Text> _textRightName;
    Ref<Text> _textCreatedTime;
    Ref<Node> _goLeftWin;
    Ref<Node> _goRightWin;
    Ref<Button> _buttonLeftProfile;
    Ref<Button> _buttonRightProfile;
    Ref<UICharacterIcon> _leftCharacterIcon;
    Ref<UICharacterIcon> _rightCharacterIcon;
};

/// A record row that can go to chat: its share button opens the chooser, and it remembers where it went.
template <class Self>
class SharedBattleRecordSlot : public BattleRecordSlot<Self> {
public:
    Self& SetOnClickSharing(std::function<void()> action) {
        _buttonSharing->ReplaceOnClick(this, std::move(action));
        return this->Me();
    }

    ViewChatSelectPopUp& ChatSelectPopUp() const { return *_viewChatSelectPopUp; }

    /// The fight of this row went to that chat already; a refill clears both.
    bool IsServerSharing = false;
    bool IsGuildSharing = false;

    void Bind(Bindings& b) override {
        BattleRecordSlot<Self>::Bind(b);
        b("_buttonSharing", _buttonSharing);
        b("ViewChatSelectPopUp", _viewChatSelectPopUp);
    }

private:
    Ref<Button> _buttonSharing;
    Ref<ViewChatSelectPopUp> _viewChatSelectPopUp;
};

/// Adds what each side carried out of the fight, over `Base`: its debuffs and the hit points it had left.
template <class Self, class Base>
class WoundedBattleRecordSlot : public Base {
public:
    Self& SetActiveLeftDebuffIcon(bool active) {
        _goLeftDebuffIcon->SetActive(active);
        return this->Me();
    }
    Self& SetActiveRightDebuffIcon(bool active) {
        _goRightDebuffIcon->SetActive(active);
        return this->Me();
    }
    Self& SetTextLeftDebuffCount(const std::string& text) {
        _textLeftDebuffCount->SetText(text);
        return this->Me();
    }
    Self& SetTextRightDebuffCount(const std::string& text) {
        _textRightDebuffCount->SetText(text);
        return this->Me();
    }
    Self& SetLeftHPText(const std::string& text) {
        _textLeftHP->SetText(text);
        return this->Me();
    }
    Self& SetRightHPText(const std::string& text) {
        _textRightHP->SetText(text);
        return this->Me();
    }

    Slider& SliderLeftHP() const { return *_sliderLeftHP; }
    Slider& SliderRightHP() const { return *_sliderRightHP; }

    void Bind(Bindings& b) override {
        Base::Bind(b);
        b("_goLeftDebuffIcon", _goLeftDebuffIcon);
        b("_goRightDebuffIcon", _goRightDebuffIcon);
        b("_textLeftDebuffCount", _textLeftDebuffCount);
        b("_textRightDebuffCount", _textRightDebuffCount);
        b("_textLeftHP", _textLeftHP);
        b("_textRightHP", _textRightHP);
        b("SliderLeftHP", _sliderLeftHP);
        b("SliderRightHP", _sliderRightHP);
    }

private:
    Ref<Node> _goLeftDebuffIcon;
    Ref<Node> _goRightDebuffIcon;
    Ref<Text> _textLeftDebuffCount;
    Ref<Text> _textRightDebuffCount;
    Ref<Text> _textLeftHP;
    Ref<Text> _textRightHP;
    Ref<Slider> _sliderLeftHP;
    Ref<Slider> _sliderRightHP;
};

}  // namespace ember

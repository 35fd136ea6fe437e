#pragma once

#include <functional>
#include <string>

#include "engine/scene/Bindings.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "screens/hud/UICharacterIcon.h"

namespace ember {

/// What a fight of the town's records shows of its two sides, left and right: names, the winner's mark, the
/// debuffs each carried, the hit points each had left, the portraits and how long ago it ended. The
/// invasion's and the labyrinth's slots add their own on top; the setters chain and return the slot itself.
template <class Self>
class DemonTownBattleRecordSlot : public Component {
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
    Self& SetActiveLeftDebuffIcon(bool active) {
        _goLeftDebuffIcon->SetActive(active);
        return Me();
    }
    Self& SetActiveRightDebuffIcon(bool active) {
        _goRightDebuffIcon->SetActive(active);
        return Me();
    }
    Self& SetTextLeftDebuffCount(const std::string& text) {
        _textLeftDebuffCount->SetText(text);
        return Me();
    }
    Self& SetTextRightDebuffCount(const std::string& text) {
        _textRightDebuffCount->SetText(text);
        return Me();
    }
    Self& SetLeftHPText(const std::string& text) {
        _textLeftHP->SetText(text);
        return Me();
    }
    Self& SetRightHPText(const std::string& text) {
        _textRightHP->SetText(text);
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
    Slider& SliderLeftHP() const { return *_sliderLeftHP; }
    Slider& SliderRightHP() const { return *_sliderRightHP; }

    void Bind(Bindings& b) override {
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
        b("LeftCharacterIcon", _leftCharacterIcon);
        b("RightCharacterIcon", _rightCharacterIcon);
        b("SliderLeftHP", _sliderLeftHP);
        b("SliderRightHP", _sliderRightHP);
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

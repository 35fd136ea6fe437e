#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"

namespace ember {

class Image;
class Text;
class UIButton;

/// A player's picture with a crown for the first place and a touch that opens something about that player, as
/// the ranking, opponent and record rows show it. The caller sets the picture through `ImageProfile`.
class ViewProfileSlot : public Component {
public:
    ViewProfileSlot& SetActiveCrown(bool active);
    ViewProfileSlot& SetActive(bool active);
    /// Replaces the touch; without an action the picture takes none.
    ViewProfileSlot& SetOnClickProfile(std::function<void()> action);

    Image& ImageProfile() const { return *imageProfile; }

    void Bind(Bindings& b) override;

protected:
    void OnBound() override;

private:
    void OnClickProfile();
    void ShowTouch();

    Ref<Image> imageProfile;
    Ref<Node> _goCrown;
    Ref<UIButton> _buttonProfile;
    std::function<void()> onClickProfile;
};

/// A name and a value in a row of the preset's passives.
class ViewPassiveEffectText : public Component {
public:
    ViewPassiveEffectText& SetTextName(std::string_view text);
    ViewPassiveEffectText& SetTextValue(std::string_view text);
    ViewPassiveEffectText& SetActive(bool active);

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textName;
    Ref<Text> _textVaiue;
};

}  // namespace ember

#pragma once

#include <functional>
#include <string_view>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace ember {

/// A list row under a banner whose title picture comes from the content storage: the title, the help and
/// the way in, the drawn banner and the picture that takes its place once loaded. Each setter returns the
/// row; a setter whose element the template leaves out does nothing.
template <class Self>
class BannerListSlot : public Component {
public:
    Self& SetActive(bool active) {
        GetNode().SetActive(active);
        return Me();
    }
    Self& SetTitleText(std::string_view text) {
        SetTextIfAny(_textTitle, text);
        return Me();
    }
    /// Each replaces every earlier action of the button; an empty action leaves it doing nothing.
    Self& SetOnClickHelp(std::function<void()> action) {
        return ReplaceAction(_buttonHelp, std::move(action));
    }
    Self& SetOnClickEnter(std::function<void()> action) {
        return ReplaceAction(_buttonEnter, std::move(action));
    }
    Self& SetActiveTitleImage(bool active) {
        _goTitleImage->SetActive(active);
        return Me();
    }
    Self& SetActiveLoading(bool active) {
        _goLoadingImage->SetActive(active);
        return Me();
    }
    Self& SetSprite(Sprite sprite) {
        if (_imageBackground) {
            _imageBackground->SetSprite(std::move(sprite));
        }
        return Me();
    }

    void Bind(Bindings& b) override {
        b.Optional("_imageBackground", _imageBackground);
        b.Optional("_textTitle", _textTitle);
        b.Optional("_buttonEnter", _buttonEnter);
        b("_goLoadingImage", _goLoadingImage);
        b("_goTitleImage", _goTitleImage);
        b.Optional("_buttonHelp", _buttonHelp);
    }

protected:
    static void SetTextIfAny(const Ref<Text>& text, std::string_view value) {
        if (text) {
            text->SetText(value);
        }
    }

    /// The loaded title picture takes the drawn banner's place.
    void ShowTitlePicture(Sprite sprite) {
        SetActiveLoading(false).SetSprite(std::move(sprite)).SetActiveTitleImage(true);
    }

    Ref<Image> _imageBackground;
    RoutineSlot _titlePicture;

private:
    Self& Me() { return static_cast<Self&>(*this); }

    Self& ReplaceAction(const Ref<Button>& button, std::function<void()> action) {
        if (button) {
            button->ReplaceOnClick(this, std::move(action));
        }
        return Me();
    }

    Ref<Text> _textTitle;
    Ref<Button> _buttonEnter;
    Ref<Node> _goLoadingImage;
    Ref<Node> _goTitleImage;
    Ref<Button> _buttonHelp;
};

}  // namespace ember

#pragma once

#include <functional>

#include "core/texts/LocalizationLanguage.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace ember {

class Image;
class Text;

/// One button of the language choice. The sheet is read once a run, so a confirmed change is stored and
/// the game leaves for the exit scene: the new language shows at the next start.
class UISelectLanguageBtn : public Component {
public:
    static constexpr Color buttonDefaultColor{1, 1, 1, 1};
    static constexpr Color buttonDisableColor{0.5f, 0.5f, 0.5f, 1};

    /// `clickAction` runs once the language is stored, so the choice can repaint all its buttons.
    void SetButton(LocalizationLanguage lang, std::function<void()> clickAction);
    /// Lit when this is the language of the next start.
    void CheckLanguage();
    void OnClickBtn();

    LocalizationLanguage Language() const { return language; }

    void Bind(Bindings& b) override;

private:
    void ChangeLanguage();

    LocalizationLanguage language = LocalizationLanguage::None;
    Ref<Text> text;
    Ref<Image> btnImage;
    std::function<void()> clickAction;
};

}  // namespace ember

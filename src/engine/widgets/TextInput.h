#pragma once

#include <string>

#include "engine/graphics/Display.h"
#include "engine/scene/ControlEvent.h"
#include "engine/widgets/Control.h"

namespace ember {

class Text;

/// What a text input lets the player type.
enum class InputContent {
    Any,
    Digits,
    /// Digits and one point.
    Decimal,
    Alphanumeric,
    /// Anything, shown as dots.
    Password,
};

/// A field to type in. A click gives it the keyboard; Enter, a press elsewhere or hiding it takes that away.
class TextInput : public Control {
public:
    ControlEvent<std::string> changed;
    /// It has lost the keyboard, for whatever reason.
    ControlEvent<std::string> editEnded;
    /// Enter was pressed in a field of one line.
    ControlEvent<std::string> submitted;

    const std::string& GetText() const { return text; }
    /// Drops what could not have been typed, and emits `changed` when the text is new.
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);

    /// In UTF-16 units; 0 for no limit.
    int CharacterLimit() const { return characterLimit; }
    void SetCharacterLimit(int limit);
    /// Shows the text afresh in the new form at once, as dots or as it stands.
    void SetContent(InputContent value);

    Text& Label() const { return *label; }
    Text* Placeholder() const { return placeholder; }

    bool IsFocused() const;
    void Focus();
    void Blur();

    void Bind(Bindings& b) override;

protected:
    void OnBound() override;
    void OnDisable() override;
    void OnClick(const PointerEvent& event) override;

private:
    void LateUpdate() override;

    void OnTyped(const DisplayEvent& event);
    void OnKey(DisplayEvent::Key key);
    bool Accepts(char32_t character) const;
    void Insert(std::string_view typed);
    void Erase(size_t from, size_t to);

    std::string Displayed(std::string_view words) const;
    Vector2 CaretPoint(size_t offset) const;
    void ShowText();
    void ShowCaret();

    std::string text;
    int characterLimit = 0;
    InputContent content = InputContent::Any;
    bool multiline = false;
    Ref<Text> label;
    Ref<Text> placeholder;
    Ref<RectTransform> caretMark;

    /// A byte offset into the text.
    size_t caret = 0;
    /// The input method's unfinished text, shown at the caret.
    std::string composition;
    double lastEditTime = 0;
};

}  // namespace ember

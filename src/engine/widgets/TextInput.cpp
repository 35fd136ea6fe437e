#include "engine/widgets/TextInput.h"

#include "engine/base/MathUtil.h"
#include "engine/base/Resettable.h"
#include "engine/base/Unicode.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/SettingWords.h"
#include "engine/widgets/Text.h"

namespace ember {

namespace {

constexpr double BLINK_SECONDS = 1;
constexpr std::string_view PASSWORD_DOT = "•";

constexpr SettingWord<InputContent> CONTENTS[] = {
    {"any", InputContent::Any},           {"digits", InputContent::Digits},
    {"decimal", InputContent::Decimal},   {"alphanumeric", InputContent::Alphanumeric},
    {"password", InputContent::Password},
};

Resettable<Ref<TextInput>> focused;

size_t NextOffset(std::string_view text, size_t offset) {
    if (offset < text.size()) {
        NextCodePoint(text, offset);
    }
    return offset;
}

size_t PreviousOffset(std::string_view text, size_t offset) {
    size_t previous = 0;
    for (size_t next = 0; next < offset; next = NextOffset(text, next)) {
        previous = next;
    }
    return previous;
}

}  // namespace

REGISTER_COMPONENT(TextInput);

void TextInput::SetText(std::string_view value) {
    const std::string old = text;
    SetTextWithoutNotify(value);
    if (text != old) {
        changed.Emit(text);
    }
}

void TextInput::SetTextWithoutNotify(std::string_view value) {
    if (value != text) {
        const std::string replacement(value);
        Erase(0, text.size());
        Insert(replacement);
        ShowText();
    }
}

void TextInput::SetCharacterLimit(int limit) {
    characterLimit = limit;
    if (limit > 0) {
        SetText(Utf16Truncate(text, limit));
    }
}

void TextInput::SetContent(InputContent value) {
    content = value;
    if (label) {
        ShowText();
    }
}

bool TextInput::IsFocused() const {
    return focused->Get() == this;
}

void TextInput::Focus() {
    if (IsFocused() || !Interactable() || !IsActiveAndEnabled()) {
        return;
    }
    if (TextInput* other = focused->Get()) {
        other->Blur();
    }

    focused = this;
    Input::Typed().Subscribe(this, &TextInput::OnTyped);
    const Rect field = Rt().WorldRect();
    Screen::CurrentDisplay().StartTextInput(
        Rect::FromMinMax(Screen::CanvasToScreen(field.Min()), Screen::CanvasToScreen(field.Max())));
    ShowText();
}

void TextInput::Blur() {
    if (!IsFocused()) {
        return;
    }

    // What the input method still holds is on the screen, so the player takes it as typed.
    if (!composition.empty()) {
        OnTyped({.type = DisplayEvent::Type::TextTyped, .text = composition});
    }
    focused = nullptr;
    Input::Typed().UnsubscribeAll(this);
    Screen::CurrentDisplay().StopTextInput();
    ShowText();
    editEnded.Emit(text);
}

void TextInput::Bind(Bindings& b) {
    Control::Bind(b);
    b("value", text);
    b("limit", characterLimit);
    b("multiline", multiline);
    b.Setter("accepts", [this](std::string_view word) { content = ParseWord(word, CONTENTS); });
    b.State(content);
    b("inputLabel", label);
    b("inputCaret", caretMark);
    b.Optional("inputPlaceholder", placeholder);
    b("change", changed);
    b("endEdit", editEnded);
    b("submit", submitted);
}

void TextInput::OnBound() {
    Control::OnBound();
    caret = text.size();
    ShowText();
}

void TextInput::OnDisable() {
    Control::OnDisable();
    Blur();
}

void TextInput::OnClick(const PointerEvent& event) {
    if (IsFocused()) {
        const Vector2 point = label->Rt().WorldToLocal(event.position) - label->Rt().LocalRect().Min();
        const Vector2 foot = point - Vector2{0, label->Lines().LineHeight() / 2};
        caret = text.size();
        for (size_t offset = 0; offset < text.size(); offset = NextOffset(text, offset)) {
            if (Distance(CaretPoint(offset), foot) < Distance(CaretPoint(caret), foot)) {
                caret = offset;
            }
        }
    }
    Focus();
}

void TextInput::LateUpdate() {
    if (!IsFocused()) {
        return;
    }
    const bool pressedElsewhere = Input::WasPressed() && !Rt().ContainsWorldPoint(Input::PointerPosition());
    if (pressedElsewhere || !Interactable()) {
        Blur();
    } else {
        ShowCaret();
    }
}

void TextInput::OnTyped(const DisplayEvent& event) {
    const std::string old = text;
    if (event.type == DisplayEvent::Type::TextComposed) {
        composition = event.text;
    } else if (event.type == DisplayEvent::Type::TextTyped) {
        composition.clear();
        Insert(event.text);
    } else if (composition.empty()) {
        OnKey(event.key);
    }

    ShowText();
    if (text != old && IsFocused()) {
        changed.Emit(text);
    }
}

void TextInput::OnKey(DisplayEvent::Key key) {
    using enum DisplayEvent::Key;
    switch (key) {
        case Backspace:
            Erase(PreviousOffset(text, caret), caret);
            break;
        case Delete:
            Erase(caret, NextOffset(text, caret));
            break;
        case Left:
            caret = PreviousOffset(text, caret);
            break;
        case Right:
            caret = NextOffset(text, caret);
            break;
        case Home:
            caret = 0;
            break;
        case End:
            caret = text.size();
            break;
        case Enter:
            if (multiline) {
                Insert("\n");
            } else {
                Blur();
                submitted.Emit(text);
            }
            break;
        default:
            break;
    }
}

bool TextInput::Accepts(char32_t character) const {
    const bool digit = character >= U'0' && character <= U'9';
    switch (content) {
        case InputContent::Digits:
            return digit;
        case InputContent::Decimal:
            return digit || (character == U'.' && text.find('.') == std::string::npos);
        case InputContent::Alphanumeric:
            return character <= U'z' && IsLetterOrDigit(character);
        default:
            return character == U'\n' ? multiline : !IsControl(character);
    }
}

void TextInput::Insert(std::string_view typed) {
    int length = Utf16Length(text);
    for (const char32_t character : ToCodePoints(typed)) {
        if (!Accepts(character)) {
            continue;
        }
        const std::string bytes = FromCodePoints({&character, 1});
        length += Utf16Length(bytes);
        if (characterLimit > 0 && length > characterLimit) {
            return;
        }
        text.insert(caret, bytes);
        caret += bytes.size();
    }
}

void TextInput::Erase(size_t from, size_t to) {
    text.erase(from, to - from);
    caret = from;
}

std::string TextInput::Displayed(std::string_view words) const {
    if (content != InputContent::Password) {
        return std::string(words);
    }
    std::string dots;
    for (size_t offset = 0; offset < words.size(); offset = NextOffset(words, offset)) {
        dots += PASSWORD_DOT;
    }
    return dots;
}

Vector2 TextInput::CaretPoint(size_t offset) const {
    const size_t shownOffset = Displayed(text.substr(0, offset) + composition).size();
    return label->Lines().CaretPosition(label->Rt().Size(), shownOffset);
}

void TextInput::ShowText() {
    lastEditTime = Time::UnscaledTime();
    label->SetText(Displayed(text.substr(0, caret) + composition + text.substr(caret)));
    label->Rt().SetAnchoredPosition({});
    caretMark->SetActive(IsFocused());
    if (placeholder) {
        placeholder->SetActive(label->GetText().empty());
    }
}

// The label slides behind its parent's mask so that the caret stays in sight.
void TextInput::ShowCaret() {
    RectTransform& labelRect = label->Rt();
    const Vector2 point = CaretPoint(caret);
    caretMark->SetHeight(label->Lines().LineHeight());
    caretMark->SetAnchoredPosition(point);

    const Vector2 view = labelRect.ParentRect()->Size();
    const float pastRight = point.x + caretMark->Width() - view.x;
    const float pastBottom = multiline ? labelRect.Height() - point.y - view.y : 0;
    labelRect.SetAnchoredPosition({-std::max(pastRight, 0.f), std::max(pastBottom, 0.f)});

    if (auto* image = caretMark->GetComponent<Image>()) {
        const bool lit = std::fmod(Time::UnscaledTime() - lastEditTime, BLINK_SECONDS) < BLINK_SECONDS / 2;
        image->SetAlpha(lit ? 1 : 0);
    }
}

}  // namespace ember

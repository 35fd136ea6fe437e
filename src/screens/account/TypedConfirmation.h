#pragma once

#include <functional>

#include "engine/base/TextId.h"
#include "engine/scene/Component.h"

namespace ember {

class TextInput;
class UIManagedPanel;

/// What the two account popups share: a field in which the player types a word, exactly, before a last
/// question is asked. The field is emptied at every opening.
class TypedConfirmation {
public:
    struct Words {
        TextId placeholder;
        TextId word;
        TextId wrongWordNotice;
    };

    explicit TypedConfirmation(Words words) : words(words) {}

    /// Empties the field, and the first time also sets its placeholder.
    void Init(TextInput& field);

    /// Shows the notice and answers false unless the field holds the word; otherwise asks the last question,
    /// whose agreeing button runs `onConfirmed`.
    bool Confirm(const TextInput& field, std::function<void()> onConfirmed) const;

private:
    Words words;
    bool isInitialized = false;
};

}  // namespace ember

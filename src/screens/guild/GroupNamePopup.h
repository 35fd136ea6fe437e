#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/TextId.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Text;
class TextInput;

/// Founds a group, or renames the player's group: the name field, a title by the kind of change and the
/// name rules that every group keeps. Every opening starts from an empty field; the buttons are bound once.
class GroupNamePopup : public UIManagedPanelWith<int> {
public:
    static constexpr int CREATE = 0;
    static constexpr int RENAME = 1;

    /// Whether the text may be a group's name: no space, only the characters of names, no banned word.
    static bool CanUseName(std::string_view text);

    void Bind(Bindings& b) override;

protected:
    using NameFilter = std::function<std::string(std::string_view)>;

    void OnOpen(int attachment) override;
    void OnClose() override {}

    virtual TextId TitleOf(int type) const = 0;
    virtual void InitButtons() = 0;

    /// The typed name, filtered, once it is long enough and usable; otherwise a notice says why. The length
    /// is of the text as typed, before the filter drops anything.
    std::optional<std::string> TypedName(const NameFilter& filter) const;
    /// The notice of a refused name that the server explains, and of a player already in a group where
    /// `alreadyInGroup` names it; none for any other answer.
    static std::optional<TextId> RefusalOf(int successCode, std::optional<TextId> alreadyInGroup);
    /// Shows the notice of `RefusalOf`; true when the answer was one.
    static bool ShowRefusal(int successCode, std::optional<TextId> alreadyInGroup);

    Ref<TextInput> _inputField;
    Ref<Button> _createButton;
    Ref<Button> _closeButton;
    Ref<Text> _textTitle;
    int _type = CREATE;

private:
    void Init();

    bool _init = false;
};

}  // namespace ember

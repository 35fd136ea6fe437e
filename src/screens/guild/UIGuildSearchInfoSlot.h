#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace ember {

class Button;
class Image;
class Text;

/// One guild found by the search: its mark, level, name, members, how it takes members, and the join or
/// cancel button. It shows only what it is given.
class UIGuildSearchInfoSlot : public Component {
public:
    UIGuildSearchInfoSlot& SetActive(bool active);
    UIGuildSearchInfoSlot& SetTextLeavel(const std::string& text);
    UIGuildSearchInfoSlot& SetTextName(const std::string& text);
    UIGuildSearchInfoSlot& SetTextMemberCount(const std::string& text);
    UIGuildSearchInfoSlot& SetTextJoinState(const std::string& text);
    UIGuildSearchInfoSlot& SetTextJoin(const std::string& text);
    UIGuildSearchInfoSlot& SetOnClick(std::function<void()> action);

    /// The mark's layers: background, deco, mark.
    const std::vector<Ref<Image>>& MarkImages() const { return _markImages; }

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textLevel;
    Ref<Text> _textName;
    Ref<Text> _textMemberCount;
    Ref<Text> _textJoinState;
    Ref<Text> _textJoin;
    Ref<Button> _buttonJoin;
    std::vector<Ref<Image>> _markImages;
};

}  // namespace ember

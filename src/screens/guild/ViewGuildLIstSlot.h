#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace ember {

class Image;
class Text;

/// One guild of the guild ranking: its mark, level, name and members. It shows only what it is given.
class ViewGuildLIstSlot : public Component {
public:
    ViewGuildLIstSlot& SetActive(bool active);
    ViewGuildLIstSlot& SetTextLeavel(const std::string& text);
    ViewGuildLIstSlot& SetTextName(const std::string& text);
    ViewGuildLIstSlot& SetTextMemberCount(const std::string& text);

    /// The mark's layers: background, deco, mark.
    const std::vector<Ref<Image>>& MarkImages() const { return _markImages; }

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textLevel;
    Ref<Text> _textName;
    Ref<Text> _textMemberCount;
    std::vector<Ref<Image>> _markImages;
};

}  // namespace ember

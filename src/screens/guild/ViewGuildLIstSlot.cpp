/*
 * Fills one row from ready-made strings. Each setter writes straight to a widget wired by Bind,
 * keeps no copy and returns the row so that calls chain.
 */
#include "screens/guild/ViewGuildLIstSlot.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace ember {

REGISTER_COMPONENT(ViewGuildLIstSlot);

void ViewGuildLIstSlot::Bind(Bindings& b) {
    b("_textLevel", _textLevel);
    b("_textName", _textName);
    b("_textMemberCount", _textMemberCount);
    // The whole vector goes under one name; no setter here touches these layers, so the caller
    // draws the mark through the accessor.
    b("MarkImages", _markImages);
}

ViewGuildLIstSlot& ViewGuildLIstSlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

ViewGuildLIstSlot& ViewGuildLIstSlot::SetTextLeavel(const std::string& text) {
    _textLevel->SetText(text);
    return *this;
}

ViewGuildLIstSlot& ViewGuildLIstSlot::SetTextName(const std::string& text) {
    _textName->SetText(text);
    return *this;
}

ViewGuildLIstSlot& ViewGuildLIstSlot::SetTextMemberCount(const std::string& text) {
    _textMemberCount->SetText(text);
    return *this;
}

}  // namespace ember

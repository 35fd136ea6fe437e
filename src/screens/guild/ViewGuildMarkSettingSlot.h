#pragma once

#include <functional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace ember {

class Button;
class Image;
class Text;
class UIGuildMarkIcon;

/// One layer of a mark editor: its title and colour swatch, a button that opens and closes its list of
/// parts, a colour button, and the parts themselves. The guild's and the shock troop's editors share it.
class ViewGuildMarkSettingSlot : public Component {
public:
    ViewGuildMarkSettingSlot& SetColor(Color color);
    /// Shows the parts and the up arrow when open, the down arrow when closed.
    ViewGuildMarkSettingSlot& SetActiveImageList();
    ViewGuildMarkSettingSlot& SetOnClickSelect(std::function<void()> action);
    ViewGuildMarkSettingSlot& SetOnClickSelectColor(std::function<void()> action);
    ViewGuildMarkSettingSlot& SetActive(bool active);

    Node& TrsUIGuildMarkIconHolder() const { return *_goImageList; }

    /// The parts made so far; a row only grows.
    std::vector<Ref<UIGuildMarkIcon>> UIMarkIcons;
    bool IsSelect = false;

    void Bind(Bindings& b) override;

private:
    Ref<Image> _imageColor;
    Ref<Image> _imageColorBack;
    Ref<Text> _textTitle;
    Ref<Button> _buttonSelect;
    Ref<Button> _buttonSelectColor;
    Ref<Node> _goImageList;
    Ref<Node> _goUpArrow;
    Ref<Node> _goDownArrow;
};

}  // namespace ember

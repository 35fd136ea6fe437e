#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"

namespace ember {

class Button;
class Text;

/// A row that can be chosen: a title and a check mark. Each setter gives the row back, to chain them.
class ViewOptionListSlot : public Component {
public:
    ViewOptionListSlot& SetTextTitle(std::string_view title);
    ViewOptionListSlot& SetActiveCheck(bool active);
    /// Replaces what a click does; none clears it.
    ViewOptionListSlot& SetOnClickSelect(std::function<void()> onClick);

    bool IsChecked() const;
    void OnClickSelect();

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textTitle;
    Ref<Node> _goCheck;
    std::function<void()> onClickSelect;
};

}  // namespace ember

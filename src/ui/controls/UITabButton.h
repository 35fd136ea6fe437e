#pragma once

#include "engine/base/Color.h"
#include "engine/base/TextId.h"
#include "engine/scene/Component.h"

namespace ember {

class Text;

/// The look of a tab: a marker that shows while it is chosen, and a label in one of two colours.
class UITabButton : public Component {
public:
    /// Shows one tab of a row as chosen, and the others as not.
    static void Choose(const std::vector<Ref<UITabButton>>& tabs, int index);

    void DoClick(bool click);
    void SetBtnText(std::string_view text);
    void SetBtnText(TextId text);

    void Bind(Bindings& b) override;

    Ref<Node> TabOnObj;
    Color TabOnTextColor;
    Color TabOffTextColor;
    Ref<Text> TargetText;
};

}  // namespace ember

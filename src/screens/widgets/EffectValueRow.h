#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Node;
class Text;
class UITweenPosition;

/// A row of an effect's name and value and, past an arrow, its next value. The effect's format code decides
/// whether the stored values are whole numbers ("N0") or hundredths.
class EffectValueRow : public Component {
public:
    /// The value alone; a value of nothing leaves the row its name.
    void SetUI(const std::string& name, double value, const std::string& format);
    /// The value now and the next one, green when it rises.
    void SetUI(const std::string& name, double curValue, double nextValue, const std::string& format);

    void Bind(Bindings& b) override;

protected:
    Ref<Text> _textName;
    Ref<Text> _textVaiue;
    Ref<Text> _textDiff;
    Ref<Node> _goArrow;
    Ref<UITweenPosition> DiffTextTweener;
};

}  // namespace ember

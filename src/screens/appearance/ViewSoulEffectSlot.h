#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Image;
class Node;
class Text;
class UITweenPosition;

/// One effect row of the demon-power, golem and appearance screens: the effect's name, its value and, beside
/// an arrow, the next value or the change. The effect's format code decides whether the stored values are
/// whole numbers ("N0") or hundredths.
class ViewSoulEffectSlot : public Component {
public:
    /// The value alone; a value of nothing leaves the row its name.
    void SetUI(const std::string& name, double value, const std::string& format);
    /// The value now and the next one, green when it rises.
    void SetUI(const std::string& name, double curValue, double nextValue, const std::string& format);
    /// The value now, the next one and the change: up in green, down in red.
    void SetDemonPowerUI(const std::string& name, double curValue, double nextValue,
                         const std::string& format);

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textName;
    Ref<Text> _textVaiue;
    Ref<Text> _textDiff;
    Ref<Node> _goArrow;
    Ref<Image> imageArrow;
    Ref<UITweenPosition> DiffTextTweener;
};

}  // namespace ember

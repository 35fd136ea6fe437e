#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Image;
class Text;

/// One buff in a list: its icon, its name and its size in percent.
struct HottimeBuffData {
    std::string name;
    double value = 0;
    /// A sprite of the public atlas.
    std::string resName;
};

class UIBuffSlot : public Component {
public:
    void SetUI(const HottimeBuffData& data);

    void Bind(Bindings& b) override;

private:
    Ref<Image> _imageIcon;
    Ref<Text> _textName;
    Ref<Text> _textValue;
};

}  // namespace ember

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "screens/soul/CompanionCard.h"

namespace ember {

class Button;
class Image;
class Text;
class UIReddot;

/// The small card of one member of a demon or transport setting. It decides nothing: the preset screens read
/// the models and call its setters, each of which returns the card so that the calls chain.
class ViewPresetObjectSlot : public CompanionCard<ViewPresetObjectSlot> {
public:
    ViewPresetObjectSlot& SetImageGrade(const Sprite& sprite);
    ViewPresetObjectSlot& SetImageIcon(const Sprite& sprite);
    ViewPresetObjectSlot& SetTextLevel(const std::string& text);
    ViewPresetObjectSlot& SetActivePlus(bool flag);
    ViewPresetObjectSlot& SetActiveIcon(bool flag);
    ViewPresetObjectSlot& SetActiveBeastDemonIcon(bool flag);
    ViewPresetObjectSlot& SetEnableDetail(bool flag);

    Ref<Image> _imageGrade;
    Ref<Image> _imageIcon;
    Ref<Image> _imageBeastDemonIcon;

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textLevel;
    Ref<Node> _goPlus;
};

}  // namespace ember

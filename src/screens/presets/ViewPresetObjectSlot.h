#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

namespace ember {

class Button;
class Image;
class Text;
class UIReddot;

/// The small card of one member of a demon or transport setting. It decides nothing: the preset screens read
/// the models and call its setters, each of which returns the card so that the calls chain.
class ViewPresetObjectSlot : public Component {
public:
    using OnClick = std::function<void()>;

    ViewPresetObjectSlot& SetImageGrade(const Sprite& sprite);
    ViewPresetObjectSlot& SetImageIcon(const Sprite& sprite);
    ViewPresetObjectSlot& SetTextLevel(const std::string& text);
    ViewPresetObjectSlot& SetTextCount(const std::string& text);
    ViewPresetObjectSlot& SetActiveEquip(bool flag);
    ViewPresetObjectSlot& SetActiveLock(bool flag);
    ViewPresetObjectSlot& SetActivePlus(bool flag);
    ViewPresetObjectSlot& SetActiveIcon(bool flag);
    ViewPresetObjectSlot& SetActiveBeastDemonIcon(bool flag);
    ViewPresetObjectSlot& SetActive(bool flag);
    ViewPresetObjectSlot& SetEnableDetail(bool flag);
    /// A null action leaves the card without a handler.
    ViewPresetObjectSlot& SetOnClickDetail(OnClick action);
    /// Shows stars up to and including that grade, so grade 0 shows one and -1 none.
    ViewPresetObjectSlot& SetStarGrade(int starGrade);
    void OnClickDetail();

    Ref<UIReddot> RedDot;
    Ref<Image> _imageGrade;
    Ref<Image> _imageIcon;
    Ref<Image> _imageBeastDemonIcon;
    std::vector<Ref<Node>> GoStars;

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textLevel;
    Ref<Text> _textCount;
    Ref<Node> _goEquip;
    Ref<Button> _buttonDetail;
    Ref<Node> _goLock;
    Ref<Node> _goPlus;
    OnClick onClickDetail;
};

}  // namespace ember

#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace ember {

class Image;
class Text;
struct UserPhantomInfoData;

/// One phantom card: its icon in its grade's colour, its level and awakening, the copies held against its
/// next level, and a cover while the summon's level is too low to draw it.
class UIPhantomSlot : public Component {
public:
    using OnClick = std::function<void(UIPhantomSlot&)>;

    /// A record with no copies stands for a phantom not owned. A null handler makes the card inert.
    void SetUI(const UserPhantomInfoData& phantom, OnClick onClick);
    void SetSelected(bool isSelected);
    void OnSlotClick();

    int64_t Id = 0;
    int Level = 0;
    int AwakeLevel = 0;

    void Bind(Bindings& b) override;

private:
    Ref<Image> GradeImage;
    Ref<Image> IconImage;
    Ref<Text> LevelText;
    Ref<Node> AwakeObj;
    Ref<Text> AwakeText;
    Ref<Image> FrontCountImage;
    Ref<Text> CountText;
    Ref<Node> ActivateObj;
    Ref<Text> ActivatedText;
    Ref<Node> SelectObj;
    OnClick onClick;
};

}  // namespace ember

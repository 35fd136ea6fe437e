#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "tables/types/UserPassiveType.h"
#include "tables/values/StatData.h"

namespace ember {

class Image;
class Text;

/// The icon of a passive that dark powers grant, with its level and a tap handler.
class UIUserPassiveSlot : public Component {
public:
    using OnClick = std::function<void(UIUserPassiveSlot&)>;

    /// A level below 1 shows no level label.
    void SetUI(UserPassiveType type, int level, OnClick onClick);
    void SetCoverImage(bool active);
    void OnSlotClick();

    UserPassiveType Type{};
    int Level = 0;

    void Bind(Bindings& b) override;

private:
    Ref<Image> IconImage;
    Ref<Text> LevelText;
    Ref<Node> CoverImage;
    OnClick onClick;
};

/// One passive of a list: its icon, its name after its level, and what it does at that level.
class UIUserPassiveInfoPopupSlot : public Component {
public:
    void SetUI(const PassiveData& data);

    void Bind(Bindings& b) override;

private:
    Ref<UIUserPassiveSlot> slot;
    Ref<Text> NameText;
    Ref<Text> DescText;
};

}  // namespace ember

#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace ember {

class Image;
class Text;

/// One crafted effect that can be drawn, with its chance.
class ViewOrbCraftingChanceSlot : public Component {
public:
    /// The rate is a share.
    void SetUI(int effectId, float rate);

    void Bind(Bindings& b) override;

private:
    Ref<Image> _imageGrade;
    Ref<Text> _textStat;
    Ref<Text> _textRate;
};

/// The crafted effects that one orb can draw, with their chances.
class ViewOrbCraftingChanceInfo : public Component {
public:
    ViewOrbCraftingChanceInfo& SetTextName(const std::string& text);
    const std::vector<Ref<ViewOrbCraftingChanceSlot>>& Slots() const { return ViewOrbCraftingChanceSlots; }

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textName;
    std::vector<Ref<ViewOrbCraftingChanceSlot>> ViewOrbCraftingChanceSlots;
};

}  // namespace ember

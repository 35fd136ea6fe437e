#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace ember {

namespace vantel {
struct OrbSetData;
}

class Image;
class Text;
class UICraftingOrbPopupSlot;

/// One orb set: its name, its icon and a line for each of its steps.
class ViewOrbSetInfo : public Component {
public:
    ViewOrbSetInfo& SetTextName(const std::string& text);
    /// The icon and every step, active up to so many orbs; the lines past the set's steps are hidden.
    ViewOrbSetInfo& SetSet(const vantel::OrbSetData& set, int orbCount);
    const std::vector<Ref<UICraftingOrbPopupSlot>>& Slots() const { return UICraftingOrbPopupSlots; }

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textName;
    Ref<Image> ImageSetIcon;
    std::vector<Ref<UICraftingOrbPopupSlot>> UICraftingOrbPopupSlots;
};

}  // namespace ember

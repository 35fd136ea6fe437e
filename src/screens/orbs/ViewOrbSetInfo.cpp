/*
 * Draws one orb set from its table row and the number of orbs held; the name is set apart from the
 * icon and the step lines.
 */
#include "screens/orbs/ViewOrbSetInfo.h"

#include "core/resources/ResourceManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/orbs/UICraftingOrbPopupSlot.h"
#include "tables/shared/OrbRows.h"

namespace ember {

REGISTER_COMPONENT(ViewOrbSetInfo);

void ViewOrbSetInfo::Bind(Bindings& b) {
    b("_textName", _textName);
    b("ImageSetIcon", ImageSetIcon);
    b("UICraftingOrbPopupSlots", UICraftingOrbPopupSlots);
}

ViewOrbSetInfo& ViewOrbSetInfo::SetTextName(const std::string& text) {
    _textName->SetText(text);
    return *this;
}

ViewOrbSetInfo& ViewOrbSetInfo::SetSet(const vantel::OrbSetData& set, int orbCount) {
    ResourceManager::SetSprite(ImageSetIcon, ResourceType::ATLAS_ORB, Format("ui_icon_orb_set_{0}", set.id));
    // The loop runs over the bound lines, not the set's steps, so a line left from a longer set is
    // handed the new set too.
    for (size_t k = 0; k < UICraftingOrbPopupSlots.size(); ++k) {
        UICraftingOrbPopupSlots[k]->SetOrbSetObj(set, static_cast<int>(k), orbCount);
    }
    return *this;
}

}  // namespace ember

/*
 * Draws the orb sockets of a companion and the icons of the sets that its orbs belong to. Show
 * looks through the player's orbs for the one in each socket, sets the state of that view and
 * gives usable sockets a tap handler that opens the picker. ShowSetIcons works from a list of orbs
 * that the caller passes in, so the two can be called separately. Neither keeps state; a change of
 * orbs shows only when they are called again.
 */
#include "screens/orbs/OrbSockets.h"

#include <algorithm>

#include "core/resources/ResourceManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "player/models/orbs/Orb.h"
#include "screens/orbs/UIOrbSetInfoPopup.h"
#include "screens/orbs/ViewOrbSetIcon.h"
#include "screens/orbs/ViewOrbSlot.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember::OrbSockets {

namespace {

using Player::OrbCache;
using Player::OrbEquipType;

constexpr int NO_GRADE = 0;

/// A beast demon is told apart by its instance, so two copies of one kind hold their own orbs.
bool IsSetIn(const OrbCache& orb, const Holder& holder, int position) {
    // The kind is compared as well as the id, so holders of different kinds that share an id do
    // not get each other's orbs.
    if (orb.EquippedObjectType() != static_cast<int>(holder.type) ||
        orb.EquippedPositionIndex() != position) {
        return false;
    }
    return holder.type == OrbEquipType::BeastDemon ? orb.EquippedObjectPkId() == holder.pkId
                                                   : orb.EquippedObjectId() == holder.id;
}

// Gives the first match, or null for an empty socket. The pointer is borrowed from the player's
// list, so it is used within the draw and not stored.
const OrbCache* OrbAt(const Holder& holder, int position) {
    const auto& orbs = *Player::Orb::ObtainOrbs;
    const auto found = std::ranges::find_if(
        orbs, [&](const std::shared_ptr<OrbCache>& orb) { return IsSetIn(*orb, holder, position); });
    return found != orbs.end() ? found->get() : nullptr;
}

/// The picker for that place, with the orbs that the companion holds when it is tapped.
void OpenPicker(const Holder& holder, int position) {
    // The holder is looked up at the tap rather than at the draw, and if it is not found the tap
    // does nothing.
    if (Player::OrbSlots* slots = Player::Orb::FindHolder(holder.type, holder.id, holder.pkId)) {
        Player::Orb::OpenOrbInventoryPopUp(holder.type, holder.id, position, holder.pkId, slots->EquipOrbs());
    }
}

}  // namespace

void Show(const std::vector<Ref<ViewOrbSlot>>& views, const Holder& holder, int orbCount, bool owned) {
    for (size_t i = 0; i < views.size(); ++i) {
        const int position = static_cast<int>(i);
        const OrbCache* orb = OrbAt(holder, position);
        const bool open = position < orbCount;
        // True only with an orb present, so the conditions below can read the orb after testing
        // this. With orbCount 2 and three views, positions 0 and 1 are open and 2 is locked; an
        // open socket without a shown orb gets the plus.
        const bool shown = open && orb && owned;
        ViewOrbSlot& view = *views[i];
        view.SetActiveLock(!open)
            .SetActivePlus(open && !shown)
            .SetImageGrade(orb ? orb->Grade() : NO_GRADE)
            .SetActiveIcon(shown)
            .SetActiveSetIcon(shown && orb->SetEffectId() >= 0)
            .SetActiveTradeIcon(shown && orb->ExchangeableCount() > 0)
            .SetActiveEquip(false)
            .SetActiveRedDot(false)
            .SetTextLevel(shown ? ViewOrbSlot::LevelText(orb->EnchantLevel()) : std::string{})
            .SetActive(true);
        if (shown) {
            view.SetImageSetIcon(orb->SetResName()).SetImageIcon(orb->ResName());
        }
        ViewOrbSlot::OnClick onClick;
        if (owned && open) {
            // Holder and position are captured by copy because the handler runs long after this
            // loop and its arguments are gone.
            onClick = [holder, position] { OpenPicker(holder, position); };
        }
        // Set even when empty, so a view drawn again as locked or not owned is not given a picker
        // to open.
        view.SetOnClickDetail(std::move(onClick));
    }
}

void ShowSetIcons(const std::vector<Ref<ViewOrbSetIcon>>& icons, const Player::OrbList& equipOrbs,
                  bool owned) {
    // All icons are hidden first, so those that the loop below does not reach stay hidden.
    for (const Ref<ViewOrbSetIcon>& icon : icons) {
        icon->SetActive(false);
    }
    if (!owned) {
        return;
    }
    // Its size is also the index of the next free icon. Orbs of sets 3, 3 and 5 fill icon 0 with
    // set 3, skip the second orb and fill icon 1 with set 5.
    std::vector<int> shownSets;
    for (const std::shared_ptr<OrbCache>& orb : equipOrbs) {
        // An orb of no set has no icon to show, and the set popup would tell of another set.
        if (orb->SetEffectId() == OrbCache::NONE ||
            std::ranges::find(shownSets, orb->SetEffectId()) != shownSets.end()) {
            continue;
        }
        if (shownSets.size() >= icons.size()) {
            break;
        }
        // The icon must be picked before the set is added, as adding it moves the index on by one.
        ViewOrbSetIcon& icon = *icons[shownSets.size()];
        shownSets.push_back(orb->SetEffectId());
        ResourceManager::SetSprite(icon.SetIcon(), ResourceType::ATLAS_ORB, orb->SetResName());
        // The handler holds a share of the orb, which keeps it alive for a later tap.
        icon.SetOnClickSeticon([orb] {
            if (Ref<UIOrbSetInfoPopup> popup = PushPanel<UIOrbSetInfoPopup>()) {
                popup->Open(orb, 0);
            }
        });
        icon.SetActive(true);
    }
}

}  // namespace ember::OrbSockets

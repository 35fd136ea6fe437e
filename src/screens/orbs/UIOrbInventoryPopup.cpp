/*
 * Lists the orbs that fit one equipment slot and opens the tapped one with that slot as its
 * target. Open stores the target, sets up the list view the first time and draws; Draw filters the
 * owned orbs against what the target holds now, sorts them and refreshes the view. Row callbacks
 * read the list that Draw built, so it must be filled before the view refreshes.
 */
#include "screens/orbs/UIOrbInventoryPopup.h"

#include <algorithm>

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "player/models/orbs/Orb.h"
#include "player/models/orbs/OrbCache.h"
#include "player/ports/OrbScreens.h"
#include "screens/orbs/ViewOrbSlot.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Player::Orb;
using Player::OrbCache;
using Player::OrbEquipType;

}  // namespace

REGISTER_COMPONENT(UIOrbInventoryPopup);

void OrbScreens::OpenOrbInventoryPopup(Player::OrbEquipType orbEquipType, int equipId, int equipIndex,
                                       int equipPkId,
                                       std::vector<std::shared_ptr<Player::OrbCache>> orbCaches) {
    if (Ref<UIOrbInventoryPopup> popup = PushPanel<UIOrbInventoryPopup>()) {
        popup->Open(orbEquipType, equipId, equipIndex, equipPkId, std::move(orbCaches));
    }
}

void UIOrbInventoryPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textEmpty", _textEmpty);
    b("_orbListView", _orbListView);
}

void UIOrbInventoryPopup::Open(OrbEquipType orbEquipType, int equipId, int equipIndex, int equipPkId,
                               OrbList orbCaches) {
    _orbEquipType = orbEquipType;
    _equipId = equipId;
    _equipIndex = equipIndex;
    _equipPkId = equipPkId;
    _equipOrbCaches = std::move(orbCaches);
    // The view gets its callbacks once, though Open may run again on the same popup; the flag also
    // lets Redraw through.
    if (!_isInitialized) {
        _isInitialized = true;
        _orbListView->Init<ViewOrbSlot>(this, &UIOrbInventoryPopup::OnUpdateOrb,
                                        &UIOrbInventoryPopup::OnGetOrbCount);
    }
    Draw(/*resetList=*/true);
}

const UIOrbInventoryPopup::OrbList& UIOrbInventoryPopup::HeldOrbs() const {
    // What the target holds now: an orb taken off from this picker frees its kind again.
    Player::OrbSlots* holder = Orb::FindHolder(_orbEquipType, _equipId, _equipPkId);
    return holder ? holder->EquipOrbs() : _equipOrbCaches;
}

// If the target holds orbs of types 1 and 4, another of type 4 is refused and one of type 2
// passes. A target with no orbs accepts every type.
bool UIOrbInventoryPopup::CheckedEquipOrbType(const OrbCache& orbCache) const {
    return std::ranges::none_of(HeldOrbs(),
                                [&](const auto& held) { return held->OrbType() == orbCache.OrbType(); });
}

// The pk id counts for BeastDemon alone, because equipping on other target types records NONE
// there.
bool UIOrbInventoryPopup::IsOnThisSlot(const OrbCache& orb) const {
    const bool sameTarget =
        orb.EquippedObjectType() == static_cast<int>(_orbEquipType) && orb.EquippedObjectId() == _equipId &&
        (_orbEquipType != OrbEquipType::BeastDemon || orb.EquippedObjectPkId() == _equipPkId);
    return sameTarget && orb.EquippedPositionIndex() == _equipIndex;
}

// A redraw may arrive before Open has given the list view its callbacks.
void UIOrbInventoryPopup::Redraw() {
    if (_isInitialized) {
        Draw(/*resetList=*/false);
    }
}

void UIOrbInventoryPopup::Draw(bool resetList) {
    _orbCaches.clear();
    for (const auto& orb : *Orb::ObtainOrbs) {
        const bool isFree = !orb->IsEquipped() && CheckedEquipOrbType(*orb);
        // The slot's own orb fails the free test, being equipped and of a type already held, so it
        // is let in separately. Orbs equipped elsewhere fail both.
        if (isFree || IsOnThisSlot(*orb)) {
            _orbCaches.push_back(orb);
        }
    }
    // The one equipped orb that can be listed is the slot's own, so the first test puts it on top.
    // The rest go by grade, then by id, both from high to low.
    std::ranges::stable_sort(_orbCaches, [](const auto& a, const auto& b) {
        if (a->IsEquipped() != b->IsEquipped()) {
            return a->IsEquipped();
        }
        if (a->Grade() != b->Grade()) {
            return a->Grade() > b->Grade();
        }
        return a->Id() > b->Id();
    });
    _textEmpty->SetActive(_orbCaches.empty());
    _orbListView->Refresh(resetList);
}

void UIOrbInventoryPopup::OnUpdateOrb(int index, ViewOrbSlot& slot) {
    const std::shared_ptr<OrbCache> orb = _orbCaches[static_cast<size_t>(index)];
    // The callback holds its own pointer to the orb, so a later redraw that rebuilds the list
    // cannot change which orb a tap opens.
    slot.SetOrb(*orb, [this, orb] {
        Orb::OpenOrbInfoPopUp(orb, /*hasOrb=*/true, _orbEquipType, _equipId, _equipIndex, /*hasData=*/false,
                              Player::OrbDetailType::Equip, 0, _equipPkId, {});
    });
}

void UIOrbInventoryPopup::OnClose() {
    _orbListView->Refresh(true);
}

}  // namespace ember

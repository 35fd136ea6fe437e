/*
 * Lists owned orbs and opens the orb info popup for a tapped row. One Open overload stores a
 * callback and offers everything owned; the other stores a filter and clears the callback. Both
 * then collect the orbs, show them from the top and push the panel. A choice comes back through
 * SelectOrbForScroll, which runs the callback and closes the picker.
 */
#include "screens/orbs/UISelectOrbInventoryPopup.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "player/models/alchemy/Alchemy.h"
#include "screens/orbs/OrbPickers.h"
#include "screens/orbs/ViewOrbSlot.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Player::Orb;
using Player::OrbCache;
using Player::OrbDetailType;

// ANY is -1 and accepts every value; otherwise the two must be equal. For a value of 5, a wanted
// -1 or 5 matches and 4 does not.
bool Matches(int wanted, int value) {
    return wanted == UISelectOrbInventoryPopup::ANY || wanted == value;
}

}  // namespace

REGISTER_COMPONENT(UISelectOrbInventoryPopup);

void OrbPickers::SelectOrbForScroll(const std::shared_ptr<Player::OrbCache>& orb) {
    if (Ref<UISelectOrbInventoryPopup> picker = UIManagedPanel::Get<UISelectOrbInventoryPopup>()) {
        picker->OnCallback(orb);
        picker->OnBackBtnClick();
    }
}

void UISelectOrbInventoryPopup::OpenPicker(OrbCallback callback) {
    if (Ref<UISelectOrbInventoryPopup> picker = UIManagedPanel::Get<UISelectOrbInventoryPopup>()) {
        picker->Open(std::move(callback));
    }
}

void UISelectOrbInventoryPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textEmpty", _textEmpty);
    b("_orbListView", _orbListView);
}

// Registers the row callbacks once, at the first opening. The flag also tells Redraw that the list
// can be used.
void UISelectOrbInventoryPopup::Init() {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    _orbListView->Init<ViewOrbSlot>(this, &UISelectOrbInventoryPopup::OnUpdateOrb,
                                    &UISelectOrbInventoryPopup::OnGetOrbCount);
}

void UISelectOrbInventoryPopup::Open(OrbCallback callback) {
    _callback = std::move(callback);
    // Must be set before Collect, which chooses its branch by it. Filter values left from an
    // earlier opening are not read in this mode.
    _orbDetailType = OrbDetailType::Scroll;
    Init();
    Collect();
    ShowList(/*reset=*/true);
    UIPanelStackManager::Instance().PushPanel(this);
}

void UISelectOrbInventoryPopup::Open(int type, int grade, int enchantLevel, int setId,
                                     OrbDetailType orbDetailType) {
    _type = type;
    _grade = grade;
    _enchantLevel = enchantLevel;
    _setId = setId;
    _orbDetailType = orbDetailType;
    // Drops the callback of an earlier scroll opening, so OnCallback does nothing in this mode.
    _callback = nullptr;
    Init();
    Collect();
    ShowList(/*reset=*/true);
    UIPanelStackManager::Instance().PushPanel(this);
}

bool UISelectOrbInventoryPopup::IsFreeMatch(const OrbCache& orb, int type, int grade, int enchantLevel,
                                            int setId) {
    return !orb.IsEquipped() && !orb.IsLocked() && Matches(grade, orb.Grade()) &&
           Matches(enchantLevel, orb.EnchantLevel()) && Matches(setId, orb.SetEffectId()) &&
           Matches(type, static_cast<int>(orb.OrbType()));
}

void UISelectOrbInventoryPopup::Redraw() {
    if (_isInitialized) {
        Collect();
        ShowList(/*reset=*/false);
    }
}

void UISelectOrbInventoryPopup::Collect() {
    // The scroll's picker offers every owned orb.
    if (_orbDetailType == OrbDetailType::Scroll) {
        // Equipped and locked orbs are included here, as IsFreeMatch is not asked.
        _orbCaches = *Orb::ObtainOrbs;
        return;
    }
    _orbCaches.clear();
    for (const auto& orb : *Orb::ObtainOrbs) {
        if (IsFreeMatch(*orb, _type, _grade, _enchantLevel, _setId) &&
            !Player::Alchemy::ContainsOrbCache(*orb)) {
            _orbCaches.push_back(orb);
        }
    }
}

// Collect must run first: both the empty text and the row count come from _orbCaches.
void UISelectOrbInventoryPopup::ShowList(bool reset) {
    _textEmpty->SetActive(_orbCaches.empty());
    _orbListView->Refresh(reset);
    if (reset) {
        _orbListView->MoveTo(0);
    }
}

void UISelectOrbInventoryPopup::OnUpdateOrb(int index, ViewOrbSlot& slot) {
    // The tap handler holds its own shared pointer, so it opens this orb even after _orbCaches has
    // been rebuilt.
    const std::shared_ptr<OrbCache> orb = _orbCaches[static_cast<size_t>(index)];
    slot.SetOrb(*orb, [this, orb] {
        Orb::OpenOrbInfoPopUp(orb, /*hasOrb=*/false, Player::OrbEquipType::None, OrbCache::NONE,
                              OrbCache::NONE,
                              /*hasData=*/true, _orbDetailType, 0, OrbCache::NONE, {});
    });
}

void UISelectOrbInventoryPopup::OnCallback(const std::shared_ptr<OrbCache>& orb) {
    // Calls a copy, which stays alive if the callback replaces _callback by opening the picker
    // again.
    if (const OrbCallback callback = _callback) {
        callback(orb);
    }
}

void UISelectOrbInventoryPopup::OnClose() {
    _orbListView->MoveTo(0);
}

}  // namespace ember

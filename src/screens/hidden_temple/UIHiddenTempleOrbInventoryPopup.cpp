/*
 * Lists the free orbs that fit one place of an altar level. Open stores the level and the place,
 * then ShowList gathers the matches into _orbCaches and refreshes the view, and Redraw repeats
 * that for the same place. The list callbacks read _orbCaches by index, so a change to that vector
 * has to be followed by a refresh of the view.
 */
#include "screens/hidden_temple/UIHiddenTempleOrbInventoryPopup.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "player/models/hidden_temple/HiddenTemple.h"
#include "player/models/orbs/Orb.h"
#include "screens/orbs/UISelectOrbInventoryPopup.h"
#include "screens/orbs/ViewOrbSlot.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Player::HiddenTemple;
using Player::Orb;
using Player::OrbCache;

}  // namespace

REGISTER_COMPONENT(UIHiddenTempleOrbInventoryPopup);

void UIHiddenTempleOrbInventoryPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textEmpty", _textEmpty);
    b("_orbListView", _orbListView);
}

void UIHiddenTempleOrbInventoryPopup::Open(std::shared_ptr<Player::AltarLevelCache> altarLevelCache,
                                           int selectLevel) {
    _currentAltarLevelCache = std::move(altarLevelCache);
    _selectLevel = selectLevel;
    // The list gets its callbacks on the first opening only; the flag also tells Redraw that there
    // is a list to fill.
    if (!_isInitialized) {
        _isInitialized = true;
        _orbListView->Init<ViewOrbSlot>(this, &UIHiddenTempleOrbInventoryPopup::OnUpdateOrb,
                                        &UIHiddenTempleOrbInventoryPopup::OnGetOrbCount);
    }
    ShowList(/*reset=*/true);
    UIPanelStackManager::Instance().PushPanel(this);
}

// A place outside the array sets no limit: for values {3, 5}, place 1 gives 5, while place 2 or -1
// gives ANY. The sign is tested before the cast result is used.
int UIHiddenTempleOrbInventoryPopup::Wanted(const std::vector<int>& values) const {
    const auto position = static_cast<size_t>(_selectLevel);
    return _selectLevel >= 0 && position < values.size() ? values[position] : UISelectOrbInventoryPopup::ANY;
}

void UIHiddenTempleOrbInventoryPopup::Redraw() {
    if (_isInitialized) {
        ShowList(/*reset=*/false);
    }
}

void UIHiddenTempleOrbInventoryPopup::ShowList(bool reset) {
    _orbCaches.clear();
    if (_currentAltarLevelCache) {
        const Player::AltarLevelCache& level = *_currentAltarLevelCache;
        const int grade = Wanted(level.Rarities());
        const int enchant = Wanted(level.Levels());
        const int type = Wanted(level.Types());
        const int setId = Wanted(level.SetIds());
        for (const auto& orb : *Orb::ObtainOrbs) {
            // A match is not enough: an orb that HiddenTemple reports as contained is left out as
            // well.
            if (UISelectOrbInventoryPopup::IsFreeMatch(*orb, type, grade, enchant, setId) &&
                !HiddenTemple::ContainsSpecialEquipmentCache(*orb)) {
                _orbCaches.push_back(orb);
            }
        }
    }
    _textEmpty->SetActive(_orbCaches.empty());
    _orbListView->Refresh(reset);
    if (reset) {
        _orbListView->MoveTo(0);
    }
}

void UIHiddenTempleOrbInventoryPopup::OnUpdateOrb(int index, ViewOrbSlot& slot) {
    // The tap handler keeps its own shared pointer, so it still opens this orb after ShowList has
    // refilled _orbCaches.
    const std::shared_ptr<OrbCache> orb = _orbCaches[static_cast<size_t>(index)];
    slot.SetOrb(*orb, [orb] {
        Orb::OpenOrbInfoPopUp(orb, /*hasOrb=*/false, Player::OrbEquipType::None, OrbCache::NONE,
                              OrbCache::NONE,
                              /*hasData=*/true, Player::OrbDetailType::HiddenTemple, 0, OrbCache::NONE, {});
    });
}

void UIHiddenTempleOrbInventoryPopup::OnClose() {
    _orbListView->MoveTo(0);
}

}  // namespace ember

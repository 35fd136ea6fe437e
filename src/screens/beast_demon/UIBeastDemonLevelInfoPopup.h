#pragma once

#include <string>

#include "screens/soul/CompanionLevelInfoPopup.h"

namespace ember::Player {
class BeastDemonCache;
}

namespace ember {

class ViewBeastDemonSlot;

/// Pages through the star grades of one beast demon, setting the grade chosen beside the one it has: the
/// name, the equip effects and the skill of each.
class UIBeastDemonLevelInfoPopup : public CompanionLevelInfoPopup {
public:
    void Open(const Player::BeastDemonCache& beastDemonCache, bool hasBeastDemon);
    void RefreshUI() override;

    void Bind(Bindings& b) override;

private:
    int RowCount() const override;
    bool NamesSkill() const override { return false; }
    void SetSlot(ViewBeastDemonSlot& slot, int starGrade) const;

    Ref<ViewBeastDemonSlot> _currentSlot;
    Ref<ViewBeastDemonSlot> _nextSlot;

    /// Kept from the opening: the popup shows the beast demon as it was given.
    int _starGrade = 0;
    int _grade = 0;
    std::string _name;
    std::string _resName;
};

}  // namespace ember

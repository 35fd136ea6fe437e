/*
 * Answers for one orb from its table row, its enchant row and, when it is owned, the server's
 * record. Values that grow with enchanting are looked up by level, with the level held inside the
 * table's range. The local updates write the record first and raise `Orb::OnChange` last, so a
 * listener reads the new state. Updates that change stats also refresh the orb rules and the
 * battle power in between. The slot code at the end keeps a companion's own list of orbs, apart
 * from those records.
 */
#include "player/models/orbs/OrbCache.h"

#include <algorithm>
#include <stdexcept>

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "player/UserInfoManager.h"
#include "player/models/orbs/Orb.h"
#include "player/ports/CompanionModels.h"
#include "player/rules/stats/TotalStatRules.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/SoulEffectStats.h"
#include "tables/wording/NameTexts.h"

namespace ember::Player {

namespace {

// Signed, so an empty list gives -1 instead of wrapping round to a huge index.
int LastIndexOf(const std::vector<float>& values) {
    return static_cast<int>(values.size()) - 1;
}

/// A row without values gives no effect rather than reading past it.
float ValueAt(const std::vector<float>& values, int index) {
    if (values.empty()) {
        return 0;
    }
    // With three values, index 5 reads the third and index -1 reads the first.
    return values.at(static_cast<size_t>(std::clamp(index, 0, LastIndexOf(values))));
}

}  // namespace

// The result points into the shared table and is not a copy, so it is good only while the table's
// rows stay where they are.
const vantel::OrbUpgradeData* OrbCache::EnchantRowOf(const vantel::OrbData& data) {
    for (const vantel::OrbUpgradeData& row : SharedData().orbUpgradeData) {
        if (row.orbType == data.orbType && row.grade == data.grade) {
            return &row;
        }
    }
    return nullptr;
}

std::string OrbCache::Name() const {
    return CommonUI::GetOrbSubNameString(Grade()) + " " + Localization::Dev(_data->nameLmk);
}

std::string OrbCache::ResName() const {
    return Format("qx_orb_icon_{0}", static_cast<int>(OrbType()));
}

// An owned orb answers from its record and needs no enchant row; a catalogue orb without that row
// throws.
int OrbCache::EnchantableCount() const {
    return _userData ? _userData->enchantableCount : EnchantRow().firstEnchantCount;
}

StatType OrbCache::MainEffectKey() const {
    return vantel::RequiredStatOfEffect(_data->mainEffect);
}

StatType OrbCache::SubEffect() const {
    return vantel::RequiredStatOfEffect(_data->subEffect);
}

float OrbCache::EquipEffectValue() const {
    return ValueAt(MainEffectValues(), std::max(EnchantLevel(), 0));
}

float OrbCache::NextEquipEffectValue() const {
    const std::vector<float>& values = MainEffectValues();
    // The server's level is held within the values first, so that the top level cannot wrap round.
    const int level = std::max(std::min(EnchantLevel(), LastIndexOf(values)), 0);
    // With values for levels 0 to 3, level 2 reads index 3, while level 3 asks for index 4 and is
    // brought back to 3. An empty list makes the level 0 and gives the value 0.
    return ValueAt(values, std::max(level + 1, 1));
}

double OrbCache::CurrentEnchantRate() const {
    const std::vector<double>& rates = EnchantRow().successRates;
    // Has to come before the clamp, whose upper bound would be -1 for an empty list, below its
    // lower bound.
    if (rates.empty()) {
        throw std::out_of_range(Format("The enchant row of orb {0} has no rates", Id()));
    }
    const int last = static_cast<int>(rates.size()) - 1;
    return rates[static_cast<size_t>(std::clamp(EnchantLevel(), 0, last))];
}

std::string OrbCache::SetResName() const {
    return Format("ui_icon_orb_set_{0}", SetEffectId());
}

const vantel::OrbSetData& OrbCache::OrbSetData() const {
    // An orb without a record asks with -1 here, so the row is taken through `Clamped` and not by
    // the plain id.
    return SharedData().orbSetData.Clamped(SetEffectId());
}

std::string OrbCache::SetName() const {
    return Localization::Dev(OrbSetData().nameLmk);
}

// The enchant row is read only through here, so a missing one shows up as an exception that names
// the orb and not as a null read.
const vantel::OrbUpgradeData& OrbCache::EnchantRow() const {
    if (!_enchantData) {
        throw std::out_of_range(Format("Orb {0} has no enchant row", Id()));
    }
    return *_enchantData;
}

void OrbCache::AfterStatChange() {
    // The rules take copies of the records, so they need the new ones before the power is counted.
    CompanionModels::UpdateOrbData();
    if (UserInfoManager* user = UserInfoManager::Find()) {
        user->TotalStats().UpdateUserBattlePower(true);
    }
    Orb::OnChange->Emit();
}

void OrbCache::UpdateUserData(int enchantLevel, int exchangeableCount, int enchantableCount) {
    if (_userData) {
        _userData->enchantLevel = enchantLevel;
        _userData->exchangeableCount = exchangeableCount;
        _userData->enchantableCount = enchantableCount;
    }
    AfterStatChange();
}

void OrbCache::UpdateCreaftingData(int craftedEquippedEffectId, int craftedUnequippedEffectId) {
    if (_userData) {
        _userData->craftedEquippedEffectId = craftedEquippedEffectId;
        _userData->craftedUnequippedEffectId = craftedUnequippedEffectId;
    }
    AfterStatChange();
}

void OrbCache::UpdateIsEquipped(bool isEquipped, int equippedObjectType, int equippedObjectId,
                                int equippedPositionIndex, int equippedObjectPkId) {
    if (_userData) {
        // Writing false is not enough to free an orb: `IsEquipped()` goes by the object type, so
        // that has to be `NONE` as well.
        _userData->isEquipped = isEquipped;
        _userData->equippedObjectType = equippedObjectType;
        _userData->equippedObjectId = equippedObjectId;
        _userData->equippedPositionIndex = equippedPositionIndex;
        _userData->equippedObjectPkId = equippedObjectPkId;
    }
    // Raises the change only; unlike an enchant, it refreshes neither the orb rules nor the battle
    // power.
    Orb::OnChange->Emit();
}

void OrbCache::UpdateIsLock(bool isLock) {
    if (_userData) {
        _userData->isLocked = isLock;
    }
    Orb::OnChange->Emit();
}

void OrbCache::LocalRemove() {
    // Compares addresses, so another cache that was made for the same orb id would stay in the
    // list.
    std::erase_if(*Orb::ObtainOrbs,
                  [this](const std::shared_ptr<OrbCache>& orb) { return orb.get() == this; });
    Orb::RemoveNewOrbList(OrbPkId());
    Orb::OnChange->Emit();
}

const OrbList& OrbSlots::EquipOrbs() {
    if (static_cast<int>(_equipOrbs.size()) > orbCount) {
        _equipOrbs.clear();
    }
    return _equipOrbs;
}

bool OrbSlots::EquipOrb(const std::shared_ptr<OrbCache>& addOrb, const std::shared_ptr<OrbCache>& removeOrb) {
    if (removeOrb) {
        Remove(removeOrb);
        // This already raises `OnChange`, at a moment when the old orb is out and the new one is
        // not yet in the list.
        removeOrb->UpdateIsEquipped(false, OrbCache::NONE, OrbCache::NONE, OrbCache::NONE, OrbCache::NONE);
    }
    // Counted after the removal: with two slots and two orbs, taking one out leaves one, and the
    // new orb fits.
    if (static_cast<int>(_equipOrbs.size()) >= orbCount) {
        return false;
    }
    // Only the list changes; the record of `addOrb` does not yet say where it is set.
    _equipOrbs.push_back(addOrb);
    return true;
}

void OrbSlots::UnEquipOrb(const std::shared_ptr<OrbCache>& removeOrb) {
    if (removeOrb) {
        Remove(removeOrb);
    }
}

void OrbSlots::Remove(const std::shared_ptr<OrbCache>& orb) {
    // Matches by pointer; an orb that is not in the list leaves it unchanged.
    std::erase(_equipOrbs, orb);
}

}  // namespace ember::Player

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "sdk/cloud/orb/OrbRecords.h"
#include "tables/shared/OrbRows.h"
#include "tables/types/StatType.h"

namespace ember::Player {

/// Where an orb is set, as `OrdDto::equippedObjectType` numbers it.
enum class OrbEquipType {
    None = -1,
    Soul = 0,
    Wing = 1,
    Ego = 2,
    Carriage = 3,
    BeastDemon = 4
};

/// One orb: its row and its enchant row, and for an owned orb the server's record of it. A cache without a
/// record stands for a kind of orb in a catalogue and answers as a new orb would. The record is shared with
/// the orb model's list, so the local updates below change the list's record itself.
class OrbCache {
public:
    /// No orb is set anywhere, and none has a set or crafted effect.
    static constexpr int NONE = -1;
    /// Exchanges that a new orb has.
    static constexpr int NEW_EXCHANGEABLE_COUNT = 3;

    /// A catalogue cache.
    OrbCache(const vantel::OrbData& data, const vantel::OrbUpgradeData* enchantData)
        : _data(&data), _enchantData(enchantData) {}
    /// An owned orb.
    OrbCache(const vantel::OrbData& data, std::shared_ptr<vantel::OrdDto> userData,
             const vantel::OrbUpgradeData* enchantData)
        : _data(&data), _userData(std::move(userData)), _enchantData(enchantData) {}

    /// The first enchant row of the orb's type and grade, or null.
    static const vantel::OrbUpgradeData* EnchantRowOf(const vantel::OrbData& data);

    int Id() const { return _data->id; }
    int Grade() const { return _data->grade; }
    vantel::OrbType OrbType() const { return _data->orbType; }
    int OrbPkId() const { return _userData ? _userData->orbPkId : NONE; }
    const vantel::OrdDto* UserData() const { return _userData.get(); }
    std::string Name() const;
    std::string ResName() const;

    int MaxEnchantLevel() const { return _data->maxEnchantLevel; }
    int EnchantLevel() const { return _userData ? _userData->enchantLevel : 0; }
    int EnchantableCount() const;
    int MaxEnchantableCount() const { return EnchantRow().firstEnchantCount; }
    int ExchangeableCount() const {
        return _userData ? _userData->exchangeableCount : NEW_EXCHANGEABLE_COUNT;
    }
    /// Throws for a row whose effect raises no stat.
    StatType MainEffectKey() const;
    const std::vector<float>& MainEffectValues() const { return _data->mainEffectValues; }
    float EquipEffectValue() const;
    /// The value one enchant higher; at the top it repeats the top value.
    float NextEquipEffectValue() const;
    StatType SubEffect() const;
    const std::vector<float>& SubEffectValues() const { return _data->subEffectValues; }
    const std::vector<int>& OpenEnchantLevels() const { return _data->openEnchantLevels; }
    int DecomposeAmount() const { return _data->decomposeAmount; }
    int EnchantPerAmount() const { return _data->enchantPerAmount; }
    int EnchantAmount() const { return EnchantRow().priceCurrencyAmount; }
    int PriceCurrencyId() const { return EnchantRow().priceCurrencyId; }
    double CurrentEnchantRate() const;

    /// By where the record says it is set; the record's own flag is not asked.
    bool IsEquipped() const { return EquippedObjectType() >= 0; }
    bool IsLocked() const { return _userData && _userData->isLocked; }
    int EquippedObjectType() const { return _userData ? _userData->equippedObjectType : NONE; }
    int EquippedObjectId() const { return _userData ? _userData->equippedObjectId : NONE; }
    /// The owned beast demon that holds it.
    int EquippedObjectPkId() const { return _userData ? _userData->equippedObjectPkId : NONE; }
    int EquippedPositionIndex() const { return _userData ? _userData->equippedPositionIndex : NONE; }
    int CraftedEquippedEffectId() const { return _userData ? _userData->craftedEquippedEffectId : NONE; }
    int CraftedUnequippedEffectId() const { return _userData ? _userData->craftedUnequippedEffectId : NONE; }
    int ActiveCraftingEffectWrapperId() const { return _data->activeCraftingEffectWrapperId; }
    int DeactiveCraftingEffectWrapperId() const { return _data->deactiveCraftingEffectWrapperId; }
    int SetEffectId() const { return _userData ? _userData->setEffectId : NONE; }
    std::string SetResName() const;
    const vantel::OrbSetData& OrbSetData() const;
    std::string SetName() const;

    // After a call that the server accepted. Each writes into the record when there is one, and then tells.
    void UpdateUserData(int enchantLevel, int exchangeableCount, int enchantableCount);
    void UpdateCreaftingData(int craftedEquippedEffectId, int craftedUnequippedEffectId);
    void UpdateIsEquipped(bool isEquipped, int equippedObjectType, int equippedObjectId,
                          int equippedPositionIndex, int equippedObjectPkId);
    void UpdateIsLock(bool isLock);
    /// Takes this orb out of the owned list only; the other lists keep it until the next server list.
    void LocalRemove();

    /// Uses the scroll `key` on this orb, reads the list again, and on a success takes the restored
    /// enchant count.
    Task<vantel::ResponseUseOrbScroll> AsyncUseOrbScroll(int key);

private:
    const vantel::OrbUpgradeData& EnchantRow() const;
    /// The stats of an orb's effects changed.
    static void AfterStatChange();

    const vantel::OrbData* _data;
    std::shared_ptr<vantel::OrdDto> _userData;
    const vantel::OrbUpgradeData* _enchantData;
};

using OrbList = std::vector<std::shared_ptr<OrbCache>>;

/// The orb slots of a companion, as its cache has them: the orbs set in it, in the order they were set, never
/// more than it has slots.
class OrbSlots {
public:
    explicit OrbSlots(int orbCount) : orbCount(orbCount) {}

    /// A list that holds more orbs than there are slots reads as empty, and stays so.
    const OrbList& EquipOrbs();
    int OrbCount() const { return orbCount; }

    /// Takes `removeOrb` out first and resets it, so that an orb is replaced even in a full companion; then
    /// sets `addOrb` in a free slot. False when none is free.
    bool EquipOrb(const std::shared_ptr<OrbCache>& addOrb, const std::shared_ptr<OrbCache>& removeOrb);
    /// Takes the orb out; its caller resets the orb and tells.
    void UnEquipOrb(const std::shared_ptr<OrbCache>& removeOrb);

private:
    void Remove(const std::shared_ptr<OrbCache>& orb);

    OrbList _equipOrbs;
    int orbCount;
};

}  // namespace ember::Player

/*
 * Joins static table rows with the records a server sends, so callers can read a beast demon, a
 * star grade, a craft recipe or the bag status through one object. Rows are held by pointer and
 * records by copy, so an update changes the cached copy and leaves the table as it is. Many reads
 * on a cache without a row or record fall back to empty values, but the replace count and the
 * updates of the equip flag, replace count and awakening count need a record first.
 */
#include "player/models/beast_demon/BeastDemonCache.h"

#include <algorithm>
#include <limits>

#include "player/models/companions/CompanionCache.h"
#include "player/models/preset/Preset.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember::Player {

namespace {

/// The word that the beast demons' sprite and model names use.
constexpr std::string_view KIND_NAME = "beastDemon";

/// What a limit leaves after the uses that the server counted: a count below none uses nothing, and what is
/// left stays within the limit.
int LeftOf(int limit, int used) {
    // With a limit of 10, 3 uses leave 7, 12 uses are cut to 10 and leave 0, and -2 uses leave 10.
    // The inner max keeps the upper bound of std::clamp from falling below its lower one, which
    // would be undefined, so a limit of -5 gives 0.
    return std::max(0, limit - std::clamp(used, 0, std::max(limit, 0)));
}

}  // namespace

// Keeps the address of the row, so the row must outlive the cache.
BeastDemonCache::BeastDemonCache(const vantel::BeastDemonData& data)
    : OrbSlots(data.orbCount), _data(&data) {}

BeastDemonCache::BeastDemonCache(const vantel::BeastDemonData& data, const vantel::BeastDemonDto& record)
    : OrbSlots(data.orbCount), _data(&data), _serverData(record) {}

std::string BeastDemonCache::ResName() const {
    return companion_cache::ResNameOf(KIND_NAME, ResId());
}

std::string BeastDemonCache::PrefabResName() const {
    return companion_cache::PrefabResNameOf(KIND_NAME, ResId());
}

std::string BeastDemonCache::Name() const {
    return _data ? companion_cache::TextOf(_data->lmk) : std::string{};
}

std::string BeastDemonCache::ObtainedName() const {
    return _data ? companion_cache::TextOf(_data->obtainedLmk) : std::string{};
}

bool BeastDemonCache::IsOpen() const {
    return !_data || companion_cache::IsOpen(_data->openTime);
}

bool BeastDemonCache::IsPresetEquip() const {
    return IsComplete() && _serverData && Preset::CheckedBeastDemonEquip(_serverData->pkId);
}

// Needs a record: ReplaceCount reads it through value(), which throws std::bad_optional_access
// when there is none.
int BeastDemonCache::LimitReplaceCount() const {
    const int allowed = SharedData().beastDemonConstData->legendaryGradeReplaceCount;
    return LeftOf(allowed, ReplaceCount());
}

// With a record, the reference points into the record itself, so a later UpdateAwakening or
// UpdateServerData can change the list under the caller and invalidate its iterators.
const std::vector<BeastDemonCache::AbilitySlot>& BeastDemonCache::AwakeningAbilitySlot() const {
    static const std::vector<AbilitySlot> NONE;
    return _serverData ? _serverData->awakeningAbilitySlot : NONE;
}

const vantel::BeastDemonAwakeningData* BeastDemonCache::AwakeningData() const {
    return SharedData().beastDemonAwakeningData.Find(&vantel::BeastDemonAwakeningData::grade, Grade());
}

void BeastDemonCache::UpdateServerData(const vantel::BeastDemonDto& record) {
    // The record names its kind by id, which need not be the row's place; an unknown kind keeps the row held.
    if (const vantel::BeastDemonData* row =
            SharedData().beastDemonData.Find(&vantel::BeastDemonData::id, record.beastDemonId)) {
        _data = row;
    }
    _serverData = record;
}

void BeastDemonCache::UpdateEquipData(bool isEquipped) {
    _serverData.value().isEquipped = isEquipped;
}

// Adds to the stored count instead of setting it: 2 replacements and an addCount of 1 make 3.
void BeastDemonCache::UpdateReplaceCount(int addCount) {
    _serverData.value().replaceCount += addCount;
}

void BeastDemonCache::UpdateAwakening(const AbilitySlot& slot, bool isExtraSlot, int slotNumber) {
    if (!_serverData) {
        return;
    }
    std::vector<AbilitySlot>& slots = _serverData->awakeningAbilitySlot;
    bool matched = false;
    for (AbilitySlot& held : slots) {
        // Number and kind form the key together, so normal slot 1 and extra slot 1 are separate
        // entries. The arguments are compared, not the fields of the new slot, so the two must
        // agree for a later update to find the entry again.
        if (held.isExtraSlot == isExtraSlot && held.slotNumber == slotNumber) {
            held = slot;
            matched = true;
        }
    }
    if (!matched) {
        slots.push_back(slot);
    }
}

const vantel::SoulSkillData* BeastDemonUpgradeCache::SoulSkillData() const {
    return companion_cache::SkillOf(_data->skillId);
}

std::string BeastDemonUpgradeCache::ResName() const {
    return companion_cache::ResNameOf(KIND_NAME, BeastDemonId());
}

std::string BeastDemonUpgradeCache::PrefabResName() const {
    return companion_cache::PrefabResNameOf(KIND_NAME, BeastDemonId());
}

std::string BeastDemonPieceCraftCache::ResName() const {
    return companion_cache::ResNameOf(KIND_NAME, BeastDemonId());
}

std::string BeastDemonPieceCraftCache::PrefabResName() const {
    return companion_cache::PrefabResNameOf(KIND_NAME, BeastDemonId());
}

BeastDemonCharacterStatusCache::BeastDemonCharacterStatusCache(
    const vantel::BeastDemonCharacterStatus& data, const std::vector<vantel::BagExpansionData>& expansions)
    : _data(data) {
    if (expansions.empty()) {
        throw IndexOutOfRangeError(data.bagId, expansions.size());
    }
    // A bagId past the table uses the last step: with 5 rows, 9 becomes index 4, and a negative id
    // becomes 0. The clamp needs at least one row, hence the throw above.
    const auto step = std::clamp<int64_t>(data.bagId, 0, static_cast<int64_t>(expansions.size()) - 1);
    _isMax = expansions[step].costValue < 1;
}

// A capacity of 50 with 53 beast demons gives -3, and CheckBagCapacityIsFull then reports full
// even for a count of 0.
int BeastDemonCharacterStatusCache::LeftBagCapacities() const {
    // Both counts come from the server; their difference is taken wide and held within an int.
    const int64_t left = int64_t{Capacity()} - BeastDemonCount();
    return static_cast<int>(
        std::clamp<int64_t>(left, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int BeastDemonCharacterStatusCache::LeftSummonCount() const {
    return LeftOf(FixedSummonCount(), SummonCount());
}

int BeastDemonCharacterStatusCache::LeftAwakeningCount() const {
    return LeftOf(FixedAwakeningCount(), AwakeningCount());
}

void BeastDemonCharacterStatusCache::UpdateAwakeningCount(int awakeningCount) {
    _data.value().awakeningCount = awakeningCount;
}

const vantel::BeastDemonCharacterStatus& BeastDemonCharacterStatusCache::Read() const {
    static const vantel::BeastDemonCharacterStatus NONE;
    return _data ? *_data : NONE;
}

}  // namespace ember::Player

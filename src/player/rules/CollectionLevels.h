#pragma once

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/base/Decimal.h"
#include "engine/base/OrderedMap.h"
#include "player/stats/StatMap.h"
#include "tables/GameTables.h"

namespace ember {

/// What claiming collection levels pays.
struct CollectionReward {
    int64_t itemId = 0;
    Decimal count;

    /// A sum keeps the first item, since a whole collection pays in the same one.
    void operator+=(const CollectionReward& other) {
        itemId = itemId != 0 ? itemId : other.itemId;
        count += other.count;
    }

    bool operator==(const CollectionReward&) const = default;
};

/// The levels that an entry's experience pays for, and what is then left of it.
struct CollectionLevelUps {
    int count = 0;
    int remainExp = 0;
};

/// What a level of a collection costs in experience: the first level's price, raised by a step at each
/// level after it.
struct CollectionLevelCost {
    int first = 1;
    int step = 0;

    /// Saturates rather than overflows, since the level comes from a save.
    int At(int level) const {
        const int64_t cost = first + int64_t{step} * std::max(level, 0);
        return static_cast<int>(std::min<int64_t>(cost, std::numeric_limits<int>::max()));
    }
};

/// A view of one collection. Each kind of thing that was ever obtained has an entry, which gathers
/// experience. The player turns that into levels, and each level pays a reward and raises a stat.
///
/// An `Entry` is an id, `CurLevel` and `CurExp`. Granting, marking and rebuilding are left to the rule.
template <class Entry, class Row>
class CollectionLevels {
public:
    CollectionLevels(OrderedMap<int64_t, Entry>& entries, const Table<Row>& rows, CollectionLevelCost cost)
        : entries(entries), rows(rows), cost(cost) {}

    /// A saved level below the first reads as none.
    int LevelOf(int64_t id) const { return std::max(entries.ValueOr(id).CurLevel, 0); }
    int ExpOf(int64_t id) const { return entries.ValueOr(id).CurExp; }

    /// Adds one experience, or a new entry with enough for its first level. Neither changes a stat yet.
    void Count(int64_t id) const { Count(id, 1); }

    /// Counts `times` at once: the first makes the entry if there is none, and experience stops at the
    /// largest that an entry holds.
    void Count(int64_t id, int times) const {
        if (times <= 0) {
            return;
        }
        Entry* entry = entries.Find(id);
        if (!entry) {
            entries.Add(id, {id, 0, cost.At(0)});
            entry = entries.Find(id);
            --times;
        }
        entry->CurExp = std::min<int64_t>(int64_t{entry->CurExp} + times, std::numeric_limits<int>::max());
    }

    /// The levels stop where a level's count ends, as a saved level may already stand near it.
    CollectionLevelUps LevelUpsOf(int64_t id) const {
        const int level = LevelOf(id);
        const int room = std::numeric_limits<int>::max() - level;
        CollectionLevelUps ups{.remainExp = ExpOf(id)};
        if (cost.step == 0) {
            // Levels of one price are counted at once, however much experience a save holds.
            ups.count = std::clamp(ups.remainExp / cost.first, 0, room);
            ups.remainExp -= ups.count * cost.first;
            return ups;
        }
        // A rising price ends the walk within some ten thousand levels.
        while (ups.count < room && ups.remainExp >= cost.At(level + ups.count)) {
            ups.remainExp -= cost.At(level + ups.count);
            ++ups.count;
        }
        return ups;
    }

    bool CanLevelUp(int64_t id) const {
        const int level = LevelOf(id);
        return level < std::numeric_limits<int>::max() && ExpOf(id) >= cost.At(level);
    }

    Decimal RewardCountOf(int64_t id) const {
        const Row* row = rows.GetValue(id);
        return row ? LevelUpsOf(id).count * Decimal(row->RewardCount) : 0;
    }

    /// Takes every level that is paid for. Absent when there is none, or the table has no row.
    std::optional<CollectionReward> LevelUp(int64_t id) const {
        const Row* row = rows.GetValue(id);
        if (!row || !CanLevelUp(id)) {
            return std::nullopt;
        }

        const CollectionReward reward{row->RewardId, RewardCountOf(id)};
        const CollectionLevelUps ups = LevelUpsOf(id);
        Entry& entry = entries.At(id);
        entry.CurLevel = LevelOf(id) + ups.count;
        entry.CurExp = ups.remainExp;
        return reward;
    }

    StatData StatAt(int64_t id, int level) const {
        const Row* row = rows.GetValue(id);
        if (!row) {
            return {};
        }
        return {row->StatType, row->BaseStatValue + row->AddStatValue * std::max(level - 1, 0)};
    }

    /// The stats of all entries that have a level, in the order in which they were first gained.
    OrderedMap<StatType, double> TotalStats() const {
        OrderedMap<StatType, double> totals;
        for (const auto& [id, entry] : entries) {
            const int level = LevelOf(id);
            const StatData stat = StatAt(id, level);
            if (level != 0 && stat.Type != StatType::NONE) {
                totals[stat.Type] += stat.Value;
            }
        }
        return totals;
    }

    void Rebuild(StatMap& stats) const {
        stats.Clear();
        for (const auto& [type, value] : TotalStats()) {
            stats.Add(type, value);
        }
    }

private:
    OrderedMap<int64_t, Entry>& entries;
    const Table<Row>& rows;
    CollectionLevelCost cost;
};

}  // namespace ember

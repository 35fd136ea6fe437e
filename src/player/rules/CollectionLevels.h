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

/// A view of one collection. Each kind of thing that was ever obtained has an entry, which gathers
/// experience. The player turns that into levels, and each level pays a reward and raises a stat.
///
/// An `Entry` is an id, `CurLevel` and `CurExp`. Granting, marking and rebuilding are left to the rule.
template <class Entry, class Row>
class CollectionLevels {
public:
    using ExpOfLevel = int (*)(int level);

    CollectionLevels(OrderedMap<int64_t, Entry>& entries, const Table<Row>& rows, ExpOfLevel expOfLevel)
        : entries(entries), rows(rows), expOfLevel(expOfLevel) {}

    int LevelOf(int64_t id) const { return entries.ValueOr(id).CurLevel; }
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
            entries.Add(id, {id, 0, expOfLevel(0)});
            entry = entries.Find(id);
            --times;
        }
        entry->CurExp = std::min<int64_t>(int64_t{entry->CurExp} + times, std::numeric_limits<int>::max());
    }

    CollectionLevelUps LevelUpsOf(int64_t id) const {
        const int level = LevelOf(id);
        CollectionLevelUps ups{.remainExp = ExpOf(id)};
        while (ups.remainExp >= expOfLevel(level + ups.count)) {
            ups.remainExp -= expOfLevel(level + ups.count);
            ++ups.count;
        }
        return ups;
    }

    bool CanLevelUp(int64_t id) const { return ExpOf(id) >= expOfLevel(LevelOf(id)); }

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
        entry.CurLevel += ups.count;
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
            const StatData stat = StatAt(id, entry.CurLevel);
            if (entry.CurLevel != 0 && stat.Type != StatType::NONE) {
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
    ExpOfLevel expOfLevel;
};

}  // namespace ember

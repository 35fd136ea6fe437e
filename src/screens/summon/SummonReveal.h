#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tables/types/ItemLinkType.h"
#include "tables/types/SummonItemType.h"
#include "tables/types/SummonType.h"
#include "tables/values/SummonData.h"

namespace ember {

/// What the results of a large batch are merged by.
struct SummonResultKey {
    SummonItemType Type{};
    int64_t Id = 0;

    bool operator==(const SummonResultKey&) const = default;
};

/// What one slot of the reveal shows in turn: decoys first, the real result last.
struct SummonAnimationData {
    std::vector<SummonData> DataList;
};

/// How the summon popup stages its results. The decoys are only shown: every result was drawn and granted
/// before the popup opened.
namespace SummonReveal {

/// From this many results on, a batch is merged and shown without effects.
constexpr int BULK_RESULT_COUNT = 36;

bool IsEffectMode(const std::vector<SummonData>& results);

/// One entry a key, in the order of first appearance: counts summed, the highest upgrade, composed only when
/// all were.
std::vector<SummonData> MergeBulkResults(const std::vector<SummonData>& results);

/// The rarest first, and those of one grade in the order they came in.
void SortRarestFirst(std::vector<SummonData>& results);

/// The teaser of one result of an effect-mode batch, which always ends with the result.
std::vector<SummonData> MakeChangeList(SummonType kind, const SummonData& result);

/// By the first entry, with the keys of the first result's kind.
void SortChangeLists(std::vector<SummonAnimationData>& lists);

/// Whether the reveal waits a little before its first slot: boxes, and compositions of high grades.
bool ShouldSummonDelay(SummonType kind, const std::vector<SummonData>& results);

/// The reveal that opening a box of this kind stages; none for an item that is no box.
std::optional<SummonType> BoxSummonType(ItemLinkType link);

/// The grade of the row that a result names; absent without a row.
std::optional<int> GradeOf(SummonItemType type, int64_t id);

/// The wait before slot `index` of `count`, in effect mode.
float RevealDelay(SummonType kind, int index, int count);

}  // namespace SummonReveal

}  // namespace ember

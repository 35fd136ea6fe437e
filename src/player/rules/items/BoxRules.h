#pragma once

#include "player/rules/Rules.h"
#include "tables/values/SummonData.h"

namespace ember {

struct ItemInfoData;

/// What came out of some boxes.
struct Unboxing {
    std::vector<SummonData> resultList;
    bool useItemAll = false;  // No box of that kind is left.
};

/// Opens several gacha boxes at once. The result is absent when the player holds fewer than `count`. A box
/// that yields nothing is kept.
class BoxRules : public Rules {
public:
    using Rules::Rules;

    std::optional<Unboxing> UnboxingGachaRune(int64_t itemId, int count);
    std::optional<Unboxing> UnboxingGachaDoll(int64_t itemId, int count);
    std::optional<Unboxing> UnboxingGachaItem(int64_t itemId, int count);
    std::optional<Unboxing> UnboxingGachaArtifact(int64_t itemId, int count);

private:
    using Opener = std::function<std::optional<SummonData>(const ItemInfoData& box)>;

    std::optional<Unboxing> Unbox(int64_t itemId, int count, const Opener& openOne);
};

}  // namespace ember

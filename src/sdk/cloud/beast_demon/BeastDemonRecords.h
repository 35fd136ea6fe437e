#pragma once

#include <optional>
#include <vector>

#include "sdk/web/ResponseRecords.h"

namespace ember {
class Fields;
}

// What the server keeps of the beast demons for a player, as the beast demon list, the integrated load and
// the load of another player bring it, and the answers of its actions.

namespace ember::vantel {

/// One awakening ability: the effect at `effectTypeIndex` of its element's effect row of that grade.
struct BeastDemonawAkeningAbilityDto {
    int slotNumber = 0;
    int grade = 0;
    int elementType = 0;
    int effectTypeIndex = 0;
    float effectValue = 0;
    bool isEquipped = false;
    bool isExtraSlot = false;

    void Describe(Fields& f);
};

/// One awakening slot, known by its number and whether it is an extra one. As the answer of an awakening it
/// also carries the player's awakenings made after it.
struct BeastDemonawAkeningAbilitySlotDto : ResponseBase {
    int slotNumber = 0;
    bool isExtraSlot = false;
    int awakeningCount = 0;
    std::optional<BeastDemonawAkeningAbilityDto> equippedAbility;
    /// Rolled by the last awakening and not applied yet.
    std::optional<BeastDemonawAkeningAbilityDto> candidateAbility;

    void Describe(Fields& f);
};

/// What the server holds a beast demon as: `beastDemonType` 0 is a stack of pieces, 1 one whole beast demon.
struct BeastDemonDto {
    static constexpr int PIECE_TYPE = 0;
    static constexpr int WHOLE_TYPE = 1;

    int pkId = 0;
    int beastDemonId = 0;
    int beastDemonType = 0;
    int count = 0;
    int grade = 0;
    int starGrade = 0;
    bool isEquipped = false;
    int replaceCount = 0;
    std::vector<BeastDemonawAkeningAbilitySlotDto> awakeningAbilitySlot;

    void Describe(Fields& f);
};

/// The player's summon, awakening and bag counters. What is left is the fixed count less the count made, not
/// below 0.
struct BeastDemonCharacterStatus {
    int summonCount = 0;
    int fixedSummonCount = 0;
    int awakeningCount = 0;
    int fixedAwakeningCount = 0;
    int dailyBasicSummonCount = 0;
    int dailyBasicSummonCountLimit = 0;
    int beastDemonCount = 0;
    int capacity = 0;
    /// The current row of the bag expansion table.
    int bagId = 0;

    void Describe(Fields& f);
};

/// One collection of beast demons; only an enrolled one adds its effects.
struct BeastDemonawCollectionDto {
    int collectionId = 0;
    bool isCleared = false;
    bool isEnrolled = false;

    void Describe(Fields& f);
};

struct ResponseGetBeastDemonList : ResponseBase {
    std::vector<BeastDemonDto> beastDemon;
    std::optional<BeastDemonCharacterStatus> characterStatus;
    std::optional<BeastDemonDto> equippedBeastDemon;

    void Describe(Fields& f);
};

struct ResponseGetBeastDemonCollectionList : ResponseBase {
    std::vector<BeastDemonawCollectionDto> collection;

    void Describe(Fields& f);
};

/// The counters after a summon, and the kind that each draw gave.
struct ResponseSummonBeastDemon : ResponseBase {
    std::optional<BeastDemonCharacterStatus> characterStatus;
    std::vector<int> receivedBeastDemonIds;

    void Describe(Fields& f);
};

struct ResponsePromoteBeastDemon : ResponseBase {
    std::optional<BeastDemonDto> resultBeastDemon;

    void Describe(Fields& f);
};

struct ResponseBulkPromoteBeastDemon : ResponseBase {
    std::vector<BeastDemonDto> resultBeastDemons;

    void Describe(Fields& f);
};

/// The same `pkId` with its new kind.
struct ResponseReplceBeastDemon : ResponseBase {
    std::optional<BeastDemonDto> replaceBeastDemon;

    void Describe(Fields& f);
};

struct ResponseUpgradeBeastDemon : ResponseBase {
    std::optional<BeastDemonDto> currentBeastDemon;

    void Describe(Fields& f);
};

/// One promotion of a bulk promotion. `materialPkIdList` is two lists: the promoted beast demon, then the
/// beast demons spent on it.
struct PromoteMaterialData {
    int promoteDataId = 0;
    std::vector<std::vector<int>> materialPkIdList;

    PromoteMaterialData() = default;
    PromoteMaterialData(int promoteDataId, std::vector<std::vector<int>> materialPkIdList)
        : promoteDataId(promoteDataId), materialPkIdList(std::move(materialPkIdList)) {}

    void Describe(Fields& f);
};

}  // namespace ember::vantel

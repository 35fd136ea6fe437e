#pragma once

#include <optional>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"
#include "player/rules/Rules.h"
#include "tables/values/SummonData.h"

namespace ember {

struct ArtifactInfoData;
struct UserArtifactData;

NAMED_ENUM(UpgradeArtifactErrorType,
    NONE = 0,
    DONT_HAVE_ARTIFACT = 1,
    NOT_ENOUGH_COST = 2,
    MAX_UPGRADE_LEVEL = 3,
    TABLE_ERROR = 4,
    UNKOWN_ERROR = 5,
);

NAMED_ENUM(PolishingArtifactErrorType,
    NONE = 0,
    DONT_HAVE_ARTIFACT = 1,
    NOT_ENOUGH_COST = 2,
    NOT_ENOUGH_MATERIAL = 3,
    TABLE_ERROR = 4,
    UNKOWN_ERROR = 5,
);

NAMED_ENUM(ComposeArtifactErrorType,
    NONE = 0,
    DONT_HAVE_ARTIFACT = 1,
    NOT_ENOUGH_MATERIAL = 2,
    IS_LEGEND_GRADE = 3,
    TABLE_ERROR = 4,
    UNKNOWN_ERROR = 5,
);

/// The kind of an artifact box, which sets the chances of the grades.
NAMED_ENUM(GachaArtifactType,
    NONE = 0,
    NORMAL = 1,
    MAGIC = 2,
);

/// The artifacts that aides carry: owning them, and growing them.
///
/// The first copy makes an artifact owned, and each further one is a spare. An upgrade raises the level for
/// slush, polishing spends a spare on a roll that raises, keeps or lowers the polishing level, and five
/// spares compose into a copy of the group's next grade. Upgrades and polishing spend no currency: the caller
/// pays afterwards, and for polishing whatever its result.
class ArtifactRules : public Rules {
public:
    using Rules::Rules;

    // Owning
    /// The first copy is owned at level 1; a further one is a spare, which changes no stat.
    void AddArtifact(int64_t artifactId);
    bool HasArtifact(int64_t artifactId) const;
    int GetArtifactCount(int64_t artifactId) const;
    int GetArtifactLevel(int64_t artifactId) const;
    int GetArtifactPolishingLevel(int64_t artifactId) const;

    /// By id.
    std::vector<UserArtifactData> GetArtifactList() const;

    // Upgrades
    Decimal GetUpgradeArtifactCostValue(int64_t artifactId) const;
    bool CanUpgradeArtifact(int64_t artifactId, UpgradeArtifactErrorType& error) const;
    bool UpgradeArtifact(int64_t artifactId, UpgradeArtifactErrorType& error);
    void ShowUpgradeArtifactErrorNotice(UpgradeArtifactErrorType error) const;

    // Polishing
    float GetPolishingArtifactChance(int64_t artifactId) const;
    Decimal GetPolishingArtifactCostValue(int64_t artifactId) const;
    bool CanPolishingArtifact(int64_t artifactId, PolishingArtifactErrorType& error) const;

    /// The result is 1, 0 or -1: the change of the polishing level.
    bool PolishingArtifact(int64_t artifactId, int& result, PolishingArtifactErrorType& error);
    void ShowPolishingArtifactErrorNotice(PolishingArtifactErrorType error) const;

    // Composing
    bool CanComposeArtifact(int64_t artifactId, ComposeArtifactErrorType& error) const;
    bool ComposeArtifact(int64_t artifactId, int64_t& resultId, ComposeArtifactErrorType& error);
    void ShowComposeArtifactErrorNotice(ComposeArtifactErrorType error) const;
    /// Composes the spares of every artifact held, walking them by id as they stood at the start: copies
    /// that the walk makes are composed when it reaches them, and artifacts that it first makes wait for the
    /// next walk. One result for each artifact made, in the order they were first made.
    std::vector<SummonData> ComposeAllArtifacts();

    /// Grants one artifact of a box that the player holds. The caller then spends the box.
    std::optional<SummonData> UseGachaArtifactBox(int64_t boxItemId);

private:
    UserArtifactData* Find(int64_t artifactId) const;
    void AddCopies(int64_t artifactId, int copies);
    /// Composes up to `mostSets` sets of spares in one step; `composed` is how many it made.
    bool Compose(int64_t artifactId, int mostSets, int64_t& resultId, int& composed,
                 ComposeArtifactErrorType& error);

    /// By grade, every artifact of the table. Made at the first box.
    OrderedMap<int, std::vector<const ArtifactInfoData*>> cachedArtifactMapByGrade;
};

}  // namespace ember

/*
 * Keeps the player's artifacts in `records.artifactMap` and applies the rules that grow them.
 * Upgrading, polishing and composing each pair a `Can...` check, which names the reason for a
 * refusal, with an action that repeats that check before it changes the record. Copies from boxes
 * and from composing both end in `AddCopies`, which tells ownership from spares. Level and
 * polishing changes, and a first copy, refresh the aide stats before the artifact records are
 * saved. Upgrade and polishing prices are only checked here, so callers must still collect them.
 */
#include "player/rules/aides/ArtifactRules.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/log/DebugWrapper.h"
#include "core/math/Chance.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/Draws.h"
#include "player/rules/Refusals.h"
#include "player/rules/aides/AideRules.h"
#include "player/rules/items/ItemRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/AideRows.h"
#include "tables/rows/ItemRows.h"

namespace ember {
namespace {

constexpr int UNAFFORDABLE = std::numeric_limits<int>::max();
constexpr int LEGEND_GRADE = 5;
constexpr int ONE_SET = 1;
// `Compose` takes the lower of this and the sets that the spares allow, so this value sets no
// limit of its own.
constexpr int EVERY_SET = std::numeric_limits<int>::max();

constexpr int UPGRADE_COST_PER_LEVEL = 100;
constexpr int UPGRADE_COST_PER_GRADE = 500;
constexpr int UPGRADE_BASE_COST = 500;
constexpr int POLISHING_COST_STEP = 1'000'000;

constexpr int FULL_CHANCE = 100;
constexpr int CHANCE_LOST_PER_POLISHING = 10;
constexpr int LOWEST_POLISHING_CHANCE = 10;
// Multiplied by the polishing level and rolled only once the raise has failed. At level 3 it is
// 0.225 of the 0.3 that fail, about 0.07 of all tries. From level 14 the product exceeds 1, so
// every failed raise sets the level back.
constexpr float SETBACK_PER_POLISHING = 0.075F;

using GradeWeights = std::array<int, LEGEND_GRADE + 1>;
// The position is the grade. A normal box gives grades 1, 2 and 3 at 80, 15 and 5, a magic box
// grades 3, 4 and 5 at the same weights, and slot 0 weighs nothing.
constexpr GradeWeights NORMAL_BOX_WEIGHTS = {0, 80, 15, 5, 0, 0};
constexpr GradeWeights MAGIC_BOX_WEIGHTS = {0, 0, 0, 80, 15, 5};

constexpr TextId UPGRADE_NO_ARTIFACT_TEXT{9806};
constexpr TextId UPGRADE_MAX_LEVEL_TEXT{10771};
constexpr TextId UPGRADE_TABLE_ERROR_TEXT{10311};
constexpr TextId POLISHING_NO_ARTIFACT_TEXT{10315};
constexpr TextId POLISHING_NO_COST_TEXT{9671};
constexpr TextId POLISHING_NO_MATERIAL_TEXT{9856};
constexpr TextId POLISHING_TABLE_ERROR_TEXT{9597};
constexpr TextId COMPOSE_NO_ARTIFACT_TEXT{10292};
constexpr TextId COMPOSE_NO_MATERIAL_TEXT{10190};
constexpr TextId COMPOSE_LEGEND_TEXT{10617};

const ArtifactInfoData* RowOf(int64_t artifactId) {
    return TableManager::ArtifactInfoTable().GetValue(artifactId);
}

// The pointers lead to constants that live as long as the program, so callers may keep them.
// `NONE` has no weights either and is logged like an undefined value.
const GradeWeights* WeightsOf(int linkId) {
    switch (static_cast<GachaArtifactType>(linkId)) {
        case GachaArtifactType::NORMAL:
            return &NORMAL_BOX_WEIGHTS;
        case GachaArtifactType::MAGIC:
            return &MAGIC_BOX_WEIGHTS;
        default:
            DebugWrapper::LogErrorFormat("{0} 은 정의 되지 않은 link type", linkId);
            return nullptr;
    }
}

}  // namespace

ArtifactRules& PlayerState::Artifacts() {
    return Rule<ArtifactRules>();
}

UserArtifactData* ArtifactRules::Find(int64_t artifactId) const {
    return records.artifactMap.Find(artifactId);
}

void ArtifactRules::AddArtifact(int64_t artifactId) {
    AddCopies(artifactId, 1);
}

// Expects at least one copy. Composing passes a whole batch at once, so the stats are refreshed at
// most once and the records are saved once for the batch.
void ArtifactRules::AddCopies(int64_t artifactId, int copies) {
    UserArtifactData* artifact = Find(artifactId);
    if (!artifact) {
        records.artifactMap.Add(artifactId, UserArtifactData(artifactId, 0));
        state.Aides().UpdateAideAndArtifactStat();
        artifact = Find(artifactId);
        // The first copy becomes the ownership itself and is not counted: three copies of an
        // artifact not yet owned leave `Count` at 2.
        --copies;
    }
    // A save may already hold the most spares; more copies keep them there.
    artifact->Count = static_cast<int>(std::min<int64_t>(int64_t{artifact->Count} + copies, INT_MAX));
    services.Save(LocalSaveDataType::ARTIFACT);
}

bool ArtifactRules::HasArtifact(int64_t artifactId) const {
    return records.artifactMap.Contains(artifactId);
}

// Counts spares only, so an artifact that is owned can still read 0. Ask `HasArtifact` about
// ownership.
int ArtifactRules::GetArtifactCount(int64_t artifactId) const {
    return records.artifactMap.ValueOr(artifactId).Count;
}

// A save can hold any level. An upgrade is read within the table's levels, and polishing, which has no top,
// from nothing up.
int ArtifactRules::GetArtifactLevel(int64_t artifactId) const {
    const UserArtifactData* artifact = Find(artifactId);
    return artifact ? std::clamp(artifact->Level, 1, GameVariables::MaxArtifactUpgradeLevel) : 0;
}

int ArtifactRules::GetArtifactPolishingLevel(int64_t artifactId) const {
    return std::max(records.artifactMap.ValueOr(artifactId).PolishingLevel, 0);
}

// Gives copies of the records: changing them does not change what the player holds, and the map
// may grow while a caller walks the list.
std::vector<UserArtifactData> ArtifactRules::GetArtifactList() const {
    std::vector<UserArtifactData> artifacts = records.artifactMap.Values();
    std::ranges::stable_sort(artifacts, {}, &UserArtifactData::Id);
    return artifacts;
}

// The price rises with the level and the grade. For grade 3 at level 10 it is 900 * 3 + 1500 + 500
// = 4700. An artifact with no table row is priced at `INT_MAX`.
Decimal ArtifactRules::GetUpgradeArtifactCostValue(int64_t artifactId) const {
    const ArtifactInfoData* row = RowOf(artifactId);
    if (!row) {
        return UNAFFORDABLE;
    }

    const int level = GetArtifactLevel(artifactId);
    // An artifact that is not owned has level 0, which would make this part negative. The floor
    // prices it like level 1.
    const int levels = std::max((level * UPGRADE_COST_PER_LEVEL - UPGRADE_COST_PER_LEVEL) * row->Grade, 0);
    return levels + row->Grade * UPGRADE_COST_PER_GRADE + UPGRADE_BASE_COST;
}

bool ArtifactRules::CanUpgradeArtifact(int64_t artifactId, UpgradeArtifactErrorType& error) const {
    using enum UpgradeArtifactErrorType;

    const UserArtifactData* artifact = Find(artifactId);
    if (!artifact) {
        return Refuse(error, DONT_HAVE_ARTIFACT);
    }
    // Uses the clamped level, so a saved level above the maximum is refused here as well.
    if (GetArtifactLevel(artifactId) >= GameVariables::MaxArtifactUpgradeLevel) {
        return Refuse(error, MAX_UPGRADE_LEVEL);
    }
    if (!state.Items().CheckItemEnough(GameVariables::UpgradeArtifactCostId,
                                       GetUpgradeArtifactCostValue(artifactId))) {
        return Refuse(error, NOT_ENOUGH_COST);
    }
    return Allow(error);
}

// True means that the level went up by one; the price has been checked but not taken.
bool ArtifactRules::UpgradeArtifact(int64_t artifactId, UpgradeArtifactErrorType& error) {
    if (!CanUpgradeArtifact(artifactId, error)) {
        return false;
    }

    // Adds to the level as read, not as stored, so a value out of range in the save is replaced by
    // one within the table's levels.
    Find(artifactId)->Level = GetArtifactLevel(artifactId) + 1;
    state.Aides().UpdateAideAndArtifactStat();
    services.Save(LocalSaveDataType::ARTIFACT);
    return true;
}

void ArtifactRules::ShowUpgradeArtifactErrorNotice(UpgradeArtifactErrorType error) const {
    using enum UpgradeArtifactErrorType;

    if (!IsDefined(error)) {
        DebugWrapper::LogErrorFormat("{0} 은 정의되지 않은 에러입니다", static_cast<int>(error));
        return;
    }
    ShowErrorNotice(services, error,
                    {
                        {DONT_HAVE_ARTIFACT, UPGRADE_NO_ARTIFACT_TEXT},
                        // The upgrade is paid in its own currency, not in gold: the notice names it.
                        {NOT_ENOUGH_COST, LackOf{GameVariables::UpgradeArtifactCostId}},
                        {MAX_UPGRADE_LEVEL, UPGRADE_MAX_LEVEL_TEXT},
                        {TABLE_ERROR, UPGRADE_TABLE_ERROR_TEXT},
                    },
                    UNKNOWN_ERROR_TEXT);
}

// Falls by a tenth for each level down to a floor of 0.1: level 0 gives 1.0, level 3 gives 0.7,
// and level 9 and above give 0.1. The 64-bit product keeps a huge saved level from overflowing.
float ArtifactRules::GetPolishingArtifactChance(int64_t artifactId) const {
    const int64_t polishing = GetArtifactPolishingLevel(artifactId);
    const int64_t chance =
        std::max<int64_t>(FULL_CHANCE - CHANCE_LOST_PER_POLISHING * polishing, LOWEST_POLISHING_CHANCE);
    return static_cast<float>(chance) / FULL_CHANCE;
}

Decimal ArtifactRules::GetPolishingArtifactCostValue(int64_t artifactId) const {
    const ArtifactInfoData* row = RowOf(artifactId);
    if (!row) {
        return UNAFFORDABLE;
    }
    // Computed in `Decimal` because polishing has no top level and an `int` product could
    // overflow. Grade 3 at level 2 costs (2,000,000 + 1,000,000) * 3 = 9,000,000.
    return (Decimal(GetArtifactPolishingLevel(artifactId)) * POLISHING_COST_STEP + POLISHING_COST_STEP) *
           row->Grade;
}

// The order of the checks decides which reason the player sees: missing spares are reported before
// a missing price.
bool ArtifactRules::CanPolishingArtifact(int64_t artifactId, PolishingArtifactErrorType& error) const {
    using enum PolishingArtifactErrorType;

    const UserArtifactData* artifact = Find(artifactId);
    if (!artifact) {
        return Refuse(error, DONT_HAVE_ARTIFACT);
    }
    if (artifact->Count < GameVariables::NeedArtifactCountForPolishingArtifact) {
        return Refuse(error, NOT_ENOUGH_MATERIAL);
    }
    if (!state.Items().CheckItemEnough(GameVariables::PolishingArtifactCostId,
                                       GetPolishingArtifactCostValue(artifactId))) {
        return Refuse(error, NOT_ENOUGH_COST);
    }
    return Allow(error);
}

// True means that the try took place, even when the level stayed or fell. The spares are gone in
// each of these cases, so callers must read `result` for the outcome.
bool ArtifactRules::PolishingArtifact(int64_t artifactId, int& result, PolishingArtifactErrorType& error) {
    result = 0;
    if (!CanPolishingArtifact(artifactId, error)) {
        return false;
    }

    UserArtifactData& artifact = *Find(artifactId);
    // Both rolls use the level from before the change. At level 0 the chance is 1.0, and `>=` lets
    // even a roll of 1.0 succeed, so the first polishing cannot fail.
    if (GetPolishingArtifactChance(artifactId) >= Random::Range(0.0F, 1.0F)) {
        result = 1;
    } else if (static_cast<float>(GetArtifactPolishingLevel(artifactId)) * SETBACK_PER_POLISHING >
               Random::Range(0.0F, 1.0F)) {
        result = -1;
    }

    // A setback needs a level above 0, so the sum does not go below 0. It is widened first so that
    // a raise at `INT_MAX` stays there instead of overflowing.
    const int64_t polishing = int64_t{GetArtifactPolishingLevel(artifactId)} + result;
    artifact.PolishingLevel = static_cast<int>(std::min<int64_t>(polishing, INT_MAX));
    // Cannot go below 0, because `CanPolishingArtifact` has already required this many spares.
    artifact.Count -= GameVariables::NeedArtifactCountForPolishingArtifact;
    state.Aides().UpdateAideAndArtifactStat();
    services.Save(LocalSaveDataType::ARTIFACT);
    return true;
}

void ArtifactRules::ShowPolishingArtifactErrorNotice(PolishingArtifactErrorType error) const {
    using enum PolishingArtifactErrorType;

    if (!IsDefined(error)) {
        DebugWrapper::LogErrorFormat("{0} 은 정의되지 않은 타입", static_cast<int>(error));
        return;
    }
    ShowErrorNotice(services, error,
                    {
                        {DONT_HAVE_ARTIFACT, POLISHING_NO_ARTIFACT_TEXT},
                        {NOT_ENOUGH_COST, POLISHING_NO_COST_TEXT},
                        {NOT_ENOUGH_MATERIAL, POLISHING_NO_MATERIAL_TEXT},
                        {TABLE_ERROR, POLISHING_TABLE_ERROR_TEXT},
                    },
                    UNKNOWN_ERROR_TEXT);
}

bool ArtifactRules::CanComposeArtifact(int64_t artifactId, ComposeArtifactErrorType& error) const {
    using enum ComposeArtifactErrorType;

    const UserArtifactData* artifact = Find(artifactId);
    if (!artifact) {
        return Refuse(error, DONT_HAVE_ARTIFACT);
    }
    if (artifact->Count < GameVariables::NeedArtifactCountForComposeArtifact) {
        return Refuse(error, NOT_ENOUGH_MATERIAL);
    }
    // The grade is read from the row, so the row has to be found before the legend check. Legend
    // artifacts are refused because their grade is the last one.
    const ArtifactInfoData* row = RowOf(artifactId);
    if (!row) {
        return Refuse(error, TABLE_ERROR);
    }
    if (row->Grade >= LEGEND_GRADE) {
        return Refuse(error, IS_LEGEND_GRADE);
    }
    return Allow(error);
}

// Composes a single set even when the spares would allow more, and leaves `resultId` at 0 when
// refused.
bool ArtifactRules::ComposeArtifact(int64_t artifactId, int64_t& resultId, ComposeArtifactErrorType& error) {
    int composed = 0;
    return Compose(artifactId, ONE_SET, resultId, composed, error);
}

// Both outputs are cleared before the first check, so a refused call leaves no values from an
// earlier one.
bool ArtifactRules::Compose(int64_t artifactId, int mostSets, int64_t& resultId, int& composed,
                            ComposeArtifactErrorType& error) {
    resultId = 0;
    composed = 0;
    if (!CanComposeArtifact(artifactId, error)) {
        return false;
    }

    // `CanComposeArtifact` has already found both this row and the player's record, so neither
    // lookup is tested again here.
    const ArtifactInfoData& row = *RowOf(artifactId);
    const auto* group = TableManager::CachedArtifactInfoTable().GetValue(row.GroupNo);
    if (!group) {
        return false;
    }
    // Takes the first artifact of the next grade in the group's order. Where a group has several
    // of that grade, the others are not reached by composing.
    const auto next = std::ranges::find(*group, row.Grade + 1, &ArtifactInfoData::Grade);
    if (next == group->end()) {
        return Refuse(error, ComposeArtifactErrorType::UNKNOWN_ERROR);
    }

    resultId = (*next)->Id;
    UserArtifactData& spares = *Find(artifactId);
    // Whole sets only: with sets of five, 12 spares make 2 sets and leave 2. The check above
    // ensures at least one set.
    composed = std::min(mostSets, spares.Count / GameVariables::NeedArtifactCountForComposeArtifact);
    // Spent before `AddCopies`, which saves the records, so that one save holds both the spent
    // spares and the new copies. It also ends the use of `spares` before the map may gain an
    // entry.
    spares.Count -= composed * GameVariables::NeedArtifactCountForComposeArtifact;
    AddCopies(resultId, composed);
    return true;
}

std::vector<SummonData> ArtifactRules::ComposeAllArtifacts() {
    std::vector<SummonData> made;
    // The list is a snapshot that gives only the ids and their order. `Compose` reads the current
    // spares, and so counts copies made earlier in this walk.
    for (const UserArtifactData& artifact : GetArtifactList()) {
        if (artifact.Id == 0) {
            continue;
        }
        // Composing is certain, so every set of spares composes in one step.
        int64_t resultId = 0;
        int composed = 0;
        ComposeArtifactErrorType error{};
        if (!Compose(artifact.Id, EVERY_SET, resultId, composed, error)) {
            continue;
        }
        // Different artifacts of one group and grade compose into the same next one, so their
        // counts are added together under a single result.
        const auto known = std::ranges::find(made, resultId, &SummonData::Id);
        if (known == made.end()) {
            made.emplace_back(SummonItemType::ARTIFACT, resultId, composed, 0);
        } else {
            known->Count += composed;
        }
    }
    return made;
}

void ArtifactRules::ShowComposeArtifactErrorNotice(ComposeArtifactErrorType error) const {
    using enum ComposeArtifactErrorType;

    if (!IsDefined(error)) {
        DebugWrapper::LogErrorFormat("{0} 은 정의되지 않은 타입", static_cast<int>(error));
        return;
    }
    ShowErrorNotice(services, error,
                    {
                        {DONT_HAVE_ARTIFACT, COMPOSE_NO_ARTIFACT_TEXT},
                        {NOT_ENOUGH_MATERIAL, COMPOSE_NO_MATERIAL_TEXT},
                        {IS_LEGEND_GRADE, COMPOSE_LEGEND_TEXT},
                        {TABLE_ERROR, TABLE_ERROR_TEXT},
                    },
                    UNKNOWN_ERROR_TEXT);
}

// Every empty result comes before the grant, so the caller should spend the box only when it gets
// a prize.
std::optional<SummonData> ArtifactRules::UseGachaArtifactBox(int64_t boxItemId) {
    const ItemInfoData* box = TableManager::ItemInfoTable().GetValue(boxItemId);
    if (!state.Items().CheckItemEnough(boxItemId, 1) || !box ||
        box->LinkType != ItemLinkType::GACHA_ARTIFACT) {
        return std::nullopt;
    }
    const GradeWeights* weights = WeightsOf(static_cast<int>(box->LinkId));
    if (!weights) {
        return std::nullopt;
    }

    // The index drawn is used directly as the grade, which is why the weights keep an unused slot
    // 0.
    const int grade = Common::GetIndexOfChances({weights->begin(), weights->end()});
    // The lists hold pointers to the table's rows, so they are good only while those rows stay in
    // place.
    if (cachedArtifactMapByGrade.empty()) {
        for (const ArtifactInfoData& row : TableManager::ArtifactInfoTable().Values()) {
            cachedArtifactMapByGrade[row.Grade].push_back(&row);
        }
    }
    const auto* ofGrade = cachedArtifactMapByGrade.Find(grade);
    // A grade with no artifacts in the table gives no prize, and the box then grants nothing.
    const ArtifactInfoData* prize = ofGrade ? Draws::AnyOf(*ofGrade) : nullptr;
    if (!prize) {
        return std::nullopt;
    }

    AddArtifact(prize->Id);
    return SummonData(SummonItemType::ARTIFACT, prize->Id, 1, 0);
}

}  // namespace ember

/*
 * Builds texts and answers for the screens from the player who is playing, whom it reaches through
 * `UserInfoManager` and not through an argument. The artifact text asks the aide rules for the
 * stats twice, as they are and with the added levels, and pairs the two results slot by slot. The
 * stage mark and the stat book progress ask the mission and book rules.
 */
#include "player/wording/PlayerTexts.h"

#include "core/texts/Localization.h"
#include "engine/base/Strings.h"
#include "player/UserInfoManager.h"
#include "player/records/MissionRecords.h"
#include "player/rules/aides/AideRules.h"
#include "player/rules/missions/LevelMissionRules.h"
#include "player/rules/stat_books/StatBookRules.h"
#include "tables/TableManager.h"
#include "tables/ports/StatBooks.h"
#include "tables/rows/AideRows.h"
#include "tables/values/StatData.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/StatTexts.h"

namespace ember {

namespace {

constexpr TextId NO_ARTIFACT_TEXT{10644};
constexpr TextId EQUIP_STATS_HEADING_TEXT{10681};
constexpr TextId ENDOWMENT_HEADING_TEXT{9881};
constexpr std::string_view ENDOWMENT_COLOR = "c8c8c8";

struct ArtifactStats {
    std::vector<StatData> main;
    std::vector<StatData> endowment;
};

std::optional<ArtifactStats> StatsOf(int64_t artifactId, int addedLevel, int addedPolishingLevel) {
    ArtifactStats stats;
    auto& aides = UserInfoManager::Instance().Aides();
    // The rule fills both lists in place. When it answers false, whatever they hold by then is
    // discarded with `stats`.
    if (!aides.GetArtifactStatData(artifactId, addedLevel, addedPolishingLevel, stats.main,
                                   stats.endowment)) {
        return std::nullopt;
    }
    return stats;
}

/// Each line ends with a line break.
std::string ChangeLines(const std::vector<StatData>& current, const std::vector<StatData>& next) {
    std::string lines;
    for (size_t slot = 0; slot < current.size(); ++slot) {
        // An empty slot gives no line but still counts, so the slots after it keep their partner
        // in `next`. That list has to be at least as long as `current`, or `at` throws.
        if (const StatData& stat = current[slot]; stat.Type != StatType::NONE) {
            lines += CommonUI::GetStatValueText(stat.Type, stat.Value, next.at(slot).Value) + '\n';
        }
    }
    return lines;
}

}  // namespace

std::string CommonUI::GetArtifactDescText(int64_t artifactId, int addedLevel, int addedPolishingLevel,
                                          bool includeEndawmentStat) {
    // Id 0 is settled before the table is asked.
    const bool isKnown = artifactId != 0 && TableManager::ArtifactInfoTable().TryGetValue(artifactId);
    const auto current = isKnown ? StatsOf(artifactId, 0, 0) : std::nullopt;
    // Each step runs only if the one before it succeeded. So the single test of `next` covers an
    // unknown artifact and a failure of either query, and `current` can be read freely after it.
    const auto next = current ? StatsOf(artifactId, addedLevel, addedPolishingLevel) : std::nullopt;
    if (!next) {
        return Localization::Dev(NO_ARTIFACT_TEXT);
    }

    const std::string mainLines = ChangeLines(current->main, next->main);
    if (!includeEndawmentStat) {
        // Standing alone, the lines should not end in an empty one, so the break that
        // `ChangeLines` leaves is cut off.
        return TrimEnd(mainLines, "\n");
    }

    const std::string endowment =
        Localization::Dev(ENDOWMENT_HEADING_TEXT) + '\n' + ChangeLines(current->endowment, next->endowment);
    // Here `mainLines` keeps its last break. Together with the one in the format it makes an empty
    // line before the endowment: the main line "A" gives the heading, "A", an empty line, then the
    // coloured part.
    return Format("{0}\n{1}\n{2}", Localization::Dev(EQUIP_STATS_HEADING_TEXT), mainLines,
                  AddColorToString(ENDOWMENT_COLOR, endowment));
}

bool CommonUI::ShouldShowAdventureStageReddot(int64_t stageId) {
    const auto missions =
        UserInfoManager::Instance().LevelMissions().GetUserLevelMissionDataListWithSorting();
    return std::ranges::any_of(missions, [&](const UserLevelMissionInfo* mission) {
        const bool isAboutStage = mission->MissionType == LevelMissionType::ARRIVE_STAGE ||
                                  mission->MissionType == LevelMissionType::CLEAR_STAGE;
        // For these two mission types `SubMissionValue` is compared as a stage id; other types are
        // ruled out first. A mission that has reached its target, say 1 of 1, no longer marks the
        // stage even while it is still in the list.
        return isAboutStage && mission->SubMissionValue == stageId &&
               mission->CurMissionValue < mission->TargetMissionValue;
    });
}

StatBookProgress GetStatBookProgress(int64_t statBookId) {
    auto& books = UserInfoManager::Instance().StatBooks();
    // The result is filled by position, the level first and the use count second, so the order has
    // to match the members of `StatBookProgress`.
    return {books.GetStatBookLevel(statBookId), books.GetMaxStatBookUseCount(statBookId)};
}

}  // namespace ember

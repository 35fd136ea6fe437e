/*
 * Describes the town's shared answers, the group season and the two page templates, each starting
 * with the envelope's fields.
 */
#include "sdk/cloud/demon_town/DemonTownCommonRecords.h"

#include "engine/json/Fields.h"
#include "sdk/cloud/invade/InvadeRecords.h"
#include "sdk/cloud/labyrinth/LabyrinthRecords.h"

namespace ember::vantel {

void DemonTownGroupSeasonDto::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("seasonId", seasonId);
    f("startTime", startTime);
    f("endTime", endTime);
    f("groupId", groupId);
    f("groupServers", groupServers);
}

template <class Entry>
void HistoryPageDto<Entry>::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("history", history);
    f("totalCount", totalCount);
}

// Differs from the history page in its list's key, `record`.
template <class Entry>
void RecordPageDto<Entry>::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("record", record);
    f("totalCount", totalCount);
}

// The template bodies are visible only here, so a page of another entry type needs its own line or
// fails to link.
template struct HistoryPageDto<DemonTownInvadeHistoryDto>;
template struct HistoryPageDto<DemonTownLabyrinthHistoryDto>;
template struct RecordPageDto<DemonTownInvadeBattleRecordDto>;
template struct RecordPageDto<DemonTownLabyrinthBattleRecordDto>;

}  // namespace ember::vantel

#pragma once

#include <string>
#include <vector>

#include "sdk/web/ResponseRecords.h"

namespace ember {
class Fields;
}

// What the town's invasions and its labyrinth answer alike: the season of a group of servers, and a page of a
// history or of fight records with the length of the whole list.

namespace ember::vantel {

/// A season across a group of servers.
struct DemonTownGroupSeasonDto : ResponseBase {
    int seasonId = 0;
    std::string startTime;
    std::string endTime;
    /// Negative while the player's server is in no group.
    int groupId = 0;
    std::vector<int> groupServers;

    void Describe(Fields& f);
};

template <class Entry>
struct HistoryPageDto : ResponseBase {
    std::vector<Entry> history;
    int totalCount = 0;

    void Describe(Fields& f);
};

template <class Entry>
struct RecordPageDto : ResponseBase {
    std::vector<Entry> record;
    int totalCount = 0;

    void Describe(Fields& f);
};

}  // namespace ember::vantel

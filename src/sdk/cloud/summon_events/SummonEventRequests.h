/*
 * Declares the calls that read and change the summon events. Attendance, missions, the shop and
 * the dungeon each pair a read with a post, and the post does not answer with the record that the
 * read gives. After a success the caller therefore has to update the record it holds or read it
 * again.
 */
#pragma once

#include <vector>

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/summon_events/SummonEventRecords.h"

namespace ember::vantel {

/// The summon events: the list, attendance, missions, draws, the shop, the ranking and the dungeon. Each
/// answer is the record with its success code; a transfer that fails throws.
class SummonEventRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    Task<ResponseGetSummonEvent> RequestGetSummonEvent(CancellationToken token) const;
    Task<ResponseGetSummonEventAttendance> RequestGetSummonEventAttendance(int eventId,
                                                                           CancellationToken token) const;
    // On success the caller can bring its attendance record up to date with MarkAttended.
    Task<ResponsePostSummonEventAttendance> RequestPostSummonEventAttendance(int eventId,
                                                                             CancellationToken token) const;
    // Look missions up through MissionOf on the answer, since the list may lack some of them.
    Task<ResponseGetSummonEventMission> RequestGetSummonEventMission(int eventId,
                                                                     CancellationToken token) const;
    Task<ResponsePostSummonEventMission> RequestPostSummonEventMission(const std::vector<int>& missionIds,
                                                                       CancellationToken token) const;
    Task<ResponsePostSummonEventDraw> RequestPostSummonEventDraw(int eventId, int count,
                                                                 CancellationToken token) const;
    Task<ResponseGetSummonEventPurchaseAble> RequestGetSummonEventPurchase(int eventId,
                                                                           CancellationToken token) const;
    // The answer carries no products, so new purchase counts come from another read.
    Task<ResponseSuccessCodeBase> RequestPostSummonEventPurchase(int productId, int count,
                                                                 CancellationToken token) const;
    Task<ResponseGetSummonEventRank> RequestGetSummonEventRank(int eventId, int start, int stop,
                                                               CancellationToken token) const;
    // The answer's HasAdTry stays false while a free try is left, so free tries come first.
    Task<ResponseGetSummonEventDungeon> RequestGetSummonEventDungeon(int eventId,
                                                                     CancellationToken token) const;
    Task<ResponseGetSummonEventRank> RequestGetSummonEventDungeonRank(int eventId, int start, int stop,
                                                                      CancellationToken token) const;
    // The type is a plain int, so a SummonEventDungeonTryType needs a cast: 0 for free, 1 for an
    // ad.
    Task<RequestPostSummonEventDungeonClear> RequestPostSummonEventDungeonClear(
        int eventId, double score, int type, CancellationToken token) const;
};

}  // namespace ember::vantel

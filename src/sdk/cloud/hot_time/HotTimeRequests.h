/*
 * Offers a read and a start of the buff, each with an inline twin that returns the same task. Both
 * answer with a full `HotTimeDto`, so a start needs no second read to show the new state.
 */
#pragma once

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/hot_time/HotTimeRecords.h"

namespace ember::vantel {

/// Reads and starts the character's timed gold and experience buff.
class HotTimeRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    Task<HotTimeDto> RequestGetHotTimeStatusAsync(CancellationToken token) const;
    Task<HotTimeDto> GetHotTimeStatus(CancellationToken token) const {
        return RequestGetHotTimeStatusAsync(token);
    }

    Task<HotTimeDto> RequestHotTimeStart(CancellationToken token) const;
    Task<HotTimeDto> HotTimeStart(CancellationToken token) const { return RequestHotTimeStart(token); }
};

}  // namespace ember::vantel

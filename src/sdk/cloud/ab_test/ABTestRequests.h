/*
 * Offers one read and one write of experiment variations over the inherited verbs. The Request
 * methods build the calls, and the Async ones forward to them and return the same task, so either
 * name behaves alike.
 */
#pragma once

#include <string>

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/ab_test/ABTestRecords.h"

namespace ember::vantel {

/// The variations of the A/B experiments that the server keeps for the player.
class ABTestRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    // A refusal arrives in successCode, but a failed transfer ends the task with `HttpError`.
    Task<ResponseGetVariation> RequestGetVariation(CancellationToken token) const;
    Task<ResponseGetVariation> AsyncGetVariation(CancellationToken token) const {
        return RequestGetVariation(token);
    }

    // Here a failed transfer counts as a refusal too, so check successCode instead of catching
    // `HttpError`.
    Task<ResponseSuccessCodeBase> RequestPostSetVariation(int experimentKey, const std::string& variation,
                                                          const std::string& reason,
                                                          CancellationToken token) const;
    Task<ResponseSuccessCodeBase> AsyncPostSetVariation(int experimentKey, const std::string& variation,
                                                        const std::string& reason,
                                                        CancellationToken token) const {
        return RequestPostSetVariation(experimentKey, variation, reason, token);
    }
};

}  // namespace ember::vantel

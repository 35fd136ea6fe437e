#pragma once

#include <optional>
#include <vector>

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/mail/MailRecords.h"

namespace ember::vantel {

/// The character's mail box, and the random boxes that the server opens.
class MailRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    Task<std::optional<ResponseMailUnitListDto>> RequestGetMailList(int mailAmount,
                                                                    CancellationToken token) const;
    Task<std::optional<ResponseMailUnitListDto>> GetMailList(int mailAmount, CancellationToken token) const {
        return RequestGetMailList(mailAmount, token);
    }

    /// The answer also lists up to `mailAmount` of the mails that are left.
    Task<std::optional<ResponseReceiveMailUnitListDto>> RequestReceiveMailList(const std::vector<int>& ids,
                                                                               int mailAmount,
                                                                               CancellationToken token) const;
    Task<std::optional<ResponseReceiveMailUnitListDto>> ReceiveMailList(const std::vector<int>& ids,
                                                                        int mailAmount,
                                                                        CancellationToken token) const {
        return RequestReceiveMailList(ids, mailAmount, token);
    }

    /// `index` is the reward picked from a pick box; a negative one picks none.
    Task<ResponseOpenRandomBox> RequestOpenRandomBox(int key, int amount, int index,
                                                     CancellationToken token) const;
    Task<ResponseOpenRandomBox> OpenRandomBox(int key, int amount, int index, CancellationToken token) const {
        return RequestOpenRandomBox(key, amount, index, token);
    }
};

}  // namespace ember::vantel

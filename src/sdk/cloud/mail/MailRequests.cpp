/*
 * Builds the mailbox and random box calls, each posted through `PostHmac`. The mail calls answer
 * with an optional, which the caller must check before reading; the box call answers with a plain
 * record.
 */
#include "sdk/cloud/mail/MailRequests.h"

namespace ember::vantel {

Task<std::optional<ResponseMailUnitListDto>> MailRequests::RequestGetMailList(int mailAmount,
                                                                              CancellationToken token) const {
    return PostHmac(token, "{0}/character/{1}/client-mail/receivable/list/", {{"mailAmount", mailAmount}});
}

Task<std::optional<ResponseReceiveMailUnitListDto>> MailRequests::RequestReceiveMailList(
    const std::vector<int>& ids, int mailAmount, CancellationToken token) const {
    return PostHmac(token, "{0}/character/{1}/client-mail/receive/list/v3/",
                    {{"mailIds", ids}, {"mailAmount", mailAmount}});
}

Task<ResponseOpenRandomBox> MailRequests::RequestOpenRandomBox(int key, int amount, int index,
                                                               CancellationToken token) const {
    JsonObject body{{"key", key}, {"amount", amount}};
    // Index 0 is a real pick, so only a negative index leaves the key out: -1 sends just `key` and
    // `amount`.
    if (index >= 0) {
        body.Add("pickUpIndex", index);
    }
    return PostHmac(token, "{0}/currency/{1}/open/box/", body);
}

}  // namespace ember::vantel

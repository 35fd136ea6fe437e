#pragma once

#include <string>
#include <vector>

#include "sdk/mail/VantelMailRecords.h"
#include "sdk/web/ConfigRecords.h"
#include "sdk/web/Req.h"

namespace ember::vantel {

/// The SDK's stand-alone client of a character's mail box, with a token and records of its own. The game's
/// mail screens use `MailRequests` instead.
class VantelMail {
public:
    /// Makes the client on the first call. Later calls ignore their arguments.
    static VantelMail& Get(const std::string& accessToken, ServerKey serverKey, int characterId);

    Task<std::vector<Mail>> GetMailListAsync(CancellationToken token) const;
    Task<ResponseGetMailList> RequestGetMailListAsync(CancellationToken token) const;

    // Receiving does not wait in the request queue. Any failure ends the task with an error.

    Task<> RequestPostMailAsync(int mailId, CancellationToken token) const;
    Task<> PostReceiveMailAsync(int mailId, CancellationToken token) const {
        return RequestPostMailAsync(mailId, token);
    }

    /// Sends nothing for no mails.
    Task<> RequestPostMailBatchAsync(const std::vector<Mail>& mails, CancellationToken token) const;
    Task<> PostReceiveMailBatchAsync(const std::vector<Mail>& mails, CancellationToken token) const {
        return RequestPostMailBatchAsync(mails, token);
    }

private:
    VantelMail(const std::string& accessToken, ServerKey serverKey, int characterId);

    Task<> Receive(RequestPostMail body, CancellationToken token) const;

    ServerKey serverKey;
    int characterId;
    Req req;
};

}  // namespace ember::vantel

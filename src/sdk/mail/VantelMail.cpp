/*
 * Lists the mails a character can receive, and posts the ids of those to be received. Listing goes
 * through the RequestHandler queue, while single and batch receiving both end in Receive, which
 * sends a signed POST directly. One client is shared, and it keeps the token, server and character
 * of the call that made it.
 */
#include "sdk/mail/VantelMail.h"

#include "engine/base/Resettable.h"
#include "sdk/cloud/CloudPath.h"
#include "sdk/cloud/Reply.h"
#include "sdk/web/RequestHandler.h"

namespace ember::vantel {
namespace {

Resettable<std::optional<VantelMail>> instance;

}  // namespace

VantelMail::VantelMail(const std::string& accessToken, ServerKey serverKey, int characterId)
    : serverKey(serverKey), characterId(characterId), req(accessToken) {}

VantelMail& VantelMail::Get(const std::string& accessToken, ServerKey serverKey, int characterId) {
    if (!*instance) {
        *instance = VantelMail(accessToken, serverKey, characterId);
    }
    // The first * reaches the optional and the second the client inside it, which the check above
    // has filled.
    return **instance;
}

Task<std::vector<Mail>> VantelMail::GetMailListAsync(CancellationToken token) const {
    co_return (co_await RequestGetMailListAsync(token)).mails;
}

Task<ResponseGetMailList> VantelMail::RequestGetMailListAsync(CancellationToken token) const {
    const std::string url = CloudPath("{0}/character/{1}/mail/receivable/list").ToUrl(serverKey, characterId);
    co_return co_await RequestHandler::Enqueue<ResponseGetMailList>(token, url, req);
}

Task<> VantelMail::RequestPostMailAsync(int mailId, CancellationToken token) const {
    return Receive({.mailIds = {mailId}}, token);
}

Task<> VantelMail::RequestPostMailBatchAsync(const std::vector<Mail>& mails, CancellationToken token) const {
    RequestPostMail body;
    for (const Mail& mail : mails) {
        body.mailIds.push_back(mail.id);
    }
    return mails.empty() ? Task<>() : Receive(std::move(body), token);
}

// Takes the body by value because the callers return this task without awaiting it: a reference to
// their body would dangle once they have returned.
Task<> VantelMail::Receive(RequestPostMail body, CancellationToken token) const {
    const std::string url = CloudPath("{0}/character/{1}/mail/receive/list").ToUrl(serverKey, characterId);
    const Vantel409Exception outcome =
        co_await Reply(req.SendSigned(token, HttpMethod::POST, url, body)).Outcome();
    // A refusal arrives as an error within the outcome, so it has to be thrown here for the
    // awaiting caller to notice it.
    if (outcome.error) {
        throw RefusalError(*outcome.error);
    }
}

}  // namespace ember::vantel

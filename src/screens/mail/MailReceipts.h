#pragma once

#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "player/records/UserMailInfo.h"
#include "screens/mail/MailGrants.h"

namespace ember {

/// The mails whose receipt was asked for while their rewards were not yet granted. The backend takes a mail
/// out of the box when it hands it over, so were the answer lost, its rewards would be lost with it: the game
/// remembers the mails on disk before it asks, forgets them once it has granted what the answer brought, and
/// otherwise grants, once, those that the box no longer holds.
namespace MailReceipts {

/// How many of the oldest mails the mailbox asks for.
constexpr int MAILBOX_AMOUNT = 10;
/// The chance in 100 of the upload after a receipt: always.
constexpr int CERTAIN_UPLOAD = 100;

/// Before the receive call. The mails of a receipt that is still open stay remembered beside them, since
/// its lost answer may have handed them over.
void Remember(const std::vector<UserMailInfo>& mails);
/// Once the answer's rewards are granted, or when nothing was handed over.
void Forget();

/// Whether a receipt of this character's is still open.
bool IsOpen();

/// Grants the rewards of the remembered mails that `receivable`, the oldest mails of the box, lacks and that
/// had not yet expired when they were asked for, and forgets them all. `handedNow` are the ids of an answer
/// that granted their rewards itself. Nothing when no receipt is open.
std::optional<MailGrants> Settle(const std::vector<UserMailInfo>& receivable,
                                 const std::vector<int>& handedNow = {});

/// Asks the backend for the box and settles an open receipt, then uploads what it granted. Does nothing
/// without one.
Task<> AsyncSettle();

}  // namespace MailReceipts

}  // namespace ember

#pragma once

#include "engine/base/Decimal.h"
#include "engine/base/TextId.h"
#include "engine/json/Fields.h"
#include "tables/types/MailType.h"

namespace ember {

/// A mail with a reward: one of the local mailbox, or one of the backend's as the mail screen shows it.
struct UserMailInfo {
    int64_t PublicMailId = 0;  // The backend's id; 0 for a local mail.
    ember::MailType MailType{};
    int64_t ItemId = 0;
    Decimal ItemCount;
    int ItemUpgrade = 0;
    int64_t EndTime = 0;                 // Server ticks at which it expires.
    std::optional<std::string> Message;  // Already in the player's language.
    TextId MessageLmk;                   // Not saved: the message is kept in its words.

    const std::optional<std::string>& GetMessage() const { return Message; }

    void Describe(Fields& f);
};

}  // namespace ember

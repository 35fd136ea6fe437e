#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The mails that are kept in the save.
class MailRules : public Rules {
public:
    using Rules::Rules;

    void AddMail(int64_t itemId, Decimal count, int upgrade, std::string message, int64_t limitTime);
    bool IsReceivedPublicMail(int64_t publicMailId) const;
    void AddReceivedPublicMailId(int64_t publicMailId);
};

}  // namespace ember

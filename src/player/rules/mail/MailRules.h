#pragma once

#include <vector>

#include "player/rules/Rules.h"

namespace ember {

struct DropItemData;
struct UserMailInfo;

namespace vantel {
struct MailBundleDto;
}

/// What a mail item grants, and the mailbox kept in the save, into which each public mail is copied once.
class MailRules : public Rules {
public:
    using Rules::Rules;

    /// False for an item that the table lacks. A box that the server holds grants nothing here.
    bool ReceiveMailItem(int64_t itemId, Decimal itemCount, int upgrade);
    bool ReceiveMailItem(const vantel::MailBundleDto& dto);
    bool ReceiveMailItem(const UserMailInfo& info);

    void AddMail(int64_t itemId, Decimal count, int upgrade, std::string message, int64_t limitTime);

    /// An expired mail is dropped.
    void AddMail(UserMailInfo info);

    bool IsMailExpire(const UserMailInfo& info) const;

    /// Whether this very entry of the mailbox is there.
    bool HasMail(const UserMailInfo& info) const;
    bool CanReceiveMail(const UserMailInfo& info) const;
    void RemoveMail(const UserMailInfo& info);
    void RemoveExpireMailList();
    std::vector<UserMailInfo> GetUserMailList() const;

    /// Grants every mail that can be received; they stay in the mailbox.
    bool ReceiveMailAll(std::vector<DropItemData>& resultList);

    bool IsReceivedPublicMail(int64_t publicMailId) const;
    void AddReceivedPublicMailId(int64_t publicMailId);

private:
    bool IsHeldByServer(int64_t itemId) const;
};

}  // namespace ember

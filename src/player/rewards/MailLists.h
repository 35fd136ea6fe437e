#pragma once

#include <vector>

#include "player/records/UserMailInfo.h"
#include "sdk/cloud/mail/MailRecords.h"

namespace ember::GameExtensions {

/// Appends the backend's mails as the mail screen shows them. A mail without an expiry is given one;
/// a mail whose dates cannot be read is left out.
std::vector<UserMailInfo>& ConvertMailGroupDtoToUserMailInfoList(vantel::ResponseMailUnitListDto& dto,
                                                                 std::vector<UserMailInfo>& tempList);

}  // namespace ember::GameExtensions

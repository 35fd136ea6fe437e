#pragma once

#include <vector>

#include "player/records/UserMailInfo.h"
#include "sdk/cloud/mail/MailRecords.h"

namespace ember::GameExtensions {

/// Appends the backend's mails as the mail screen shows them. A mail without an expiry is given one.
std::vector<UserMailInfo>& ConvertMailGroupDtoToUserMailInfoList(vantel::ResponseMailUnitListDto& dto,
                                                                 std::vector<UserMailInfo>& tempList);

}  // namespace ember::GameExtensions

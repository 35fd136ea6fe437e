#pragma once

#include <optional>
#include <vector>

#include "sdk/cloud/mail/MailRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// The mail box on the server, and the random boxes that are opened there.
class MailCalls : public SessionCalls {
public:
    using SessionCalls::SessionCalls;

    Task<std::optional<vantel::ResponseMailUnitListDto>> AsyncGetMailList(int mailAmount);
    Task<std::optional<vantel::ResponseReceiveMailUnitListDto>> AsyncReceiveMailList(
        const std::vector<int>& ids, int mailAmount);

    /// `index` is the reward picked from a pick box, or -1.
    Task<vantel::ResponseOpenRandomBox> AsyncOpenRandomBox(int key, int amount, int index);

    /// Raises `MailRedDot::NeedRedDot` when a mail waits.
    Task<> AsyncCheckMailRedDot();
};

}  // namespace ember

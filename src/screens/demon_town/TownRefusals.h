#pragma once

#include <functional>

#include "engine/async/Task.h"
#include "sdk/web/ResponseRecords.h"

namespace ember {

/// Answers the town's own refusals of a spend: an invaded town offers its invasion status, and a currency
/// that the server counts short is named and the lumber mill's stocks are fetched again. True when the answer
/// was such a refusal; `onInvadeStatus` runs after the status is opened from the confirm.
Task<bool> AnswerTownRefusal(vantel::ResponseBase res, std::function<void()> onInvadeStatus = {});

/// The same for the speed-up of a build, an upgrade or a research; any other refusal is the server's for a
/// speed-up of what has already ended, which is said. True when the speed-up was refused.
Task<bool> AnswerSpeedUpRefusal(vantel::ResponseBase res, std::function<void()> onInvadeStatus = {});

}  // namespace ember

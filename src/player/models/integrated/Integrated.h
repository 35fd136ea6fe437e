#pragma once

#include "engine/async/Task.h"

namespace ember::vantel {
struct ResponseGetIntegrated;
}

namespace ember::Player {

/// The load at login: the server's state of every feature comes in one answer, and goes to the feature models
/// in a fixed order, so a model may read only those before it. It keeps nothing itself.
///
/// A refused load changes nothing and fails, so that the start can offer a retry.
class Integrated {
public:
    /// The whole load, and then the fishing event's status.
    static Task<> Init();

    /// Fetches the answer and hands it out. Throws `RefusalError` for an answer that reports a failure.
    static Task<vantel::ResponseGetIntegrated> AsyncGetIntegrated();

    /// The hand-out, all at once.
    static void UpdateData(const vantel::ResponseGetIntegrated& res);
};

}  // namespace ember::Player

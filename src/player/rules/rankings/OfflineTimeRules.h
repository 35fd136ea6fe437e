#pragma once

#include "player/rules/Rules.h"

namespace ember {

/// The minutes that the player was away, which the offline reward pays for, up to a limit. Ask through
/// `state.Rule<OfflineTimeRules>()`.
class OfflineTimeRules : public Rules {
public:
    using Rules::Rules;

    /// Counts the gap since the last connection when it is over two minutes, then notes the connection.
    void RefreshLastConnectedGameTime();
    void AddTotalOfflineTimeMin(int minutes);
    void ClearTotalOfflineTimeMin();
    int GetTotalOfflineTimeMin() const;
};

}  // namespace ember

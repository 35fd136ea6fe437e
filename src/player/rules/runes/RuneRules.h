#pragma once

#include "player/rules/Rules.h"

namespace ember {

struct UserRuneInfo;

/// The runes, their stats and their upgrades.
class RuneRules : public Rules {
public:
    using Rules::Rules;

    void AddRune(int64_t id, int upgrade);
    void UpdateRuneStat();
    UserRuneInfo* GetUserRuneInfo(int64_t dbKey) const;
    bool IsMaxRuneLevel(int64_t dbKey) const;
};

}  // namespace ember

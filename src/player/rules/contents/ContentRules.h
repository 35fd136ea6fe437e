#pragma once

#include <optional>

#include "player/rules/Rules.h"
#include "player/rules/contents/ContentsLockSaveData.h"
#include "tables/types/ContentsLockType.h"

namespace ember {

/// Which contents are open to the player. A content is *locked* when the operator has turned it off or there
/// is no network, and *activated* once the player has come far enough for it.
class ContentRules : public Rules {
public:
    using Rules::Rules;

    /// Asked before every action that the operator can turn off. A content without a switch counts as locked.
    bool IsLockedContents(ContentsLockType lockType, bool showNotice);

    /// Asked before a content is opened. Only some contents look at their lock here.
    bool CheckContentsActivate(ContentsLockType type, bool showNotice);

    bool IsAdventureActiveDifficulty(int difficulty, bool showNotice);

    /// Whole calendar days since the player's server was created: 0 on that day.
    int GetServerCreatedDay() const;

    /// The seasonal event runs.
    bool IsThanksGivingEventTime();

    /// Not even its rewards can be collected any more. With `showNotice` it tells the player when the event
    /// is locked.
    bool IsThanksGivingEventExpired(bool showNotice = true);

    void SetContentsLockData(const vantel::ContentsLock& cl);

    /// From an object of flags by name. Null changes nothing.
    void SetContentsLockData(const JsonValue& result);

private:
    /// A snapshot has no switches for the later contents, so they are locked to it.
    bool KnowsLaterContents() const { return !services.IsSnapshot(); }
    size_t KnownFlagCount() const;

    bool IsSwitchedOff(ContentsLockType lockType) const;
    /// A bound that cannot be read leaves the season closed.
    bool IsInSeasonUntil(std::optional<int64_t> endTick) const;

    ContentsLockSaveData contentsLockData;
    // Nothing forces the locks: they follow the saved switches alone.
    [[maybe_unused]] bool contentsLockForce = false;
};

}  // namespace ember

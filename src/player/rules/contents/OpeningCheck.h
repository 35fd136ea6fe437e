#pragma once

#include "engine/base/TextId.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/types/ContentsLockType.h"

namespace ember {

namespace vantel {
struct ContentGate;
}  // namespace vantel

class PlayerState;

/// What each content asks of a player before it opens. Every test that fails says why, if notices are wanted.
/// Ask through `ContentRules`.
class OpeningCheck {
public:
    OpeningCheck(PlayerState& state, bool showNotice) : state(state), showNotice(showNotice) {}

    bool IsOpen(ContentsLockType type) const;
    bool IsDifficultyOpen(int difficulty) const;

private:
    bool MeetsConditionsOf(ContentsLockType type) const;

    bool IsGuildOpen() const;
    bool IsCommerceOpen() const;
    bool IsHiddenTempleOpen() const;
    bool IsFriendInviteOpen() const;
    bool IsDemonTownOpen() const;
    bool IsWorldInvadeOpen() const;
    bool IsFinalTowerOpen() const;

    bool HasOpened(ContentsOpenType type) const;
    bool HasReached(int64_t stageId) const;
    bool HasLevel(int level) const;
    bool HasStageAndLevel(int64_t stageId, int level) const;
    bool HasFinishedTraining() const;
    bool IsServerOfAge(int day) const;
    bool IsServerOfAge(int day, TextId notice) const;
    bool Passes(const vantel::ContentGate& gate) const;
    bool PassesLevelFirst(const vantel::ContentGate& gate) const;

    /// These give `isMet` back, and show the notice when it is false.
    template <class... Values>
    bool Require(bool isMet, TextId notice, const Values&... values) const;
    bool RequireForStage(bool isMet, TextId notice, int64_t stageId) const;

    PlayerState& state;
    bool showNotice;
};

}  // namespace ember

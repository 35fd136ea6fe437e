#pragma once

#include "engine/base/TextId.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/types/ContentsLockType.h"

namespace ember {

namespace vantel {
struct ContentGate;
}  // namespace vantel

class PlayerState;

/// The adventure stages that open the contents gated by a stage alone. They lie in the lands that a player
/// crosses in the second hour, a few stages apart, so that something new opens every few minutes.
namespace OpeningStage {
inline constexpr int64_t SHOWCASE = 10020010;
inline constexpr int64_t RAID_2 = 10030150;
inline constexpr int64_t OLD_DUNGEON = 10040010;
inline constexpr int64_t RAID_3 = 10040030;
inline constexpr int64_t RAID_4 = 10040060;
inline constexpr int64_t RAID_5 = 10040090;
/// The awakening, the sixth raid and the special relics open together.
inline constexpr int64_t AWAKENING = 10040120;
/// A boss doll's further equipment slots open once the third land's last boss is beaten.
inline constexpr int64_t BOSS_DOLL_SLOTS_CLEARED = 10030151;
}  // namespace OpeningStage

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
    /// The gate's level first, then the stage of the content's opening row, whose notice names the next
    /// stage that can be reached.
    bool IsOpenAtItsStage(const vantel::ContentGate& gate, ContentsOpenType opening) const;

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

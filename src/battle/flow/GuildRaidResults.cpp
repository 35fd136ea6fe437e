/*
 * Turns the raid boss's final state into a report, posts it and acts on the reply. The report is
 * worked out before the wait, so it describes the boss as it stood when the posting began. An
 * accepted fight is recorded as a best and then shown. Without a raid boss among the monsters
 * nothing is posted.
 */
#include <algorithm>

#include "battle/GameManager.h"
#include "battle/actors/GameMonsterBossRaid1.h"
#include "battle/flow/GuildRaidPost.h"
#include "battle/flow/StageEnding.h"
#include "battle/ports/BattleHud.h"
#include "core/input/InputManager.h"
#include "player/UserInfoManager.h"
#include "player/rules/boss_raids/BossRaidRules.h"
#include "sdk/cloud/guild/GuildRaidRecords.h"
#include "session/QXVantelManager.h"
#include "session/guild/GuildCalls.h"
#include "tables/GuildBossLevels.h"
#include "ui/notices/UINoticeManager.h"

// The end of a guild raid: the fight is posted, and the server's answer decides what follows.

namespace ember {
namespace {

constexpr TextId RAID_REFUSED_TEXT{11375};
constexpr int BOSS_TYPE = 0;
constexpr double WHOLE_PERCENT = 100;

GameMonsterBossRaid1* FindRaidBoss(const std::vector<GameMonster*>& monsters) {
    for (GameMonster* monster : monsters) {
        if (auto* boss = dynamic_cast<GameMonsterBossRaid1*>(monster)) {
            return boss;
        }
    }
    return nullptr;
}

}  // namespace

GuildRaidPost GuildRaidPostOf(int monsterLevel, double curHp, double accDamage) {
    const int levels = GuildBossLevels::Count();
    // Monster levels count from 1 and the index from 0. With 50 rows, level 12 gives 11, while
    // level 51 is held at 49. The inner max keeps the upper bound at 0 for an empty table, since
    // std::clamp needs its bounds in order.
    const int bossLevel = std::clamp(monsterLevel - 1, 0, std::max(levels - 1, 0));
    const double hp = GuildBossLevels::HpOf(bossLevel + 1);
    // With 25 of 100 hit points left, 75 percent is taken. The clamp below turns the 120 percent
    // of a boss at -20 into 100.
    const double taken = monsterLevel > levels ? WHOLE_PERCENT : (1 - curHp / hp) * WHOLE_PERCENT;
    return {
        .bossLevel = bossLevel, .damagePercent = std::clamp(taken, 0.0, WHOLE_PERCENT), .score = accDamage};
}

void GameManager::ShowGuildBossRaidResultPopup() {
    if (GameMonsterBossRaid1* boss = FindRaidBoss(monsterList)) {
        AsyncPlayRaid(Ref(boss));
    }
}

Task<> GameManager::AsyncPlayRaid(Ref<GameMonsterBossRaid1> raidMonster) {
    const GuildRaidPost post =
        GuildRaidPostOf(raidMonster->MonsterLevel, raidMonster->CurHp, raidMonster->AccDamage);
    QXVantelManager& session = QXVantelManager::Instance();
    vantel::ResponsePlayRaidDto answer;
    {
        // The lock ends with this block, so input is free again before a notice or popup comes up;
        // the answer is declared outside to outlive it.
        const InputLock lock(true);
        answer = co_await session.Of<GuildCalls>().AsyncPlayRaid(session.GuildId(), post.bossLevel,
                                                                 post.damagePercent, BOSS_TYPE, post.score);
    }
    if (!answer.IsSuccess()) {
        // A refused fight counts for nothing: no best, and the game leaves the raid.
        UINoticeManager::ShowDefaultNotice(RAID_REFUSED_TEXT);
        Ending().GoToNormalStage();
        co_return;
    }
    UserInfoManager::Instance().BossRaids().RecordGuildBossBest(post.bossLevel, post.damagePercent);
    // If no popup is shown, the game goes back to the normal stage right here.
    if (!BattleHud::ShowGuildBossRaidResultPopup(curStageId, post.score,
                                                 std::move(answer.challengeRewards))) {
        Ending().GoToNormalStage();
    }
}

}  // namespace ember

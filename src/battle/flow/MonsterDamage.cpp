/*
 * Lands one queued hit on a monster and settles what follows from it. DamageToMonster sets the
 * order: the player's own losses and heals, the procs, the last damage bonuses, the numbers on
 * screen, the monster's hit points, then the count of monsters left. A death goes on to OnKilled
 * for drops, experience and mission counters, and the stage clears once each monster in
 * game.monsterList is dead. A skill id of 0 marks a normal attack, with procs, sounds and a cost
 * of its own. The count can run ahead of the deaths, since monsters that WillDie reports are left
 * out of it.
 */
#include "battle/flow/MonsterDamage.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "battle/actors/GameDropItem.h"
#include "battle/actors/GameMonster.h"
#include "battle/actors/GamePlayer.h"
#include "battle/flow/BlowProcs.h"
#include "battle/flow/DropCollection.h"
#include "battle/flow/HitQueue.h"
#include "battle/flow/StageStarts.h"
#include "battle/ports/BattleHud.h"
#include "core/texts/Localization.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "player/UserInfoManager.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/events/UserEventRules.h"
#include "player/rules/missions/AchievementRules.h"
#include "player/rules/missions/DayMissionRules.h"
#include "player/rules/missions/LevelMissionRules.h"
#include "player/rules/missions/QuestRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/skill_stones/SkillStoneRules.h"
#include "player/rules/skills/SkillArousalRules.h"
#include "player/rules/skills/SkillRules.h"
#include "player/rules/stages/StageRewardRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "tables/GameVariables.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/StageRows.h"

namespace ember {
namespace {

constexpr int MIGHTY_GRADE = 5;
constexpr int MYTH_GRADE = 6;
constexpr float HIT_RISE = 0.1F;
constexpr TextId ATTACK_RESET_TEXT{10012};
constexpr TextId MISS_TEXT{10593};
constexpr int SWORD_SOUNDS = 3;
constexpr float LAST_MONSTER_REFILL_DELAY = 0.5F;
constexpr float LAST_MONSTER_REFILL_SECONDS = 1;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

double Stat(StatType type) {
    return User().TotalStats().GetTotalBattleStat(type);
}

// LookOf fills this by position, and power and time are both floats, so swapping two fields here
// would give each the other's value without an error.
struct HitLook {
    std::vector<const char*> effects;
    DamageFontType font;
    float shakePower;
    float shakeTime;
    int shakeCount;
};

std::optional<HitLook> LookOf(DamageType type) {
    switch (type) {
        case DamageType::NORMAL_DAMAGE:
            return HitLook{{"fx_hit_white_3"}, DamageFontType::NORMAL_DAMAGE, 0.008F, 0.1F, 2};
        case DamageType::CRITICAL_DAMAGE:
            return HitLook{
                {"fx_hit_white_3", "fx_hit_line_1"}, DamageFontType::CRITICAL_DAMAGE, 0.01F, 0.1F, 2};
        case DamageType::DOUBLE_DAMAGE:
            return HitLook{
                {"fx_hit_white_3", "fx_hit_line_2"}, DamageFontType::DOUBLE_DAMAGE, 0.012F, 0.1F, 4};
        case DamageType::DOUBLE_CRITICAL_DAMAGE:
            return HitLook{
                {"fx_hit_white_3", "fx_hit_line_2"}, DamageFontType::DOUBLE_CRITICAL_DAMAGE, 0.012F, 0.1F, 4};
        default:
            return std::nullopt;
    }
}

}  // namespace

Vector3 MonsterDamage::HitPoint(const GameMonster& monster) const {
    return monster.GetNode().Position() + Vector3{0, HIT_RISE, 0};
}

Vector3 MonsterDamage::OverHead(const GamePlayer& player) const {
    return player.GetNode().Position() + Vector3{0, player.Top(), 0};
}

// Settles what the blow does to the player who struck it, the loss before the heal. Amounts under
// 1 are dropped: 0.6 neither changes hit points nor shows a number.
void MonsterDamage::ShowOwnerChanges(const MissileData& data, const SkillInfoData& skill) {
    GamePlayer& player = game.ThePlayer();
    if (data.DamageToOwner >= 1) {
        player.GetHurt(data.DamageToOwner);
        BattleHud::ShowPlayerGaugeBarEffect();
        BattleHud::ShowDamage(DamageFontType::NORMAL_DAMAGE, data.DamageToOwner, OverHead(player),
                              &player.GetNode());
    }
    if (data.HealToOwner >= 1) {
        // The number shown is the change in CurHp, so it tells what AddHp really added and not
        // what the hit asked for.
        const double before = player.CurHp;
        player.AddHp(data.HealToOwner);
        BattleHud::ShowPlayerGaugeBarEffect();
        BattleHud::ShowDamage(DamageFontType::NORMAL_HEAL, player.CurHp - before, OverHead(player),
                              &player.GetNode());
    }
    // The stone's value is a percentage of the player's maximum: 2 with 5000 hit points heals 2 *
    // 5000 * 0.01 = 100. A blow without damage heals nothing.
    const double healPerAttack =
        User().SkillStones().GetSkillStoneEffectValue(skill.Id, SkillStoneEffectType::HEAL_PER_ATTACK);
    if (healPerAttack > 0 && data.DamageToTarget > 0) {
        const double heal = healPerAttack * player.GetMaxHp() * 0.01;
        player.AddHp(heal);
        BattleHud::ShowPlayerGaugeBarEffect();
        BattleHud::ShowDamage(DamageFontType::NORMAL_HEAL, heal, OverHead(player), &player.GetNode());
    }
}

// Called only for a hit with damage above 0, before that damage reaches the monster. The hit
// itself stays as it is: the rolls lay effects on the monster or hand further skills to HitQueue.
void MonsterDamage::RollProcs(GameMonster& monster, const MissileData& data) {
    const bool isNormal = data.SkillId == 0;
    HitQueue& hits = game.Hits();
    if (isNormal) {
        BlowProcs::FireItemSkills(User(), EquipmentSkillTriggerType::NORMAL_ATTACK,
                                  [&hits](int64_t skillId) { hits.UseSkillDirectly(skillId); });
    }
    // The roll comes before the cool time test, so a success during the cool time is lost and not
    // kept for later. The duration and the next cool time come from the player's orb set.
    const auto orbDebuff = [&monster](StatType chance, EffectType effect, int orbSet) {
        if (Stat(chance) > BlowProcs::Roll() && !monster.HasEffectCoolTime(effect)) {
            const auto [time, coolTime] = BlowProcs::OrbSetDebuff(User(), orbSet);
            monster.AddEffect(effect, 1, time, coolTime);
        }
    };
    orbDebuff(StatType::MOD_SET_HIT_SILENCE_CHANCE, EffectType::SILENCE, BlowProcs::SILENCE_ORB_SET);
    orbDebuff(StatType::MOD_SET_HIT_STUN_CHANCE, EffectType::STUN, BlowProcs::STUN_ORB_SET);

    for (const BlowProcs::StoneProc& proc : BlowProcs::StoneDebuffs()) {
        // The value is looked up with the id of the skill that struck, so the same stone effect
        // can differ between skills. Each debuff rolls on its own, and one hit can lay several.
        const double value = User().SkillStones().GetSkillStoneEffectValue(data.SkillId, proc.stone);
        if (value > 0 && value > BlowProcs::Roll()) {
            monster.AddEffect(proc.debuff.effect, 1, proc.debuff.seconds, 0);
        }
    }
    // A hit with another skill id stops here, so a skill fired by a normal attack's proc does not
    // roll these chances again when it lands.
    if (isNormal) {
        RollNormalAttackProcs(monster);
    }
}

void MonsterDamage::RollNormalAttackProcs(GameMonster& monster) {
    for (const BlowProcs::StatDebuffProc& proc : BlowProcs::NormalAttackDebuffs()) {
        const double chance = Stat(proc.stat);
        // A chance of 0 is ruled out first, because >= would let it pass on a roll of 0.
        if (chance > 0 && chance >= BlowProcs::Roll()) {
            monster.AddEffect(proc.debuff.effect, 1, proc.debuff.seconds, 0);
        }
    }
    HitQueue& hits = game.Hits();
    for (const BlowProcs::StatSkillProc& proc : BlowProcs::NormalAttackSkills()) {
        const double chance = Stat(proc.stat);
        if (chance > 0 && chance >= BlowProcs::Roll()) {
            hits.UseSkillDirectly(proc.skillId);
        }
    }
    GamePlayer& player = game.ThePlayer();
    GameEgoSkill& ego = player.Ego;
    // This chance is a fraction of 1: 0.15 passes on a roll of 0.15 or less. With MaxUseSkillCount
    // at 3, the last use fires at a count of 2. The count rises only after firing, so a failed
    // roll or a missing skill costs no use.
    if (ego.NORMAL_ATTACK_SKILL_CHANCE_DARKNESS > 0 &&
        Random::Range(0.0F, 1.0F) <= ego.NORMAL_ATTACK_SKILL_CHANCE_DARKNESS &&
        ego.UseSkillCount < ego.MaxUseSkillCount &&
        User().Skills().GetSkillInfo(GameVariables::DarknessSkillId)) {
        hits.UseSkillDirectly(GameVariables::DarknessSkillId);
        ego.UseSkillCount += 1;
    }
    GameWingSkill& wing = player.Wing;
    // Firing sets the chance itself to 0, so the skill cannot come again until the wing is given a
    // new chance.
    if (wing.SKILL_CHANCE_DARKNESS_SLASH > 0 &&
        Random::Range(0.0F, 1.0F) <= wing.SKILL_CHANCE_DARKNESS_SLASH &&
        User().Skills().GetSkillInfo(GameVariables::DarknessSlashSkillId)) {
        hits.UseSkillDirectly(GameVariables::DarknessSlashSkillId);
        wing.SKILL_CHANCE_DARKNESS_SLASH = 0;
    }
    if (ego.LYCAN_ROAR > 0 && Random::Range(0.0F, 1.0F) <= ego.LYCAN_ROAR &&
        User().Skills().GetSkillInfo(GameVariables::DoombladeSkillId) &&
        ego.LYCAN_ROAR_MAX_COUNT > player.EgoSkillCount) {
        hits.UseSkillDirectly(GameVariables::DoombladeSkillId);
        player.EgoSkillCount += 1;
    }
}

// An evaded hit shows only its text, and only on screen. For types that have a look, the effects
// are added wherever the monster stands, while the number and the camera shake need isOnScreen, so
// far-off hits do not shake the view.
void MonsterDamage::ShowHit(GameMonster& monster, DamageType type, double damage, bool isOnScreen) {
    if (type == DamageType::EVADE) {
        if (isOnScreen) {
            BattleHud::ShowText(MISS_TEXT, HitPoint(monster), &monster.GetNode());
        }
        return;
    }
    const std::optional<HitLook> look = LookOf(type);
    if (!look) {
        return;
    }
    for (const char* effect : look->effects) {
        BattleHud::AddFx(effect, HitPoint(monster), false);
    }
    if (isOnScreen) {
        BattleHud::ShowDamage(look->font, damage, monster.GetNode().Position() + Vector3{0, monster.Top(), 0},
                              &monster.GetNode());
        BattleHud::ShakeCamera(look->shakePower, look->shakeTime, look->shakeCount);
    }
}

int MonsterDamage::CountRemaining() const {
    // A monster can leave this count before its hit points run out. With three in the list, one
    // dead and one that WillDie reports, the result is 1.
    const int standing =
        static_cast<int>(std::ranges::count_if(game.monsterList, [](const GameMonster* monster) {
            return !monster->IsDead() && !monster->WillDie();
        }));
    const std::optional<CommonGame::StageRows> rows = CommonGame::FindStageRows(game.CurStageId());
    const ThemeContentsType type = rows ? rows->ContentsType() : ThemeContentsType::ADVENTURE;
    switch (type) {
        case ThemeContentsType::BOSS_RAID:
        case ThemeContentsType::GUILDBOSS_RAID:
        case ThemeContentsType::BattleField:
        case ThemeContentsType::EVENT_DUNGEON:
            return 1;
        default:
            return standing;
    }
}

// Called at a count of 1, and searches with the same test as CountRemaining. If no monster passes
// it, the gauge keeps its numbers and only the refill plays.
void MonsterDamage::RefillForLastMonster() {
    // The refill hands the gauge over to a boss's hit points, which it reads from the start of the refill.
    // An ordinary monster left alone keeps the count of the wave: no hit points of its own follow.
    const auto standing = std::ranges::find_if(game.monsterList, [](const GameMonster* monster) {
        return !monster->IsDead() && !monster->WillDie();
    });
    if (standing != game.monsterList.end()) {
        if (!(*standing)->IsBoss) {
            return;
        }
        BattleHud::SetMonsterGaugeBar(0, (*standing)->MaxHp);
    }
    BattleHud::FillMonsterGaugeBar(LAST_MONSTER_REFILL_DELAY, LAST_MONSTER_REFILL_SECONDS, 1);
}

void MonsterDamage::OnKilled(GameMonster& monster, int remaining) {
    const std::optional<CommonGame::StageRows> rows = CommonGame::FindStageRows(game.CurStageId());
    const ThemeContentsType type = rows ? rows->ContentsType() : ThemeContentsType::ADVENTURE;
    const bool redrawsGauge = type != ThemeContentsType::BOSS_RAID &&
                              type != ThemeContentsType::BattleField &&
                              type != ThemeContentsType::EVENT_DUNGEON;
    if (redrawsGauge) {
        if (remaining >= 1) {
            BattleHud::SetMonsterGaugeBar(remaining, game.totalMonsterCount);
            BattleHud::ShowMonsterGaugeBarEffect();
            if (remaining == 1) {
                RefillForLastMonster();
            }
        } else {
            BattleHud::ShakeCamera(0.06F, 0.15F, 8);
            game.RestartRoutine(game.timeSlowRoutine, game.Stages().TimeSlowRoutine(0.2F, 0.4F));
            BattleHud::AddFx("fx_black", monster.GetNode().Position(), false);
        }
    }

    // Items fall from half the monster's height. The last argument of SetItem is true only at a
    // count of 0, which does not occur in contents where CountRemaining returns a fixed 1.
    const Vector3 dropPoint = monster.GetNode().Position() + Vector3{0, monster.Top() / 2, 0};
    for (const auto& [itemId, count] : monster.GetDropItemList(game.CurStageId())) {
        game.Drops().CreateDropItem(dropPoint).SetItem(itemId, count, remaining == 0);
    }

    const MonsterInfoData* info = TableManager::MonsterInfoTable().TryGetValue(monster.MonsterId);
    const MonsterLevelInfoData* level =
        TableManager::MonsterLevelInfoTable().TryGetValue(monster.MonsterLevel);
    if (info && level) {
        User().Character().AddExp(
            User().StageRewards().GetTotalMonsterExp(Decimal(info->BaseExp), level->ModExp, false), true,
            LogSourceType::monster_kill);
    }
    User().TrainingMissions().AddTrainingMissionValue(TrainingMissionType::KILL_MONSTER, 0, 1);
    User().LevelMissions().AddLevelMissionValue(LevelMissionType::KILL_MONSTER_COUNT, 0, 1);
    User().Achievements().AddAchievementValue(AchievementType::ACC_KILL_MONSTER_COUNT, 1);
    User().Quests().AddQuest(QuestType::KILL_MONSTER, 1);
    User().DayMissions().AddMissionValue(MissionType::KILL_MONSTER, 1);
    User().UserEvents().AddEventValue(GameEventType::KILL, 1);
    if (type == ThemeContentsType::THEME_BOSS) {
        User().UserEvents().AddEventValue(GameEventType::KILL_FIELD_BOSS, 1);
    }
    // The rows need their own test although the type is ADVENTURE, since that is also the fallback
    // for a stage without rows. The event counts a boss killed in a stage that is not a boss
    // stage.
    if (type == ThemeContentsType::ADVENTURE && rows && !rows->stage.IsBossStage && monster.IsBoss) {
        User().UserEvents().AddEventValue(GameEventType::KILL_MIMIC, 1);
    }
}

// A hit whose skill has no row is dropped whole, and that goes for the normal attack's id 0 too.
void MonsterDamage::DamageToMonster(GameMonster& monster, const MissileData& data) {
    const SkillInfoData* skill = TableManager::SkillInfoTable().TryGetValue(data.SkillId);
    if (!skill) {
        return;
    }
    const bool isOnScreen = game.Stages().IsInPlayerScreenRange(monster.GetNode());
    GamePlayer& player = game.ThePlayer();
    if (skill->Grade >= MIGHTY_GRADE && isOnScreen) {
        BattleHud::AddFx("fx_black2", player.GetNode().Position(), false);
    }
    if (skill->CameraShakePower > 0 && isOnScreen) {
        const bool isMyth = skill->Grade == MYTH_GRADE;
        BattleHud::ShakeCamera(skill->CameraShakePower, isMyth ? 0.3F : 0.15F, isMyth ? 6 : 4);
    }
    // The skill's own effect and shake stand above this test, so they are seen even when the
    // target has died in the meantime. Without the return, a late hit would run OnKilled again and
    // hand out drops and experience twice.
    if (monster.IsDead()) {
        return;
    }
    if (data.SkillId == 0) {
        const std::string sound = data.DamageToTarget > 0
                                      ? "sfx_sword_body_" + std::to_string(Random::Range(1, SWORD_SOUNDS + 1))
                                      : std::string("Miss_03");
        BattleHud::PlaySoundEffect(sound, 0, 1);
    }
    ShowOwnerChanges(data, *skill);
    if (data.DamageToTarget > 0) {
        RollProcs(monster, data);
    }
    const double resetByArousal = User().SkillArousal().GetArousalEffectValue(
        data.SkillId, ArousalStatType::RESET_ENEMY_ATTACK_COOLTIME);
    if (resetByArousal > BlowProcs::Roll() ||
        User().SkillStones().GetSkillStoneEffectValue(
            data.SkillId, SkillStoneEffectType::RESET_MONSTER_ATTACK_COOLTIME) > BlowProcs::Roll()) {
        monster.StopAttack();
        if (isOnScreen) {
            BattleHud::ShowText(ATTACK_RESET_TEXT,
                                monster.GetNode().Position() + Vector3{0, monster.Top(), 0},
                                &monster.GetNode());
        }
    }
    const double damagePerAttack = Stat(StatType::DAMAGE_PER_ATTACK);
    // A normal attack costs the player a share of maximum hit points, even when it misses: a stat
    // of 2 at 8000 hit points costs 2 * 8000 / 100 = 160.
    if (damagePerAttack > 0 && data.SkillId == 0) {
        const double cost = damagePerAttack * player.GetMaxHp() / 100;
        player.GetHurt(cost);
        BattleHud::ShowPlayerGaugeBarEffect();
        BattleHud::ShowDamage(DamageFontType::NORMAL_DAMAGE, cost, OverHead(player), &player.GetNode());
    }

    double damage = data.DamageToTarget;
    // The stigma is a percentage and the soul's bonus a fraction, and the second builds on the
    // first: 200 with a stigma of 15 becomes 230, and a bonus of 0.1 then makes it 253.
    if (double stigma = 0; monster.HasEffect(EffectType::STIGMA, stigma)) {
        damage += damage * stigma * 0.01;
    }
    if (player.Soul.EnemyIncreaseDamage > 0) {
        damage += damage * player.Soul.EnemyIncreaseDamage;
    }
    damage = data.DealtToMonster(damage);
    ShowHit(monster, data.DamageType, damage, isOnScreen);

    // The count goes up before GetHurt and the groggy state is read after it, so a blow that tips
    // the boss over shows the combo at once.
    const bool countsCombo = monster.IsRaidBoss() && damage > 0;
    if (countsCombo) {
        monster.AddGroggyReachingCount(1);
    }
    monster.GetHurt(damage);
    if (countsCombo && monster.IsGroggy()) {
        BattleHud::SetRaidComboText(monster.Combo);
        BattleHud::AddFx("fx_hit_line_punch_2", HitPoint(monster), false);
    }

    const int remaining = CountRemaining();
    game.remainMonsterCount = remaining;
    // While others stand, the gauge counts monsters, so a boss's hit points take it over only from
    // a count of 1. A count of 0 belongs here too, as the boss itself may be left out of the count
    // while its last hits still land.
    if (damage > 0 && remaining <= 1 && monster.IsBoss) {
        BattleHud::SetMonsterGaugeBar(monster.CurHp, monster.MaxHp);
        BattleHud::ShowMonsterGaugeBarEffect();
        BattleHud::ShakeMonsterGaugeBar(2, 0.1F, 2);
    }
    if (monster.IsDead()) {
        OnKilled(monster, remaining);
    }
    // This asks for real deaths, because CountRemaining can give 0 while a monster still awaits
    // its last hit. Hits on dead monsters have returned above, so late ones do not set END and
    // CLEAR again.
    if (std::ranges::all_of(game.monsterList, [](const GameMonster* each) { return each->IsDead(); })) {
        game.SetState(GameState::END, GameResult::NONE);
        game.SetState(GameState::CLEAR, GameResult::NONE);
    }
}

}  // namespace ember

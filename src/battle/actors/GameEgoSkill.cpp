/*
 * Runs the skill of a fighter's equipped ego and shows its model. An attack decision offers
 * thirteen types to UseEgoSkill, where only the equipped one passes, provided it is not cooling;
 * it queues hits through Hit, places pooled effects and leaves its modifiers in fields.
 * TriggerEgoSkill is a second entrance for two skills that count events. Two flags gate reuse:
 * CanEgoSkill here belongs to the current equipment, while a change of ego leaves the player's
 * flag of the same name alone. SetEgoUpgradeCache has to come first, since it resets the state,
 * stops the routines and sets the player.
 */
#include "battle/actors/GameEgoSkill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "battle/GameManager.h"
#include "battle/actors/CompanionRoutines.h"
#include "battle/actors/GameActor.h"
#include "battle/actors/GameMonster.h"
#include "battle/actors/GamePlayer.h"
#include "battle/actors/GamePlayerUser.h"
#include "battle/flow/HitQueue.h"
#include "battle/ports/BattleHud.h"
#include "core/resources/ResourceManager.h"
#include "core/scene/Routines.h"
#include "core/texts/Localization.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "player/PlayerState.h"
#include "player/rules/server_companions/CompanionRules.h"
#include "tables/shared/EgoRows.h"

namespace ember {

namespace {

using Type = vantel::SoulSkillType;

constexpr const char* SKILL_FX = "fx_treatment";
constexpr const char* SKILL_ANIMATION = "ego_skill";
// Serves as hit delay, as step of the timed effects and once as a height, so a change here moves
// all of them.
constexpr float HALF_STEP = 0.5f;
constexpr float PETAL_STEP = 0.1f;
// GreatTreeBrandRoutine counts its period in these steps, so a period is rounded up to a multiple
// of 5 seconds.
constexpr float BRAND_PERIOD_STEP = 5;
constexpr float MACE_STEP = 5;
constexpr float CERTAIN = 100;
constexpr float PETAL_SCALE = 0.7f;
constexpr Vector3 ICON_OFFSET{0, 0.15f, 0};
constexpr float SHAKE_POWER = 0.03f;
constexpr float SHAKE_SECONDS = 0.15f;
constexpr int SHAKE_COUNT = 2;
constexpr TextId LYCAN_ROAR_NAME{32127};

struct Moment {
    Type type;
    bool isPvp;
};

// The skills that an attack decision offers, in the order that each fighter calls them.
constexpr std::array<Moment, 13> STAGE_DECISION = {{{Type::RuinousSuddenAttack, false},
                                                    {Type::SilentJudge, false},
                                                    {Type::EndlessWinter, false},
                                                    {Type::IcePetals, false},
                                                    {Type::GreedyIronMace, false},
                                                    {Type::FunnyDemonFire, false},
                                                    {Type::BlindingShuriken, false},
                                                    {Type::DarknessRequiem, false},
                                                    {Type::PhantomRush, false},
                                                    {Type::PainLiberation, false},
                                                    {Type::GreatTreeBrand, false},
                                                    {Type::SoulPunishment, false},
                                                    {Type::LycanSkill, false}}};
// RuinousSuddenAttack comes seventh here but first on the stage. Each type appears once and only
// the equipped one acts, so the order does not decide which skill fires.
constexpr std::array<Moment, 13> PVP_DECISION = {{{Type::SilentJudge, true},
                                                  {Type::EndlessWinter, true},
                                                  {Type::IcePetals, true},
                                                  {Type::GreedyIronMace, true},
                                                  {Type::FunnyDemonFire, true},
                                                  {Type::BlindingShuriken, true},
                                                  {Type::RuinousSuddenAttack, true},
                                                  {Type::DarknessRequiem, true},
                                                  {Type::PhantomRush, true},
                                                  {Type::PainLiberation, true},
                                                  {Type::GreatTreeBrand, true},
                                                  {Type::SoulPunishment, true},
                                                  {Type::LycanSkill, true}}};

double HpShare(const GamePlayer* fighter) {
    if (!fighter || fighter->GetMaxHp() <= 0) {
        return 0;
    }
    return fighter->CurHp / fighter->GetMaxHp();
}

}  // namespace

bool GameEgoSkill::HasEquipped(const GamePlayer& owner) const {
    return owner.FighterData().Companions().EquipEgoUpgradeCache() != nullptr;
}

void GameEgoSkill::Show(GamePlayer& owner) {
    _egoUpgradeCache.reset();
    SetEgoUpgradeCache(std::nullopt, &owner);
    std::optional<Player::EgoUpgradeCache> cache;
    if (const vantel::EgoUpgradeData* level = owner.FighterData().Companions().EquipEgoUpgradeCache()) {
        cache.emplace(*level);
    }
    SetEgoUpgradeCache(cache, &owner);
    SetLook(owner);
}

void GameEgoSkill::SetLook(GamePlayer& owner) {
    if (IsSummoned()) {
        Hide();
    }
    // The look is equipped apart from the skill, so the model may show another ego. Without a look
    // no model exists, yet the skill still works and its effects use the fighter's node instead.
    const auto* look = owner.FighterData().Companions().EquipLookEgoCache();
    if (!look || !owner.Actor) {
        return;
    }
    owner.Actor->SetEgo(look->id);
    actorObj = owner.Actor->EgoModel();
    _animator = actorObj ? actorObj->GetComponentInChildren<Animator>(Inactive::INCLUDE) : nullptr;
}

// Disarms as well as hides: the cache and the player are dropped, so a later use or trigger
// returns at its guard until an ego is set again.
void GameEgoSkill::Hide() {
    if (actorObj) {
        actorObj->Destroy();
    }
    actorObj = {};
    _animator = {};
    _egoUpgradeCache.reset();
    SetEgoUpgradeCache(std::nullopt, nullptr);
}

void GameEgoSkill::PlayAnimation(std::string_view name) {
    if (_animator && _animator->HasState(name)) {
        _animator->PlayFromStart(name);
    }
}

// Brings the skill to a known start before anything new is set. The cache passed in must not be
// the member itself, which is emptied before it is copied. A cache without a skill row leaves the
// type Undefined, and Guarded then refuses all use.
void GameEgoSkill::SetEgoUpgradeCache(const std::optional<Player::EgoUpgradeCache>& cache,
                                      GamePlayer* player) {
    _isEgoSkillCoolTime = false;
    _isSubEgoSkillCoolTime = false;
    EgoSkillType = Type::Undefined;
    _egoUpgradeCache.reset();
    _egoSkillData = nullptr;
    CanEgoSkill = false;
    IsPalySkill = false;
    ResetEffects();
    // A timed ending of the old skill would otherwise still fire later and overwrite a field that
    // the new skill uses.
    StopRoutines();
    if (cache) {
        _egoUpgradeCache = cache;
        _egoSkillData = cache->SoulSkillData();
        if (_egoSkillData) {
            EgoSkillType = _egoSkillData->soulSkillType;
            SetSkillStat();
        }
    }
    _player = player;
}

void GameEgoSkill::ResetEffects() {
    SilenceChance = 0;
    SilenceTime = 0;
    StunChance = 0;
    StunTime = 0;
    // This one rests at 1, the value EndlessWinterRoutine also returns it to; the others rest at
    // 0.
    EgoFinalDamage = 1;
    MOD_PVP_FINAL_DMG = 0;
    NORMAL_ATTACK_SKILL_CHANCE_DARKNESS = 0;
    MaxUseSkillCount = 0;
    UseSkillCount = 0;
    LYCAN_ROAR = 0;
    LYCAN_ROAR_MAX_COUNT = 0;
    SkillCount = 0;
    _attackCount = 0;
    _egoSkillStat = 0;
}

void GameEgoSkill::StopRoutines() {
    CompanionRoutines::StopAll(
        {&_egoSkillRoutine, &_egoSkillCoolTimeRoutine, &_subEgoSkillRoutine, &_subEgoSkillCoolTimeRoutine});
}

void GameEgoSkill::StartInto(RoutineSlot& slot, Routine routine) {
    // Routines run on the fighter, so without one nothing starts. A routine already in the slot
    // gives way to the new one.
    if (_player) {
        Common::StopAndStartCoroutine(*_player, slot, std::move(routine));
    }
}

void GameEgoSkill::StartCoolTime(float coolTime) {
    StartInto(_egoSkillCoolTimeRoutine, SoulSkillCoolTimeRoutine(coolTime));
}

void GameEgoSkill::SetSkillStat() {
    if (!_egoUpgradeCache || _egoUpgradeCache->SoulSkillId() < 0) {
        return;
    }
}

bool GameEgoSkill::UseHitCountSkill(int) const {
    return false;
}

// Level and Announce read the cache and the row unchecked, so each way into a skill passes this
// test first.
bool GameEgoSkill::Guarded() const {
    return _egoUpgradeCache && _egoUpgradeCache->SoulSkillId() >= 0 && _egoSkillData;
}

// Each skill gives the indexes its own meaning: 0 is the cool time in SilentJudge, the chance in
// PhantomRush and an interval of evasions in PainLiberationEvasion. Look at the skill's own code
// before reading a parameter.
float GameEgoSkill::Level(size_t index) const {
    return _egoUpgradeCache->SkillParams().at(index);
}

void GameEgoSkill::Announce() {
    ShowEgoSkillIcon(_egoUpgradeCache->EgoId(), *_egoSkillData, SKILL_FX);
}

// Decides whether a skill may act now. With both flags clear it acts at once. With the player's
// set and this one clear, an ego skill was already marked as used before this ego was set, so the
// cool time runs first and the call returns false; this flag is then set, and the next decision
// after the cooling passes. A change of ego therefore gives no free use.
bool GameEgoSkill::Armed(float coolTime) {
    if (!CanEgoSkill && _player->CanEgoSkill) {
        StartCoolTime(coolTime);
        CanEgoSkill = true;
        return false;
    }
    return true;
}

// Sets both flags, so the next Armed passes and only the cool time holds the skill back.
void GameEgoSkill::MarkUsed(float coolTime) {
    _player->CanEgoSkill = true;
    StartCoolTime(coolTime);
    CanEgoSkill = true;
}

// Fits only skills whose parameter 0 is the cool time; PhantomRush, for one, keeps it in 4.
void GameEgoSkill::CommonEnding() {
    Announce();
    MarkUsed(Level(0));
}

void GameEgoSkill::UseEgoSkill(GamePlayer&, bool isPvp) {
    for (const Moment& moment : isPvp ? PVP_DECISION : STAGE_DECISION) {
        UseEgoSkill(moment.type, moment.isPvp);
    }
}

void GameEgoSkill::UseEgoSkill(vantel::SoulSkillType egoSkillType, bool isPvp) {
    if (!Guarded() || _isEgoSkillCoolTime || egoSkillType != _egoSkillData->soulSkillType || !_player) {
        return;
    }
    UseEquippedSkill(egoSkillType, isPvp);
}

void GameEgoSkill::UseEquippedSkill(vantel::SoulSkillType type, bool isPvp) {
    switch (type) {
        case Type::RuinousSuddenAttack:
            RuinousSuddenAttack(isPvp);
            break;
        case Type::SilentJudge:
            SilentJudge(isPvp);
            break;
        case Type::EndlessWinter:
            EndlessWinter(isPvp);
            break;
        case Type::IcePetals:
            IcePetals(isPvp);
            break;
        case Type::GreedyIronMace:
            GreedyIronMace(isPvp);
            break;
        case Type::FunnyDemonFire:
            FunnyDemonFire(isPvp);
            break;
        case Type::BlindingShuriken:
            BlindingShuriken(isPvp);
            break;
        case Type::DarknessRequiem:
            DarknessRequiem(isPvp);
            break;
        case Type::PhantomRush:
            PhantomRush(isPvp);
            break;
        case Type::PainLiberation:
            PainLiberation(isPvp);
            break;
        case Type::GreatTreeBrand:
            GreatTreeBrand(isPvp);
            break;
        case Type::SoulPunishment:
            SoulPunishment(isPvp);
            break;
        case Type::LycanSkill:
            LycanSkill(isPvp);
            break;
        default:
            break;
    }
}

void GameEgoSkill::TriggerEgoSkill(vantel::SoulSkillType egoSkillType, bool isPvp,
                                   const std::vector<GameMonster*>& gameMonsters) {
    // Cool time is not tested here, so stacks and evasions go on counting while the skill cools.
    if (!Guarded() || egoSkillType != _egoSkillData->soulSkillType || !_player) {
        return;
    }
    if (egoSkillType == Type::SoulPunishment) {
        StackSoulPunishment(isPvp, gameMonsters);
    } else if (egoSkillType == Type::PainLiberation) {
        PainLiberationEvasion(isPvp);
    }
}

// The hits and where their effects show.

std::vector<GameMonster*> GameEgoSkill::Hit(double addDamage, float delay, bool isPvp,
                                            double maxHpPercentDamage, int addSkillRange, double rangeDamage,
                                            bool isMyHpPercent) {
    // The hit list comes back on the stage alone. In PvP it is empty, range and range damage are
    // not passed on, and callers place effects by the opponent's position instead.
    HitQueue& hits = GameManager::Instance().Hits();
    if (!isPvp) {
        return hits.AttackMonster(0, addDamage, maxHpPercentDamage, addSkillRange, delay, rangeDamage, 0,
                                  isMyHpPercent);
    }
    // A fighter that is no GamePlayerUser has no PvP opponent to strike, so nothing is queued.
    if (auto* self = dynamic_cast<GamePlayerUser*>(_player)) {
        hits.AttackPlayerUser(0, *self, addDamage, maxHpPercentDamage, delay, 0, isMyHpPercent);
    }
    return {};
}

bool GameEgoSkill::IsEnemySide() const {
    const auto* user = dynamic_cast<const GamePlayerUser*>(_player);
    return user && user->IsEnemy();
}

Vector3 GameEgoSkill::FighterPosition() const {
    return _player->GetNode().Position();
}

Vector3 GameEgoSkill::OpponentPosition() const {
    const GameManager& game = GameManager::Instance();
    const GamePlayerUser* opponent = IsEnemySide() ? game.UserPlayer.Get() : game.EnemyPlayer.Get();
    return opponent ? opponent->GetNode().Position() : FighterPosition();
}

std::optional<Vector3> GameEgoSkill::TargetPoint(bool isPvp, const std::vector<GameMonster*>& hit) const {
    if (isPvp) {
        return OpponentPosition();
    }
    if (hit.empty()) {
        return std::nullopt;
    }
    return hit.front()->GetNode().Position();
}

void GameEgoSkill::EffectAt(Vector3 position, float scale) {
    // A negative x scale mirrors the effect for the enemy side. The position is not mirrored, so
    // callers with a sideways offset turn it themselves.
    const float x = IsEnemySide() ? -scale : scale;
    CreateSkillEffect({position.x, position.y, 0}, GameManager::Instance().RootSkill.Get(),
                      {x, scale, scale});
}

void GameEgoSkill::EffectAtTarget(bool isPvp, const std::vector<GameMonster*>& hit, Vector3 offset) {
    if (const std::optional<Vector3> point = TargetPoint(isPvp, hit)) {
        EffectAt(*point + offset);
    }
}

void GameEgoSkill::EffectOnEgo(Vector3 offset) {
    Node& anchor = actorObj ? *actorObj : _player->GetNode();
    if (IsEnemySide()) {
        offset.x = -offset.x;
    }
    CreateSkillEffect(anchor.Position() + offset, &anchor, {1, 1, 1});
}

// Reuses the first inactive effect of the equipped skill and builds a new one only when all are
// showing. The parent counts at creation alone: a reused effect is not moved to the one passed in.
// When no effect can be made, the camera does not shake either.
Node* GameEgoSkill::CreateSkillEffect(Vector3 position, Node* parent, Vector3 scale) {
    if (!_egoUpgradeCache || !_egoSkillData) {
        return nullptr;
    }
    std::vector<Ref<Node>>& pool = _skillEffectMap[_egoSkillData->soulSkillType];
    // Drops effects whose node is gone, so the loop below may dereference every entry.
    std::erase_if(pool, [](const Ref<Node>& effect) { return !effect; });
    Node* effect = nullptr;
    for (const Ref<Node>& pooled : pool) {
        if (!pooled->ActiveSelf()) {
            effect = pooled.Get();
            break;
        }
    }
    if (!effect) {
        const std::string name = _egoUpgradeCache->SkillResName();
        ResourceManager* resources = ResourceManager::Find();
        if (!resources || !ResourceManager::Exists(ResourceType::PREFAB_EGO, name)) {
            return nullptr;
        }
        effect = resources->GetGameObject(ResourceType::PREFAB_EGO, name, parent);
        if (!effect) {
            return nullptr;
        }
        pool.emplace_back(effect);
    }
    effect->SetPosition(position);
    effect->SetLocalScale(scale);
    effect->SetActive(true);
    BattleHud::ShakeCamera(SHAKE_POWER, SHAKE_SECONDS, SHAKE_COUNT);
    return effect;
}

void GameEgoSkill::ShowEgoSkillIcon(int egoId, const vantel::SoulSkillData& row,
                                    std::string_view baseFxName) {
    if (!_player) {
        return;
    }
    Node& anchor = actorObj ? *actorObj : _player->GetNode();
    CompanionRoutines::PlaySkillFx(anchor, baseFxName);
    BattleHud::ShowEgoSkillUseIcon(egoId, row, anchor.Position() + ICON_OFFSET);
}

// Takes a ready text instead of a table row, as the roar of LycanSkill has a name of its own.
void GameEgoSkill::ShowEgoSkillIcon(int egoId, const std::string& skillName, std::string_view baseFxName) {
    if (!_player) {
        return;
    }
    Node& anchor = actorObj ? *actorObj : _player->GetNode();
    CompanionRoutines::PlaySkillFx(anchor, baseFxName);
    BattleHud::ShowEgoSkillUseIcon(egoId, skillName, anchor.Position() + ICON_OFFSET);
}

Routine GameEgoSkill::SoulSkillCoolTimeRoutine(float coolTime) {
    return CompanionRoutines::CoolTime(&_isEgoSkillCoolTime, coolTime);
}

Routine GameEgoSkill::SubSoulSkillCoolTimeRoutine(float coolTime) {
    return CompanionRoutines::CoolTime(&_isSubEgoSkillCoolTime, coolTime);
}

void GameEgoSkill::GetEgoSkillDebugLog(std::string_view) const {}

// The skills, one by one.

void GameEgoSkill::RuinousSuddenAttack(bool isPvp) {
    // IsPalySkill is tested before Armed. During the chain the player's flag is set and
    // CanEgoSkill may not be yet, so Armed would start the cool time too early.
    if (IsPalySkill || !Armed(Level(0))) {
        return;
    }
    IsPalySkill = true;
    _player->CanEgoSkill = true;
    RuinousStrike(Level(1), Level(2), isPvp);
    Announce();
    StartMain(RuinousSuddenAttackRoutine(isPvp));
}

void GameEgoSkill::RuinousStrike(float damage, float percent, bool isPvp) {
    constexpr float BEHIND = 0.8f;
    constexpr float BEHIND_MIRRORED = 0.7f;
    const auto range = static_cast<int>(Level(9));
    Hit(damage, 0, isPvp, percent, range);
    const Vector3 fighter = FighterPosition();
    const float lift = Random::Range(0.15f, 0.25f);
    const float x = IsEnemySide() ? fighter.x + BEHIND_MIRRORED : fighter.x - BEHIND;
    EffectAt({x, fighter.y + lift, 0});
}

Routine GameEgoSkill::RuinousSuddenAttackRoutine(bool isPvp) {
    // Each follow-up is less likely than the last; the first miss ends the chain.
    float rate = Level(4);
    // With a first rate of 0.5 and a step of 0.2, the draws run at 0.5, 0.3 and 0.1, so at most
    // three strikes follow, half a second apart.
    while (rate > 0) {
        co_await KvUtill::GetWaitForSeconds(HALF_STEP);
        if (Random::Value() <= rate) {
            RuinousStrike(Level(5), Level(6), isPvp);
            rate -= Level(8);
        } else {
            rate = 0;
        }
    }
    // The cool time counts from the end of the chain; until here IsPalySkill alone kept further
    // decisions out.
    StartCoolTime(Level(0));
    CanEgoSkill = true;
    IsPalySkill = false;
}

void GameEgoSkill::SilentJudge(bool isPvp) {
    if (!Armed(Level(0))) {
        return;
    }
    PlayAnimation(SKILL_ANIMATION);
    EffectOnEgo({0.3f, 0.3f, 0});
    SilenceChance = Level(2);
    SilenceTime = Level(3);
    Hit(Level(1), 0, isPvp);
    CommonEnding();
}

void GameEgoSkill::EndlessWinter(bool isPvp) {
    if (!Armed(Level(0))) {
        return;
    }
    PlayAnimation(SKILL_ANIMATION);
    StunChance = Level(4);
    StunTime = Level(5);
    // Stored as a factor: a parameter of 0.3 gives 1.3. The routine started below puts it back to
    // 1.
    EgoFinalDamage = Level(2) + 1;
    EffectAtTarget(isPvp, Hit(Level(3), HALF_STEP, isPvp), {0, 0.85f, 0});
    Announce();
    StartMain(EndlessWinterRoutine());
    MarkUsed(Level(0));
}

Routine GameEgoSkill::EndlessWinterRoutine() {
    return CompanionRoutines::Timed(Level(1), HALF_STEP, HALF_STEP, nullptr, [this] { EgoFinalDamage = 1; });
}

void GameEgoSkill::IcePetals(bool isPvp) {
    if (!Armed(Level(0))) {
        return;
    }
    PlayAnimation(SKILL_ANIMATION);
    const auto range = static_cast<int>(Level(2));
    if (isPvp) {
        Hit(Level(1), HALF_STEP, isPvp);
        Hit(Level(3), HALF_STEP, isPvp);
        // Taken once, so the late petal falls where the opponent stood at the strike.
        const Vector3 target = OpponentPosition();
        EffectAt(target + Vector3{0, 0.49f, 0});
        StartMain(IcePetalsPvpRoutine(target, PETAL_SCALE));
    } else {
        const std::vector<GameMonster*> hit = Hit(Level(1), HALF_STEP, isPvp, 0, range, Level(3));
        constexpr double NO_PERCENTAGE = -1;
        Hit(Level(3), HALF_STEP, isPvp, NO_PERCENTAGE);
        if (!hit.empty()) {
            EffectAt(hit.front()->GetNode().Position() + Vector3{0, 0.49f, 0});
            // The positions as they are now: a monster may be gone before its petal falls.
            std::vector<Vector3> positions;
            for (const GameMonster* monster : hit) {
                positions.push_back(monster->GetNode().Position());
            }
            StartMain(IcePetalsRoutine(range, std::move(positions), PETAL_SCALE));
        }
    }
    // Reached even when no monster was hit: the skill still cools down.
    CommonEnding();
}

Routine GameEgoSkill::IcePetalsRoutine(int range, std::vector<Vector3> positions, float scale) {
    constexpr float FIRST_SHIFT = -0.1f;
    constexpr float PETAL_LIFT = 0.35f;
    // One petal per monster hit, up to the range: five monsters and a range of 3 give three
    // petals. A negative range becomes 0 first, as it would turn into a huge number as size_t.
    const size_t petals = std::min(positions.size(), static_cast<size_t>(std::max(range, 0)));
    for (size_t i = 0; i < petals; ++i) {
        const Vector3 at = positions[i];
        co_await KvUtill::GetWaitForSeconds(PETAL_STEP);
        EffectAt(at + Vector3{i == 0 ? FIRST_SHIFT : 0, PETAL_LIFT, 0}, scale);
    }
}

Routine GameEgoSkill::IcePetalsPvpRoutine(Vector3 position, float scale) {
    constexpr float SHIFT = 0.15f;
    constexpr float PETAL_LIFT = 0.35f;
    co_await KvUtill::GetWaitForSeconds(PETAL_STEP);
    EffectAt(position + Vector3{IsEnemySide() ? SHIFT : -SHIFT, PETAL_LIFT, 0}, scale);
}

void GameEgoSkill::GreedyIronMace(bool isPvp) {
    MOD_PVP_FINAL_DMG = 0;
    // The opening strike happens only while the player's flag is clear; later calls go straight to
    // the cool time.
    if (!_player->CanEgoSkill) {
        PlayAnimation(SKILL_ANIMATION);
        MOD_PVP_FINAL_DMG = Level(1);
        EffectAtTarget(isPvp, Hit(0, HALF_STEP, isPvp), {0, HALF_STEP, 0});
        Announce();
        if (isPvp) {
            StartMain(GreedyIronMaceRoutine());
        }
        _player->CanEgoSkill = true;
    }
    StartCoolTime(Level(0));
    if (_player->CanEgoSkill && _isEgoSkillCoolTime) {
        MOD_PVP_FINAL_DMG = Level(6);
    }
}

Routine GameEgoSkill::GreedyIronMaceRoutine() {
    // The further the other side is ahead in hit points, the harder the mace strikes, up to its cap.
    const GameManager& game = GameManager::Instance();
    // The bonus is worked out anew every 5 seconds; a time of 12 gives three rounds, at 12, 7 and
    // 2 left.
    for (float left = Level(2); left > 0; left -= MACE_STEP) {
        const double user = HpShare(game.UserPlayer.Get());
        const double enemy = HpShare(game.EnemyPlayer.Get());
        float bonus = Level(1);
        if (enemy > user) {
            // Only whole steps count. With shares of 0.9 and 0.55, a step of 0.1 and 0.05 per
            // step, the gap of 0.35 gives 3 steps and 0.15 on top; a cap of 0.1 would cut that to
            // 0.1.
            const auto steps = static_cast<float>(std::floor((enemy - user) / Level(4)));
            bonus += std::min(steps * Level(5), Level(6));
        }
        MOD_PVP_FINAL_DMG = bonus;
        co_await KvUtill::GetWaitForSeconds(MACE_STEP);
    }
    // After the last round it settles on the highest value the rounds could reach.
    MOD_PVP_FINAL_DMG = Level(1) + Level(6);
}

void GameEgoSkill::FunnyDemonFire(bool isPvp) {
    if (!Armed(Level(0))) {
        return;
    }
    PlayAnimation(SKILL_ANIMATION);
    MOD_PVP_FINAL_DMG = Level(2) + 1;
    EffectAtTarget(isPvp, Hit(Level(3), HALF_STEP, isPvp), {0, 0.65f, 0});
    Announce();
    StartMain(FunnyDemonFireRoutine());
    MarkUsed(Level(0));
}

Routine GameEgoSkill::FunnyDemonFireRoutine() {
    // MOD_PVP_FINAL_DMG is shared with GreedyIronMace and PainLiberationEvasion. With one skill
    // equipped at a time they do not mix, and 0 is its neutral value.
    return CompanionRoutines::Timed(Level(1), HALF_STEP, HALF_STEP, nullptr,
                                    [this] { MOD_PVP_FINAL_DMG = 0; });
}

void GameEgoSkill::BlindingShuriken(bool isPvp) {
    constexpr float AHEAD = 0.5f;
    if (!Armed(Level(0))) {
        return;
    }
    PlayAnimation(SKILL_ANIMATION);
    const auto range = static_cast<int>(Level(5));
    const float draw = Random::Value();
    const float y = FighterPosition().y + Random::Range(0.25f, 0.3f);
    // Drawn once for both modes: a chance of 0.3 allows the second throw for a draw of 0.25, not
    // for 0.31.
    const bool second = Level(2) >= draw;
    if (isPvp) {
        const float x = IsEnemySide() ? OpponentPosition().x - AHEAD : OpponentPosition().x + AHEAD;
        Hit(Level(1), HALF_STEP, isPvp);
        EffectAt({x, y, 0});
        if (second) {
            Hit(Level(3), HALF_STEP, isPvp);
            EffectAt({x, y, 0});
            auto* self = dynamic_cast<GamePlayerUser*>(_player);
            if (GamePlayerUser* target = self ? self->Opponent() : nullptr) {
                // The draw above already decided the second throw, so the stun itself is passed as
                // certain.
                target->UseDebuffSkil(CERTAIN, Level(4), EffectType::STUN);
            }
        }
    } else {
        const std::vector<GameMonster*> first = Hit(Level(1), HALF_STEP, isPvp, 0, range, Level(1));
        if (!first.empty()) {
            EffectAt({first.front()->GetNode().Position().x + AHEAD, y, 0});
            // On the stage a second throw needs a first that hit someone; in PvP the draw alone
            // decides.
            if (second) {
                const std::vector<GameMonster*> stunned = Hit(Level(3), HALF_STEP, isPvp, 0, range, Level(3));
                for (GameMonster* monster : stunned) {
                    monster->UseDebuffSkil(CERTAIN, Level(4), EffectType::STUN, false);
                }
                if (!stunned.empty()) {
                    EffectAt({stunned.front()->GetNode().Position().x + AHEAD, y, 0});
                }
            }
        }
    }
    CommonEnding();
}

void GameEgoSkill::DarknessRequiem(bool isPvp) {
    if (!Armed(Level(0))) {
        return;
    }
    PlayAnimation(SKILL_ANIMATION);
    NORMAL_ATTACK_SKILL_CHANCE_DARKNESS = Level(1);
    MaxUseSkillCount = static_cast<int>(Level(2));
    EffectAtTarget(isPvp, Hit(Level(3), HALF_STEP, isPvp), {0, 0.37f, 0});
    CommonEnding();
}

void GameEgoSkill::PhantomRush(bool isPvp) {
    if (IsPalySkill || !Armed(Level(4))) {
        return;
    }
    // A failed draw costs nothing: the next decision tries again.
    if (Random::Value() > Level(0)) {
        return;
    }
    IsPalySkill = true;
    _player->CanEgoSkill = true;
    EffectOnEgo({0.3f, 0.3f, 0});
    Announce();
    StartMain(PhantomRushRoutine(isPvp));
}

Routine GameEgoSkill::PhantomRushRoutine(bool isPvp) {
    const float count = Level(3);
    // Spreads the hits evenly: 4 hits over 2 seconds come at 0, 0.5, 1 and 1.5, and the cool time
    // starts at 2.
    const float step = Level(1) / count;
    for (float i = 0; i < count; i += 1) {
        Hit(Level(2), 0, isPvp);
        co_await KvUtill::GetWaitForSeconds(step);
    }
    StartCoolTime(Level(4));
    CanEgoSkill = true;
    IsPalySkill = false;
}

void GameEgoSkill::PainLiberation(bool isPvp) {
    // The decision path strikes just once per player flag and starts no cool time; later strikes
    // come from PainLiberationEvasion.
    if (_player->CanEgoSkill) {
        return;
    }
    StartPainLiberation(isPvp);
    _player->CanEgoSkill = true;
}

void GameEgoSkill::StartPainLiberation(bool isPvp) {
    if (!Guarded() || !_player) {
        return;
    }
    PlayAnimation(SKILL_ANIMATION);
    EffectAtTarget(isPvp, Hit(Level(5), HALF_STEP, isPvp), {0, 1.1f, 0});
    Announce();
}

// Counts its calls and acts on multiples. With parameters 0 to 2 at 3, 0.1 and 0.25, the third
// call gives 0.1, the sixth 0.2 and the ninth 0.25, the cap. Parameter 3 sets the interval of the
// extra strikes. An interval of 0 never matches, since fmod by zero yields NaN.
void GameEgoSkill::PainLiberationEvasion(bool isPvp) {
    _egoSkillStat += 1;
    const auto evasions = static_cast<float>(_egoSkillStat);
    if (std::fmod(evasions, Level(0)) == 0) {
        MOD_PVP_FINAL_DMG = std::min(MOD_PVP_FINAL_DMG + Level(1), Level(2));
    }
    if (std::fmod(evasions, Level(3)) == 0) {
        StartPainLiberation(isPvp);
    }
}

void GameEgoSkill::GreatTreeBrand(bool isPvp) {
    // Counted before the flag test, because the running routine lives on these counts: each is one
    // chance to strike.
    _attackCount += 1;
    if (_player->CanEgoSkill) {
        return;
    }
    _player->CanEgoSkill = true;
    Announce();
    StartMain(GreatTreeBrandRoutine(isPvp));
}

Routine GameEgoSkill::GreatTreeBrandRoutine(bool isPvp) {
    constexpr float BRAND_LIFT = 0.58f;
    const float y = FighterPosition().y + BRAND_LIFT;
    // First the brand takes root: each attack decision may strike, until enough strikes landed.
    for (float strikes = 0; strikes < Level(3);) {
        // Decisions made during a strike pile up and are worked off one per pass.
        if (_attackCount > 0) {
            if (Random::Value() <= Level(0)) {
                co_await GreatTreeStrike(isPvp, Level(1), Level(2), y);
                strikes += 1;
            }
            _attackCount -= 1;
        }
        if (strikes < Level(3)) {
            co_await NextFrame();
        }
    }
    // Then it strikes by itself, once per period.
    for (float elapsed = 0;;) {
        co_await KvUtill::GetWaitForSeconds(BRAND_PERIOD_STEP);
        elapsed += BRAND_PERIOD_STEP;
        // Tested every 5 seconds, so a period of 12 strikes after 15. The strike's own duration
        // comes on top, and the loop has no end of its own: it runs until stopped.
        if (elapsed >= Level(4)) {
            elapsed = 0;
            co_await GreatTreeStrike(isPvp, Level(5), Level(6), y);
        }
    }
}

Task<> GameEgoSkill::GreatTreeStrike(bool isPvp, float count, float damage, float y) {
    // In PvP a strike takes about a second whatever its count: 4 gives hits 0.25 seconds apart.
    const float step = 1 / count;
    if (isPvp) {
        for (float i = 0; i < count; i += 1) {
            Hit(damage, HALF_STEP, isPvp);
            EffectAt({OpponentPosition().x, y, 0});
            co_await KvUtill::GetWaitForSeconds(step);
        }
        co_return;
    }
    std::vector<float> xs;
    // On the stage a single hit takes the count as its range. The x positions are copied because a
    // monster may be gone during the waits.
    for (const GameMonster* monster : Hit(damage, HALF_STEP, isPvp, 0, static_cast<int>(count))) {
        xs.push_back(monster->GetNode().Position().x);
    }
    for (const float x : xs) {
        EffectAt({x, y, 0});
        co_await KvUtill::GetWaitForSeconds(step);
    }
}

void GameEgoSkill::SoulPunishment(bool isPvp) {
    constexpr int ONE_TARGET = -1;
    constexpr bool OWN_HP = true;
    if (!CanEgoSkill && _player->CanEgoSkill) {
        return;
    }
    EffectOnEgo({0.5f, 0.45f, 0});
    Announce();
    const float damage = Level(3);
    // At 0.02 per stack and a cap of 0.1, three stacks give 0.06 and seven give 0.1.
    const auto stacked = [this](int stacks) {
        return std::min(Level(4) * static_cast<float>(stacks), Level(5));
    };
    if (isPvp) {
        Hit(damage, HALF_STEP, isPvp, stacked(_egoSkillStat), 0, 0, OWN_HP);
        _egoSkillStat = 0;
    } else {
        HitQueue& hits = GameManager::Instance().Hits();
        for (GameMonster* monster : Hit(damage, HALF_STEP, isPvp, 0, ONE_TARGET)) {
            // The stacks belong to each monster, so their share goes out as a second hit aimed at
            // it alone.
            const std::vector<GameMonster*> only = {monster};
            hits.AttackMonster(0, 0, stacked(monster->StackCount), 0, HALF_STEP, 0, 0, OWN_HP, &only);
            monster->StackCount = 0;
            monster->AddDemonPowerEffect(Type::SoulPunishment);
        }
    }
    StartCoolTime(Level(1));
    CanEgoSkill = true;
    _player->CanEgoSkill = true;
}

void GameEgoSkill::StackSoulPunishment(bool isPvp, const std::vector<GameMonster*>& gameMonsters) {
    // One draw serves the whole call, so either all listed monsters may gain a stack or none.
    if (Random::Value() > Level(0)) {
        return;
    }
    const auto capped = [this](int stacks) {
        return std::min(Level(4) * static_cast<float>(stacks), Level(5));
    };
    if (isPvp) {
        if (capped(_egoSkillStat) < Level(5)) {
            _egoSkillStat += 1;
        }
        return;
    }
    for (GameMonster* monster : gameMonsters) {
        // Growth stops once the cap is reached: at 0.02 per stack and a cap of 0.05, the third
        // stack is the last.
        if (Level(5) > capped(monster->StackCount)) {
            monster->StackCount += 1;
            monster->AddDemonPowerEffect(Type::SoulPunishment);
        }
    }
}

void GameEgoSkill::LycanSkill(bool isPvp) {
    if (IsPalySkill || !Armed(Level(0))) {
        return;
    }
    IsPalySkill = true;
    _player->CanEgoSkill = true;
    Announce();
    StartMain(LycanSkillRoutine(isPvp));
}

Routine GameEgoSkill::LycanSkillRoutine(bool isPvp) {
    const float count = Level(3);
    const float step = Level(2) / count;
    for (float i = 0; i < count; i += 1) {
        EffectAtTarget(isPvp, Hit(Level(1), isPvp ? 0 : HALF_STEP, isPvp), {0, 0.3f, 0});
        co_await KvUtill::GetWaitForSeconds(step);
    }
    LYCAN_ROAR = Level(5);
    LYCAN_ROAR_MAX_COUNT = static_cast<int>(Level(6));
    ShowEgoSkillIcon(_egoUpgradeCache->EgoId(), Localization::Dev(LYCAN_ROAR_NAME), SKILL_FX);
    // The roar runs in the sub slot, beside this routine, which still has to start the cool time.
    // That cooling thus runs during the roar.
    StartInto(_subEgoSkillRoutine, LycanRoarRoutine());
    StartCoolTime(Level(0));
    CanEgoSkill = true;
    IsPalySkill = false;
}

Routine GameEgoSkill::LycanRoarRoutine() {
    return CompanionRoutines::Timed(Level(4), HALF_STEP, HALF_STEP, nullptr, [this] { LYCAN_ROAR = 0; });
}

}  // namespace ember

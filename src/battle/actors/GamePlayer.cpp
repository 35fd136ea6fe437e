/*
 * Drives the demon in battle: its body, states, hit points and speed, and the companions that act
 * with it. Init dresses it and starts the state machine; from then on SetState is the way into a
 * state, and PlayAnimation brings body, beast demon and dolls into the matching pose. An animation
 * event starts the ordinary attack, while incoming damage passes through GetHurt to TakeHit.
 * Interface events registered in OnStart show dolls, effects and stuns until OnDestroy. The
 * PlayerFighter functions at the end let other code refresh equipment without holding the fighter.
 */
#include "battle/actors/GamePlayer.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "battle/GameManager.h"
#include "battle/actors/GameActor.h"
#include "battle/actors/GameDoll.h"
#include "battle/actors/GameMonster.h"
#include "battle/actors/PlayerStates.h"
#include "battle/damage/UserDamage.h"
#include "battle/flow/HitQueue.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/texts/LocalizationReader.h"
#include "engine/animation/Animator.h"
#include "engine/async/Time.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/scene/Bindings.h"
#include "player/UserInfoManager.h"
#include "player/models/ab_test/VantelZovuriManager.h"
#include "player/ports/CompanionModels.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/dolls/DollRules.h"
#include "player/rules/effects/PlayerEffectRules.h"
#include "player/rules/hot_time/HotTimeRules.h"
#include "player/rules/stats/BattlePower.h"
#include "player/rules/stats/TotalStatRules.h"
#include "tables/GameVariables.h"
#include "tables/StageKinds.h"
#include "tables/rows/StageRows.h"
#include "tables/types/BossDollType.h"
#include "tables/types/PromotionType.h"
#include "tables/types/StatType.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/Icons.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {

REGISTER_COMPONENT(GamePlayer);

namespace {

constexpr float ANIMATOR_FLOAT_EPSILON = 1e-6f;
constexpr double PERCENT = 100;
constexpr int DEFAULT_APPEARANCE = 1;
constexpr const char* LEVEL_UP_FX = "fx_treatment";
constexpr const char* HOT_TIME_FX = "fx_hottime_effect";
constexpr TextId HOT_TIME_TEXT{10194};
// Another player's hot time names its giver in Korean; other readers see this title instead.
constexpr TextId OTHER_GIVER_TEXT{7984};
constexpr int LEVEL_FUNNEL_EXPERIMENT = 8;
constexpr int64_t FIRST_FUNNEL_LEVEL = 100;
constexpr int64_t SECOND_FUNNEL_LEVEL = 200;
constexpr const char* FIRST_FUNNEL = "funnel_1";
constexpr const char* SECOND_FUNNEL = "funnel_2";

double BattleStat(StatType type) {
    return UserInfoManager::Instance().TotalStats().GetTotalBattleStat(type);
}

/// The ordeal dungeon's handicap of a slower attack, as a share to add: negative or 0.

}  // namespace

// Gives 0 unless a stage is on and its handicap is the one on attack speed.
float GamePlayer::OrdealAttackSpeedShare() {
    const GameManager* game = GameManager::Find();
    OrdealDungeonDebuffType debuff{};
    double value = 0;
    if (!game || game->CurStageId() <= 0 ||
        !CommonGame::GetOrdealDungeonDebuffValue(UserInfoManager::Instance(), game->CurStageId(), debuff,
                                                 value) ||
        debuff != OrdealDungeonDebuffType::DECREASE_ATTACK_SPEED) {
        return 0;
    }
    // A table value of 30 becomes -0.3, which BoostedAttackSpeed adds as a share of the speed.
    return static_cast<float>(value * -0.01);
}

GamePlayer::GamePlayer() = default;

GamePlayer::~GamePlayer() = default;

void GamePlayer::Bind(Bindings& b) {
    Component::Bind(b);
    // The dolls are optional in the scene, so every use of Doll or of an entry in BossDollList
    // tests it first.
    b.Optional("Doll", Doll);
    b.Optional("BossDollList", BossDollList);
}

// The body comes before the state machine, so that the first state already has an actor to work
// with.
void GamePlayer::Init(Vector3 position) {
    GetNode().SetLocalPosition(position);
    SetPlayerAppearance();
    EnsureStateMachine();
    CurHp = GetMaxHp();
    UserInfoManager::Instance().Dolls().InitPlayerDoll();
    if (Doll) {
        Doll->InitPosition();
    }
    for (const Ref<GameDoll>& bossDoll : BossDollList) {
        if (bossDoll) {
            bossDoll->InitPosition();
        }
    }
    SetSoul();
    SetWing();
    SetEgo();
    SetBeastDemon();
    // Has to follow SetSoul, which clears this flag.
    CanWeaknessAttack = true;
    CanSoulSkill = false;
    CanEgoSkill = false;
    CanWingSkill = false;
    CanBeastDemonSkill = false;
    EgoSkillCount = 0;
    LastSkillId = -1;
}

// Built once. A later Init keeps the machine and the state it is in.
void GamePlayer::EnsureStateMachine() {
    if (!hasStateMachine) {
        RegisterPlayerStates(stateMachine);
        stateMachine.Init(*this, PlayerState::IDLE);
        hasStateMachine = true;
    }
}

void GamePlayer::SetPlayerAppearance() {
    WearAppearance(static_cast<int>(UserInfoManager::Instance().Character().GetAppearanceType()));
}

// The old body is destroyed before the new one is loaded. If loading fails, Actor stays null,
// which the other methods allow for.
void GamePlayer::WearAppearance(int appearance) {
    if (Actor) {
        Actor->GetNode().Destroy();
        Actor = nullptr;
    }
    // Appearance 0 stands for none chosen and becomes player_1.
    if (appearance == 0) {
        appearance = DEFAULT_APPEARANCE;
    }
    std::string name = Format("{0}_{1}", "player", appearance);
    // Appearances that have no body of their own yet wear the first one.
    if (!ResourceManager::Exists(ResourceType::PREFAB_CHARACTER, name)) {
        name = Format("{0}_{1}", "player", DEFAULT_APPEARANCE);
    }
    Node* body = ResourceManager::Instance().GetGameObject(ResourceType::PREFAB_CHARACTER, name, &GetNode());
    if (!body) {
        return;
    }
    Actor = body->GetComponentInChildren<GameActor>(Inactive::INCLUDE);
    InitModel(BODY_SORTING_ORDER);
}

// Must run for each new body, since the sorting order and the event callback belong to the actor
// and go with it. The reference is tested in case an event arrives after the fighter is gone.
void GamePlayer::InitModel(int sortingOrder) {
    if (!Actor) {
        return;
    }
    Actor->Init(sortingOrder);
    Actor->SetAnimationEvent([player = Ref<GamePlayer>(this)](const std::string& name) {
        if (player) {
            player->OnAnimationEvent(name);
        }
    });
}

// Each registration passes this object as the owner, which lets OnDestroy remove them all in one
// call.
void GamePlayer::OnStart() {
    UIEventManager::Register(UIEventType::EVENT_USE_SKILL, this, &GamePlayer::OnUseSkill);
    UIEventManager::Register(UIEventType::EVENT_SUMMON_DOLL, this, &GamePlayer::OnSummonDollEvent);
    UIEventManager::Register(UIEventType::EVENT_SUMMON_OFF_DOLL, this, &GamePlayer::OnSummonOffDollEvent);
    UIEventManager::Register(UIEventType::EVENT_UPDATE_EXP, this, &GamePlayer::OnUpdateExpEvent);
    UIEventManager::Register(UIEventType::EVENT_UPDATE_PLAYER_EFFECT, this,
                             &GamePlayer::OnUpdatePlayerEffectEvent);
    UIEventManager::Register(UIEventType::UPDATE_HOTTIME_STATE, this, &GamePlayer::OnUpdateHottimeState);
}

// Hides the old soul first, then shows the equipped one or falls back to the look alone. It also
// clears CanWeaknessAttack, so a caller that wants the flag sets it afterwards, as Init does.
void GamePlayer::SetSoul() {
    CanWeaknessAttack = false;
    Soul.Hide();
    if (Soul.HasEquipped(*this)) {
        Soul.Show(*this);
    } else {
        SetSoulLook();
    }
}

// Follows the same order as SetSoul: hide, then show what is equipped, or else the look alone.
void GamePlayer::SetWing() {
    Wing.Hide();
    if (Wing.HasEquipped(*this)) {
        Wing.Show(*this);
    } else {
        SetWingLook();
    }
}

void GamePlayer::SetEgo() {
    Ego.Hide();
    if (Ego.HasEquipped(*this)) {
        Ego.Show(*this);
    } else {
        SetEgoLook();
    }
}

// Unlike the others it has no look to fall back on; with none equipped it stays hidden.
void GamePlayer::SetBeastDemon() {
    BeastDemon.Hide();
    if (BeastDemon.HasEquipped(*this)) {
        BeastDemon.Show(*this);
    }
}

void GamePlayer::SetSoulLook() {
    Soul.SetLook(*this);
}

void GamePlayer::SetWingLook() {
    Wing.SetLook(*this);
}

void GamePlayer::SetEgoLook() {
    Ego.SetLook(*this);
}

// The effect of a new level is shown for either side of a fight, which is why it comes before the
// test for the player's own levels.
void GamePlayer::OnUpdateExpEvent(const UpdateUserExpEventData& data) {
    if (data.UpdateLevel && ResourceManager::Exists(ResourceType::PREFAB_GLOBAL, LEVEL_UP_FX)) {
        ResourceManager::Instance().AddFx(ResourceType::PREFAB_GLOBAL, LEVEL_UP_FX, &GetNode());
    }
    // Only the player's own levels count for the funnel.
    if (IsPvpFighter() || data.PrevLevel >= data.Level) {
        return;
    }
    VantelZovuriManager* abTest = VantelZovuriManager::Find();
    // True when the level was reached in this update: going from 98 to 103 crosses 100, while
    // going from 100 to 101 does not, since 100 was reached before.
    const auto crossed = [&](int64_t level) { return data.PrevLevel < level && data.Level >= level; };
    if (!abTest) {
        return;
    }
    if (crossed(FIRST_FUNNEL_LEVEL)) {
        abTest->TreatmentExposureEvent(LEVEL_FUNNEL_EXPERIMENT, FIRST_FUNNEL);
    } else if (crossed(SECOND_FUNNEL_LEVEL)) {
        abTest->TreatmentExposureEvent(LEVEL_FUNNEL_EXPERIMENT, SECOND_FUNNEL);
    }
}

std::string GamePlayer::HotTimeGiverName() const {
    if (IsPvpFighter() && LocalizationReader::GetLanguage() != LocalizationLanguage::Korean) {
        return Localization::Dev(OTHER_GIVER_TEXT);
    }
    return FighterData().HotTime().GetHotTimeRankerName();
}

// The event also comes when the state is off, and then there is nothing to show.
void GamePlayer::OnUpdateHottimeState() {
    if (!FighterData().HotTime().IsHottimeState()) {
        return;
    }
    for (const char* fx : {HOT_TIME_FX, LEVEL_UP_FX}) {
        // The effect's existence is tested before loading because the returned node is used at
        // once.
        if (ResourceManager::Exists(ResourceType::PREFAB_GLOBAL, fx)) {
            ResourceManager::Instance()
                .AddFx(ResourceType::PREFAB_GLOBAL, fx, &GetNode())
                ->SetLocalPosition({});
        }
    }
    const std::string giver =
        CommonUI::AddColorToString(GameVariables::HexColorString_BrightGreen, HotTimeGiverName());
    const auto look = static_cast<PromotionType>(FighterData().HotTime().GetHotTimeRankerAppearance());
    UINoticeManager::ShowImageNotice(ResourceType::ATLAS_PUBLIC, CommonUI::GetPromotionIcon(look),
                                     Localization::Dev(HOT_TIME_TEXT, giver));
}

// Types count from 1 and the list from 0, so type 1 is the first entry. Type 0, a type beyond the
// list and an empty entry all give null.
GameDoll* GamePlayer::BossDollOf(BossDollType type) const {
    const int index = static_cast<int>(type) - 1;
    if (index < 0 || index >= static_cast<int>(BossDollList.size())) {
        return nullptr;
    }
    return BossDollList[static_cast<size_t>(index)].Get();
}

// A doll id takes precedence: when it is set, the boss doll type is not looked at, even if there
// is no Doll to show.
void GamePlayer::OnSummonDollEvent(const SummonDollEventData& data) {
    if (data.DollId != 0) {
        if (Doll) {
            Doll->Show(data.DollId);
            // A doll that appears in mid-fight takes up the fighter's present pose instead of
            // waiting for the next change of state.
            Doll->PlayAnimation(CurState);
        }
        return;
    }
    if (GameDoll* bossDoll = BossDollOf(data.CurBossDollType)) {
        bossDoll->ShowBossDoll(static_cast<int>(data.CurBossDollType));
        bossDoll->PlayAnimation(CurState);
    }
}

// Here the boss doll type is looked at first. The ordinary doll is hidden only when both the type
// and the id are 0.
void GamePlayer::OnSummonOffDollEvent(const SummonOffDollEventData& data) {
    if (data.CurBossDollType != BossDollType{}) {
        if (GameDoll* bossDoll = BossDollOf(data.CurBossDollType)) {
            bossDoll->Hide();
        }
    } else if (data.DollId == 0 && Doll) {
        Doll->Hide();
    }
}

void GamePlayer::OnDestroy() {
    UIEventManager::UnregisterAll(this);
}

// The list may hold more than one stun. The first sets CurState to STUN, and IsStunnedBy then
// turns down the rest.
void GamePlayer::OnUpdatePlayerEffectEvent(const UpdatePlayerEffectEventData& data) {
    for (const EffectData& effect : data.EffectList) {
        if (IsStunnedBy(effect)) {
            SetState(PlayerState::STUN);
        }
    }
}

bool GamePlayer::IsStunnedBy(const EffectData& effect) const {
    // A stun outlives the fighter that it held, and every later change of the effects lists it again.
    return effect.EffectType == EffectType::STUN && CurState != PlayerState::STUN && !IsDead();
}

// The state machine runs even without a game or a stage; only the stage damage needs them.
void GamePlayer::Update() {
    stateMachine.Update();
    const GameManager* game = GameManager::Find();
    if (!game || game->CurStageId() <= 0) {
        return;
    }
    // The battle field and the event dungeon have their monsters drain by wave instead.
    const std::optional<CommonGame::StageRows> rows = CommonGame::FindStageRows(game->CurStageId());
    if (rows && rows->ContentsType() != ThemeContentsType::BattleField &&
        rows->ContentsType() != ThemeContentsType::EVENT_DUNGEON) {
        UpdateStageDamage(DEFAULT_STAGE_DAMAGE, rows->stage.MonsterLv, 0);
    }
}

void GamePlayer::FixedUpdate() {
    stateMachine.FixedUpdate();
}

// CurState is written before the machine changes, so code that runs on entering the state already
// reads the new value.
void GamePlayer::SetState(PlayerState state) {
    CurState = state;
    stateMachine.ChangeState(state);
    if (state == PlayerState::DIE && Actor) {
        Actor->Die(false, 0);
    }
}

void GamePlayer::PlayAnimation(PlayerState state) {
    const std::string name = GetAnimationName(state);
    // An empty name leaves the body in its present animation, while the companions are still told
    // of the state.
    if (!name.empty() && Actor) {
        Actor->ModelAnimator->Play(name);
    }
    // The other side's beast demon keeps its model's first pose.
    if (!IsPvpFighter()) {
        BeastDemon.PlayAnimation(static_cast<int>(state));
    }
    if (Doll) {
        Doll->PlayAnimation(state);
    }
    for (const Ref<GameDoll>& bossDoll : BossDollList) {
        if (bossDoll) {
            bossDoll->PlayAnimation(state);
        }
    }
}

// Several states share a clip: READY and WALK use the moving one, and DASH the third attack.
// States without a case, such as IDLE and STUN, play "idle". IsCurrentAnimationEnded asks for the
// same names, so a clip changed here changes there too.
std::string GamePlayer::GetAnimationName(PlayerState state) const {
    switch (state) {
        case PlayerState::MOVE:
        case PlayerState::READY:
        case PlayerState::WALK:
            return "move";
        case PlayerState::ATTACK1:
            return "attack_1";
        case PlayerState::ATTACK2:
            return "attack_2";
        case PlayerState::ATTACK3:
        case PlayerState::DASH:
            return "attack_3";
        case PlayerState::SKILL:
            return SkillAnimationName(UseAttackSkill);
        case PlayerState::KNOCKBACK:
            return "player_hurt_1";
        case PlayerState::DIE:
            return "die";
        default:
            return "idle";
    }
}

// Without a body this stays false, so a state must not count on it alone to end.
bool GamePlayer::IsCurrentAnimationEnded() const {
    return Actor && Actor->ModelAnimator->HasEnded(GetAnimationName(CurState));
}

// Skips writes that would change nothing beyond rounding, unless the caller insists with always.
void GamePlayer::SetAnimatorFloat(const char* parameter, float value, bool always) {
    if (!Actor) {
        return;
    }
    Animator& animator = *Actor->ModelAnimator;
    if (always || std::abs(animator.GetFloat(parameter) - value) > ANIMATOR_FLOAT_EPSILON) {
        animator.SetFloat(parameter, value);
    }
}

// Scaled by the frame time, so the distance covered does not depend on the frame rate. A negative
// factor walks backwards.
void GamePlayer::Walk(float speedFactor) {
    const Vector3 step{DEFAULT_MOVE_SPEED * speedFactor * Time::DeltaTime(), 0, 0};
    GetNode().SetLocalPosition(GetNode().LocalPosition() + step);
}

// The first monster in the list that is active, alive and not already due to die decides the
// answer; those after it are not measured.
bool GamePlayer::FindAliveMonster() const {
    for (GameMonster* monster : GameManager::Instance().MonsterList()) {
        if (monster && monster->ActiveInHierarchy() && !monster->IsDead() && !monster->WillDie()) {
            return HitQueue::IsInAttackRange(GetNode().Position().x, monster->GetNode().Position().x, Width(),
                                             monster->Width(), 1);
        }
    }
    return false;
}

void GamePlayer::OnAnimationEvent(const std::string& eventName) {
    if (eventName == "attack_1") {
        AttackMonster();
    }
}

// The order matters: two soul skills act before the blow is dealt and two after it, and the ego
// skill comes last because it needs the monsters that the blow reached. While an attack skill is
// in use, the ordinary blow is left out.
void GamePlayer::AttackMonster() {
    if (UseAttackSkill != 0) {
        return;
    }
    using enum vantel::SoulSkillType;
    Soul.UseSoulSkill(*this, FireFury, false);
    Soul.UseSoulSkill(*this, BloodPower, false);
    const std::vector<GameMonster*> reached = GameManager::Instance().Hits().AttackMonster(0);
    Soul.UseSoulSkill(*this, WindFury, false);
    Soul.UseSoulSkill(*this, MortalFury, false);
    Ego.TriggerEgoSkill(SoulPunishment, false, reached);
}

bool GamePlayer::IsDead() const {
    return CurHp <= 0;
}

double GamePlayer::GetMaxHp() const {
    return MaxHpOf(BattleStat, false);
}

// The stats come through a function, so the same formula serves any source of them. Luck is raised
// by its own percentage, converted, and its share of hit points joins the flat ones before the
// percentages apply. With 900 flat, 100 from luck, MOD_HP 50, MOD_ORB_HP 20 and the rest 0, the
// result is 1000, then 1500, then 1800.
double GamePlayer::MaxHpOf(const std::function<double(StatType)>& stat, bool isPvp) {
    // Turns a percentage into a factor: 20 gives 1.2, and a missing bonus of 0 gives 1, which
    // changes nothing.
    const auto raisedBy = [&stat](StatType percent) { return 1 + stat(percent) / PERCENT; };
    const double luck = stat(StatType::ADD_LUK) * raisedBy(StatType::MOD_LUK);
    const RawStats fromLuck = GetRawStatFromOriginal({StatType::ADD_LUK, luck});
    // The conversion returns a pair in which the hit points may stand in either place.
    const double hpFromLuck =
        fromLuck.first.Type == StatType::ADD_HP ? fromLuck.first.Value : fromLuck.second.Value;
    const double base = stat(StatType::ADD_HP) + hpFromLuck;
    const double pvpShare = isPvp ? raisedBy(StatType::MOD_PVP_HP) : 1;
    return (base + base * stat(StatType::MOD_HP) / PERCENT) * pvpShare * raisedBy(StatType::MOD_ORB_HP) *
           raisedBy(StatType::MOD_SET_HP) * raisedBy(StatType::MOD_APPEARANCE_HP) *
           raisedBy(StatType::MOD_TOWN_HP) * raisedBy(StatType::MOD_BEASTDEMON_HP);
}

// An ATK_SPEED of 150 gives 1.5, and a FINAL_ATK_SPEED of 20 raises that to 1.8. The lower limit
// is applied last, so no handicap can push the result below MIN_ATTACK_SPEED.
float GamePlayer::GetAttackSpeed() const {
    const auto base = static_cast<float>(BattleStat(StatType::ATK_SPEED) / PERCENT);
    const float withFinal = base + static_cast<float>(BattleStat(StatType::FINAL_ATK_SPEED)) * base / 100;
    const bool isBerserk = UserInfoManager::Instance().Effects().HasPlayerEffect(EffectType::BERSERK);
    return std::max(BoostedAttackSpeed(withFinal, isBerserk) * CompanionSpeedShare(), MIN_ATTACK_SPEED);
}

// The beast demon's flat bonus goes in first, so the ordeal's share cuts it too: 1.8 plus 0.2 is
// 2, and a share of -0.3 leaves 1.4. Berserk then multiplies what is left.
float GamePlayer::BoostedAttackSpeed(float speed, bool isBerserk) const {
    speed += BeastDemon.ATK_SPEED;
    speed += speed * OrdealAttackSpeedShare();
    if (isBerserk) {
        speed *= BERSERK_ATTACK_SPEED + static_cast<float>(Wing.BloodTimeBerserkerPower);
    }
    return speed;
}

// The shares are added together, not multiplied: 0.1, 0.2 and 0 give 1.3.
float GamePlayer::CompanionSpeedShare() const {
    return 1 + Soul.ATK_SPEED + Wing.AttackSpeed + BeastDemon.TOTAL_ATK_SPEED;
}

// The soul skill is triggered before the immunity is tested, so an immunity that it switches on
// already covers this blow. An immune fighter skips all of TakeHit, including its skills.
void GamePlayer::GetHurt(double damage) {
    Soul.TriggerSoulSkill(*this, damage);
    if (Soul.IsDamageImmunityActive) {
        return;
    }
    TakeHit(damage);
}

// Two soul skills run before the loss and the last two calls after it, so those see the reduced
// CurHp. No state is set here; a fighter at 0 is reported through IsDead.
void GamePlayer::TakeHit(double damage) {
    Soul.UseSoulSkill(*this, vantel::SoulSkillType::WaterFury, false);
    Soul.UseSoulSkill(*this, vantel::SoulSkillType::EarthFury, false);
    CurHp = std::max(CurHp - damage, 0.0);
    if (Actor) {
        Actor->GetHurt(false);
    }
    Soul.BerserkerPower(*this);
    Wing.RealEncroachingAbyss(*this);
}

// The name is qualified because inside the class PlayerState means the fighter's own enumeration.
ember::PlayerState& GamePlayer::FighterData() const {
    return UserInfoManager::Instance();
}

// Healing stops at the maximum: 900 plus 300 with a maximum of 1000 gives 1000. A negative amount
// stops at 0. The return value is a constant 1, not the amount healed.
double GamePlayer::AddHp(double heal) {
    CurHp = std::max(std::min(CurHp + heal, GetMaxHp()), 0.0);
    return 1;
}

// Returns whether the knockback began. Being dead, dashing or stunned prevents it even when it is
// forced.
bool GamePlayer::StartKnockBack(float power, bool forced) {
    if (CurHp <= 0 || CurState == PlayerState::DASH || CurState == PlayerState::STUN) {
        return false;
    }
    // HOLD_GRAB is a chance in percent to stand firm: at 100 every unforced knockback fails.
    if (!forced && BattleStat(StatType::HOLD_GRAB) >= Random::Range(0.0f, 100.0f)) {
        return false;
    }
    // Set before the state changes, so that the knockback state finds its power on entry.
    KnockbackPower = power;
    SetState(PlayerState::KNOCKBACK);
    return true;
}

void GamePlayer::Flash(float from, float to, float seconds) {
    if (Actor) {
        Actor->StartBrightness(from, to, seconds);
    }
}

// A height relative to the fighter's own node, not a position in the world; 0 without a body or a
// top marker.
float GamePlayer::Top() const {
    return Actor && Actor->Top ? Actor->Top->Position().y - GetNode().Position().y : 0;
}

// Without a body the width is 0, and the range test in FindAliveMonster then counts only the
// monster's.
float GamePlayer::Width() const {
    return Actor ? Actor->ColliderWidth() : 0;
}

Vector3 GamePlayer::GetCenterPos() const {
    return GetNode().Position() + Vector3{0, CENTER_HEIGHT, 0};
}

}  // namespace ember

namespace ember::PlayerFighter {
namespace {

/// The demon of the fight, when a fight is on.
GamePlayer* Fighter() {
    // Looked up anew at each call instead of being kept, since the fighter may change or go
    // between fights.
    GameManager* game = GameManager::Find();
    return game && game->Player ? game->Player.Get() : nullptr;
}

}  // namespace

// Like the three functions below, it does nothing when no fight is on, so equipment can be changed
// anywhere; Init dresses the next fighter.
void SetSoul() {
    if (GamePlayer* player = Fighter()) {
        player->SetSoul();
    }
}

void SetWing() {
    if (GamePlayer* player = Fighter()) {
        player->SetWing();
    }
}

void SetEgo() {
    if (GamePlayer* player = Fighter()) {
        player->SetEgo();
    }
}

void SetBeastDemon() {
    if (GamePlayer* player = Fighter()) {
        player->SetBeastDemon();
    }
}

}  // namespace ember::PlayerFighter

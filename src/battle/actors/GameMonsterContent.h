#pragma once

#include <optional>
#include <vector>

#include "battle/actors/GameMonster.h"

namespace ember {

class GamePlayer;

/// The boss of a content: of the raids, the battle field and the event dungeons. It does more than a
/// monster of a stage. It makes an entrance: it waits above its place for the demon, drops onto the
/// ground, knocks the demon back and turns the HUD to its gauges before the fight begins. Damaging hits
/// make it groggy: at a threshold that rises with each groggy it is stunned for five seconds while the
/// camera closes in and the groggy gauge drains. It keeps the damage taken in the fight as its score, and
/// counts the hits on it while it is groggy as a combo. The raid bosses and the event bosses build their
/// attacks from the zooms, summons, slow-downs and walks that it offers.
///
/// A boss of its own changes the entrance (`AppearStartRoutine`, built from `StartEntrance`, `Land` and
/// `FinishEntrance`), the threshold, or the staging of its groggy (`Groggy`). Only the raid bosses
/// (`GameMonsterBossRaid1` and those derived from it) are given groggy progress by the fight.
class GameMonsterContent : public GameMonster {
public:
    /// The six elemental skills, dark, fire, ice, light, lightning and wind.
    static constexpr int64_t SpecialAttackSkillId1 = 16701;
    static constexpr int64_t SpecialAttackSkillId2 = 16702;
    static constexpr int64_t SpecialAttackSkillId3 = 16703;
    static constexpr int64_t SpecialAttackSkillId4 = 16704;
    static constexpr int64_t SpecialAttackSkillId5 = 16705;
    static constexpr int64_t SpecialAttackSkillId6 = 16706;

    /// The margin of the camera around the boss after its landing.
    static constexpr float CameraOrthRatio = 1.1f;
    static constexpr float GROGGY_SECONDS = 5;
    static constexpr int64_t STUN_EFFECT_ID = 1080;

    void Init(int64_t monsterId, int monsterLevel, bool isBoss, int64_t stageId, int sortingOrder) override;
    void GetHurt(double damage) override;
    virtual Routine AppearStartRoutine();
    virtual int GetMaxGroggyReachingCount() const;
    void AddGroggyReachingCount(int count) override;
    virtual Routine GroggyRoutine();
    /// Moves the top marker and zooms the camera together.
    virtual Routine ChangeTopPosRoutine(Vector3 startPos, Vector3 endPos, float startOrthSize,
                                        float targetOrthSize, float time);
    /// Frames the boss and the demon.
    virtual void ResetCameraOrthSize();

    bool IsAppearing() const { return appearStartRoutine.IsRunning(); }
    const std::vector<Ref<Node>>& FxObjList() const { return fxObjList; }
    /// The level that the groggy level gives the widening boss; its hit points stay.
    void SetMonsterLevelByGroggyLevel();

    int GroggyLevel = 1;
    int GroggyReachingCount = 0;
    /// All damage taken while the fight runs: the raid's score.
    double AccDamage = 0;

protected:
    /// How a groggy is staged: the top marker sinks, the camera pans and zooms, and the game slows down.
    struct GroggyStaging {
        float topDrop = 0.8f;
        Vector3 cameraOffsetEnd{0.4f, 0, 0};
        float cameraMoveSeconds = 0.5f;
        float topSeconds = 0.5f;
        float shakePower = 0.06f;
        float shakeSeconds = 0.15f;
        /// Real seconds at the slow start.
        float slowSeconds = 1;
        /// The zoom of the top routine, as a share of the size at the start; the default size without it.
        std::optional<float> zoomShare;
    };

    /// How the landing of an entrance goes; the rest of it is the same for every boss.
    struct Landing {
        bool entersAppearEnd = true;
        float knockBack = 1.5f;
        bool slowsDown = true;
        /// The boss gauge names the wave beside the boss.
        bool namesWave = false;
    };

    /// A summon of minions in a row between the boss and the demon, after a slowed zoom.
    struct Summon {
        float firstWait = 0;
        float slowSeconds = 1;
        float knockBack = 4;
        int64_t minionId = 0;
        int count = 10;
    };

    /// An entrance from the right: the boss starts as far beyond its place as the demon is before it,
    /// times `distanceShare`, and walks in. Within `slowZone` of its place it turns to its landing pose,
    /// unless it `landsInZone`, where the walk ends at once.
    struct WalkIn {
        float distanceShare = 1;
        float speedShare = 1;
        float slowZone = 0;
        bool landsInZone = false;
        std::optional<float> animationSpeed;
    };

    /// An attack's zoom to a share of the camera's size, which leaves the top marker where it is. Should the
    /// attack stop before it zooms back, as a groggy or a fall stops it, the camera gets its size back at
    /// once, so that the view the groggy starts from and returns to is the fight's own.
    class Zoom {
    public:
        Zoom(GameMonsterContent& owner, float share, float seconds);
        Zoom(const Zoom&) = delete;
        Zoom& operator=(const Zoom&) = delete;
        ~Zoom();

        void Back(float seconds);

    private:
        GameMonsterContent& boss;
        Vector3 top;
        float startSize = 0;
        float endSize = 0;
        RoutineSlot zoomingIn;
        bool isBack = false;
    };

    /// A skill taken in turn: its place in the boss's skill row, and the row's length.
    struct SkillTurn {
        size_t index = 0;
        size_t count = 0;
    };

    /// Death and every groggy state stop a raid boss's attack routines.
    static bool EndsAttackRoutines(MonsterState state);

    /// The special attack of several raid bosses: a short zoom in slow motion while the attack plays.
    Routine SpecialAttackRoutine();
    Routine SummonAttackRoutine(Summon summon);
    void SummonMinions(int64_t minionId, int count);
    Routine WalkInRoutine(WalkIn walk);
    void SetAnimationSpeed(float speed);
    /// The growth of the boss's blows with the fight's time: `perSecond` points a second over 100.
    static double DamageGrowth(double perSecond);
    /// Sets `UseSkillId` to the next of the boss's skills in turn and counts the turn; nothing for a boss
    /// without skills.
    std::optional<SkillTurn> TakeSkillInTurn(int& attackCount);

    /// Readies the boss for its entrance, between the reset of the protocol and the start of the entrance.
    virtual void PrepareEntrance();
    virtual GroggyStaging Groggy() const { return {}; }
    /// Each frame of a groggy after its slow start, with the groggy time it began with.
    virtual void OnGroggyFrame(float /*maxGroggyTime*/) {}
    /// When the camera is back after a groggy.
    virtual void OnGroggyEnd() {}

    /// The score and the combo of one hit, while the fight runs.
    void CountScore(double damage);
    /// The HUD forgets the last fight's gauge and the status bar goes.
    void StartEntrance();
    /// The game waits for the entrance, under the raid's music.
    void EnterWaiting();
    void Land(const Landing& landing);
    /// The boss gauge at the landing, which names the boss alone.
    virtual void InitBossGauge();
    /// The demon rests, the score shows, and the fight begins.
    Routine FinishEntrance();
    void SetBossHp(double hp);
    /// The game speed after a slow-down.
    static void RestoreGameSpeed();
    static void SetTimeScale(float scale);
    /// The camera's size as last asked for.
    static float CameraSize();
    GamePlayer& Fighter() const;
    Vector3 TopPosition() const;
    void StepLeft(float speed);

    // The attacks of single bosses that a raid boss and an event boss share.
    /// The demon is knocked back and stunned, then a slowed zoom.
    Routine StunAttackRoutine();
    /// The boss lifts off out of sight and strikes from the air.
    Routine HideAndAttackRoutine();
    /// One of six elements bursts on the boss.
    Routine SkillAttackRoutine();
    static int64_t DrawElementSkill();
    /// The effects and music cue of the elemental boss's entrance, beside the entrance itself.
    Routine SubAppearRoutine();
    void ClearFxList();
    Node* PlaceFx(const char* name);
    void OnDisable() override;

    // The entrances of single bosses that a raid boss and an event boss share.
    /// Frozen in its entrance pose until the demon comes close, then it wakes at double speed.
    Routine FrozenEntrance();
    /// Under the elemental effects, it waits for the demon and lands without a slow-down.
    Routine ElementalEntrance();
    /// The demon is set close and walks up to it.
    Routine MeetingEntrance();
    /// It walks in from the right, as far beyond its place as the demon is before it.
    Routine WalkInEntrance();
    /// The attack counter and the two routines of a boss's attack pattern.
    struct AttackSlots {
        int& count;
        RoutineSlot& summon;
        RoutineSlot& special;
    };

    // The attack patterns of single bosses that a raid boss and an event boss share.
    /// Plain, summon, plain, third skill, stun, and again.
    void StartCycleOfFive(AttackSlots slots, const Summon& summon);
    /// A summon every seventh attack, else one of the six elements.
    void StartElementalAttack(AttackSlots slots, const Summon& summon);
    /// The skills in turn, only as many as the groggy level: the second summons, the later ones zoom.
    void StartWideningAttack(AttackSlots slots, const Summon& summon);
    /// The skills in turn: the second summons, the fourth lifts off, the others zoom.
    void StartHidingAttack(AttackSlots slots, const Summon& summon);
    /// After a groggy the widening boss rises in level, and a notice says so while it lives.
    void RiseByGroggyLevel();

    // The groggies of single bosses that a raid boss and an event boss share.
    /// The top marker stays, and the camera closes in a little.
    static GroggyStaging CloseUpGroggy() {
        return {.topDrop = 0, .cameraOffsetEnd = {0.1f, 0, 0}, .zoomShare = 0.9f};
    }
    /// The top marker stays, and the camera barely moves.
    static GroggyStaging StillGroggy() { return {.topDrop = 0, .cameraOffsetEnd = {0.05f, 0, 0}}; }
    /// A longer slow start, the top sinking a little.
    static GroggyStaging DeepGroggy() {
        return {.topDrop = 0.3f, .cameraOffsetEnd = {0.15f, 0, 0}, .slowSeconds = 1.1f};
    }
    /// Once a groggy, a while after its slow start, the demon is knocked back.
    void KnockBackOnceInGroggy(float maxGroggyTime, bool& hasKnockedBack);

    /// It falls onto its place once the demon is close.
    Routine FallingEntrance(Landing landing);
    /// The score of the fight reads 0 as it begins.
    virtual void ResetScoreText();

    Vector3 targetStartPos;
    RoutineSlot appearStartRoutine;
    RoutineSlot groggyRoutine;
    std::vector<Ref<Node>> fxObjList;
};

}  // namespace ember

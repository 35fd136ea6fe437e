/*
 * Answers whether a content is open to the player, and shows the reason if it is not and notices
 * are wanted. `IsOpen` first asks the lock of the later contents, then looks for the type in the
 * tables of opening rows, stages, difficulties and plain gates, and at last in the switch of
 * `MeetsConditionsOf`. The small tests end in `Require` or `RequireForStage`, the two places that
 * show a text notice. As the tests are mostly joined with `&&`, their order decides which notice
 * the player sees. A check changes nothing in the player's state here; it only reads state,
 * services and shared tables.
 */
#include "player/rules/contents/OpeningCheck.h"

#include "core/options/OptionManager.h"
#include "player/PlayerState.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/contents/ContentServices.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/stages/StageRules.h"
#include "player/services/PassBuffServices.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/AlchemyRows.h"
#include "tables/shared/ArenaRows.h"
#include "tables/shared/BattleFieldRows.h"
#include "tables/shared/BeastDemonRows.h"
#include "tables/shared/CarriageRows.h"
#include "tables/shared/CommerceRows.h"
#include "tables/shared/CommunityRows.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/CovenantRows.h"
#include "tables/shared/DemonTownRows.h"
#include "tables/shared/DungeonRows.h"
#include "tables/shared/EgoRows.h"
#include "tables/shared/EventRows.h"
#include "tables/shared/FishingEventRows.h"
#include "tables/shared/GameStatusRows.h"
#include "tables/shared/HiddenTempleRows.h"
#include "tables/shared/HotTimeRows.h"
#include "tables/shared/OrbRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/ShockTroopRows.h"
#include "tables/shared/SoulRows.h"
#include "tables/shared/WingRows.h"
#include "tables/shared/WorldBattleFieldRows.h"

namespace ember {
namespace {

using enum ContentsLockType;
using Opening = ContentsOpenType;

// The values passed with a notice must fit its text: the two stage texts get a stage name, the
// level text a level and the two server age texts a day. The training and season texts get none.
constexpr TextId CLEAR_STAGE_TEXT{10037};
constexpr TextId REACH_STAGE_TEXT{10417};
constexpr TextId REACH_LEVEL_TEXT{11809};
constexpr TextId SERVER_TOO_YOUNG_TEXT{12355};
constexpr TextId FINISH_TRAINING_TEXT{21403};
constexpr TextId NO_INVADE_SEASON_TEXT{21757};
constexpr TextId SERVER_TOO_YOUNG_THIS_WEEK_TEXT{22063};

/// The stage to clear for each difficulty from 1. Stage 0 always counts as cleared.
constexpr int64_t StageActivateStageIdByDifficulty[] = {
    0,        10080151, 10180151, 10280151, 10380301, 10480301, 10560451, 10640451, 10720451,
    10800451, 10880151, 10960151, 11040151, 11120301, 11200301, 11280451, 11360451, 11440451,
    11520451, 11600151, 11680151, 11760151, 11840301, 11920301, 12000451, 12080451, 12160451,
    12240451, 12320151, 12400151, 12480151, 12560301, 12640301, 12720451, 12800451, 12880451};

/// The days that the world invasion adds to the server age it asks for, by weekday from Sunday.
constexpr int INVADE_AGE_SHIFTS[] = {2, 0, -1, -2, -3, -4, 1};

/// The contents that open with a row of the server's opening table, and have no other condition.
constexpr std::pair<ContentsLockType, Opening> OPENED_BY_ROW[] = {
    {MYSTERIC_POWER_PANEL, Opening::MYSTERIC_POWER},
    {DARK_POEWR_PANEL, Opening::DARK_POEWR},
    {TRAIT_PANEL, Opening::TRAIT},
    {RAID_BTN, Opening::BOSS_RAID},
    {SKILL_STONE_PANEL, Opening::SKILL_STONE},
    {RELIC_PANEL, Opening::RELIC},
    {BLACK_MARKET_PANEL, Opening::BLACK_MARKET},
    {AIDE_BTN, Opening::AIDE},
    {PHANTOM_BTN, Opening::PHANTOM},
    {ORDEAL_DUNGEON_BTN, Opening::ORDEAL_DUNGEON},
    {MONSTER_RLATIONSHIP, Opening::MONSTER_RELATIONSHIP},
    {SPECIAL_EQUIPMENT_PANEL, Opening::SPECIAL_EQUIPMENT},
    {SOLDIER, Opening::SOLDIER},
    {FOOD, Opening::FOOD},
};

// The player's last adventure stage is compared with these by `>=`, so SHOWCASE_PANEL is open at
// 10020010 and at every higher id. An entry here needs no row in the opening table.
constexpr std::pair<ContentsLockType, int64_t> OPENED_AT_STAGE[] = {
    {SHOWCASE_PANEL, OpeningStage::SHOWCASE},   {RAID_BTN_2, OpeningStage::RAID_2},
    {RAID_BTN_3, OpeningStage::RAID_3},         {OLD_DUNGEON, OpeningStage::OLD_DUNGEON},
    {RAID_BTN_4, OpeningStage::RAID_4},         {RAID_BTN_5, OpeningStage::RAID_5},
    {AWAKE_CHARACTER, OpeningStage::AWAKENING}, {RAID_BTN_6, OpeningStage::AWAKENING},
    {SPECIAL_RELIC, OpeningStage::AWAKENING},
};

/// The buttons of later difficulties are always open.
constexpr std::pair<ContentsLockType, int> OPENED_WITH_DIFFICULTY[] = {
    {DIFFICULT_HELL_BTN, 4}, {DIFFICULT_RUIN_BTN, 5}, {DIFFICULT_6_BTN, 6},   {DIFFICULT_7_BTN, 7},
    {DIFFICULT_8_BTN, 8},    {DIFFICULT_9_BTN, 9},    {DIFFICULT_10_BTN, 10}, {DIFFICULT_11_BTN, 11},
    {DIFFICULT_12_BTN, 12},  {DIFFICULT_13_BTN, 13},  {DIFFICULT_14_BTN, 14}, {DIFFICULT_15_BTN, 15},
    {DIFFICULT_16_BTN, 16},  {DIFFICULT_17_BTN, 17},  {DIFFICULT_18_BTN, 18},
};

// Returns a pointer into the static table, so it stays valid, and null means that the type is not
// listed. If a type were listed twice, the first entry would win.
template <class Value, size_t COUNT>
const Value* Lookup(const std::pair<ContentsLockType, Value> (&entries)[COUNT], ContentsLockType type) {
    const auto* found = std::ranges::find(entries, type, &std::pair<ContentsLockType, Value>::first);
    return found == std::end(entries) ? nullptr : &found->second;
}

/// Every content from the guild on looks at its lock first, and so do three of the earlier ones.
bool AsksItsLock(ContentsLockType type) {
    // The buttons 19 to 36 have no entry in the table, so they are caught by their range. Without
    // this they would fall into the range below and ask for a lock.
    const bool isDifficulty =
        Lookup(OPENED_WITH_DIFFICULTY, type) || (type >= DIFFICULT_19_BTN && type <= DIFFICULT_36_BTN);
    // This depends on the order of the enumerators: a type added between GUILD and FINAL_TOWER
    // asks its lock without being named here, while one added after FINAL_TOWER does not.
    const bool isLaterContent = type >= GUILD && type <= FINAL_TOWER && !isDifficulty;
    return isLaterContent || type == SPECIAL_EQUIPMENT_PANEL || type == SOLDIER || type == FOOD;
}

/// For the contents that ask for nothing but a server age and a level.
const vantel::ContentGate* PlainGateOf(ContentsLockType type) {
    // Each constant block is handed out as its `ContentGate` part, owned by the shared data and
    // read at once by `IsOpen`. A content with any further condition belongs in
    // `MeetsConditionsOf`, because a gate found here settles the answer.
    switch (type) {
        case COVENANTO_OF_BLOOD:
            return &*SharedData().covenantofBloodConstData;
        case BATTLEFIELD:
            return &*SharedData().battleFieldConstData;
        case SHOCKTROOP:
            return &*SharedData().shockTroopsConstData;
        case ARENA:
            return &*SharedData().arenaConstData;
        case ORB:
            return &*SharedData().orbConstData;
        case WORLD_BATTLEFIELD:
            return &*SharedData().worldBattleFieldConstData;
        case ALCHEMY:
            return &*SharedData().alchemyConstData;
        case DEMONTOWN_INVADE:
            return &*SharedData().demonTownInvadeConstData;
        default:
            return nullptr;
    }
}

// Null when the table has no such row. The callers then treat the content as closed, and that case
// has no notice of its own.
const vantel::ContentsOpenInfo* OpeningRowOf(Opening type) {
    return SharedData().contentsOpenInfo.Find(&vantel::ContentsOpenInfo::id, static_cast<int>(type));
}

/// The first adventure stage after this one that is no boss stage, or 0.
int64_t NextReachableStageId(int64_t stageId) {
    // The search stops at the first match in the table's own order, so the result is the nearest
    // stage only while the rows come with rising ids.
    for (const StageInfoData& stage : TableManager::StageInfoTable().Values()) {
        if (stage.Id <= stageId || stage.IsBossStage) {
            continue;
        }

        // A stage whose theme has no row is passed over like one of another kind of theme.
        const ThemeInfoData* theme = TableManager::ThemeInfoTable().GetValue(stage.ThemeId);
        if (theme && theme->ThemeContentsType == ThemeContentsType::ADVENTURE) {
            return stage.Id;
        }
    }
    return 0;
}

}  // namespace

template <class... Values>
bool OpeningCheck::Require(bool isMet, TextId notice, const Values&... values) const {
    // The condition is already worked out when this is called, so only the notice depends on
    // `showNotice`, never the result. In a chain of `&&`, a false result here keeps the later
    // tests, and their notices, from running.
    if (!isMet && showNotice) {
        state.Services().ShowNotice(notice, values...);
    }
    return isMet;
}

bool OpeningCheck::RequireForStage(bool isMet, TextId notice, int64_t stageId) const {
    if (!isMet && showNotice) {
        // The notice needs the stage's name, so an id without a row shows nothing. The result is
        // still false.
        if (const StageInfoData* stage = TableManager::StageInfoTable().GetValue(stageId)) {
            state.Services().ShowNotice(notice, Localization::Dev(stage->Name));
        }
    }
    return isMet;
}

bool OpeningCheck::IsOpen(ContentsLockType type) const {
    // The lock comes before all progress: a locked content is closed however far the player is.
    // The flag is handed on, so a silent check also asks the lock silently.
    if (AsksItsLock(type) && state.Contents().IsLockedContents(type, showNotice)) {
        return false;
    }

    // No type stands in more than one of these tables, so the order of the lookups does not affect
    // the result. Keep it so when adding an entry, or the earlier table hides the later one.
    if (const Opening* opening = Lookup(OPENED_BY_ROW, type)) {
        return HasOpened(*opening);
    }
    if (const int64_t* stageId = Lookup(OPENED_AT_STAGE, type)) {
        return HasReached(*stageId);
    }
    if (const int* difficulty = Lookup(OPENED_WITH_DIFFICULTY, type)) {
        return IsDifficultyOpen(*difficulty);
    }
    if (const vantel::ContentGate* gate = PlainGateOf(type)) {
        return Passes(*gate);
    }
    return MeetsConditionsOf(type);
}

bool OpeningCheck::MeetsConditionsOf(ContentsLockType type) const {
    switch (type) {
        case THANKS_GIVING_EVENT:
            // Compared directly and not through `HasLevel`, so a level that is too low closes the
            // event without a notice.
            return state.Character().GetUserLevel() >= SharedData().routineEventData->minLevel;
        case GUILD:
            return IsGuildOpen();
        case COMMERCE:
            return IsCommerceOpen();
        case HIDDENTEMPLE:
            return IsHiddenTempleOpen();
        case FRIEND_INVITE:
            return IsFriendInviteOpen();
        case DEMONTOWN:
            return IsDemonTownOpen();
        case HOT_TIME:
            // A player who lacks both the training and the level hears only of the training, as
            // the second test is then not run.
            return HasFinishedTraining() && HasLevel(SharedData().hotTimeConstData->minLevel);
        case WORLD_DEMONTOWN_INVADE:
            return IsWorldInvadeOpen();
        case AD_BIRD:
            return HasFinishedTraining();
        case LUCKY_PIG:
            return HasFinishedTraining() && HasLevel(SharedData().luckyPigConstData->minLevel);
        case SEVEN_DAY_CONSUME:
            return HasFinishedTraining() && HasLevel(SharedData().accumulateConsumeEventConstData->minLevel);
        case CHANGE_INGAMEVIEW:
            // This one depends on a stored option and not on progress: any value but 0 opens it,
            // and no notice is shown.
            return state.Services().GetOption(OptionType::TURN_ON_SKILL_UI_LOCK) != 0;
        case SERVER_ARENA:
            return HasFinishedTraining() && HasOpened(Opening::SERVER_ARENA);
        case FISHING_EVENT:
            return HasLevel(SharedData().fishingEventConstData->minLevel) && HasFinishedTraining();
        case BOSSDOLL_EXPAND_SLOT:
            // Here the stage has to be cleared, which is a different question from the last
            // adventure stage that `HasReached` compares.
            return state.Stages().IsClearStage(OpeningStage::BOSS_DOLL_SLOTS_CLEARED);
        case FINAL_TOWER:
            return IsOpenAtItsStage(*SharedData().finalTowerConstData, Opening::FINAL_TOWER);
        // The demon's growths come with the stages of the second hour, which their opening rows name.
        case SOUL:
            return IsOpenAtItsStage(*SharedData().soulConstData, Opening::SOUL);
        case WING:
            return IsOpenAtItsStage(*SharedData().wingConstData, Opening::WING);
        case EGO:
            return IsOpenAtItsStage(*SharedData().egoConstData, Opening::EGO);
        case CARRIAGE:
            return IsOpenAtItsStage(*SharedData().carriageConstData, Opening::CARRIAGE);
        case BEAST_DEMON:
            return IsOpenAtItsStage(*SharedData().beastDemonConstData, Opening::BEAST_DEMON);
        // A preset switches the companions that it keeps, so the presets come with the souls.
        case PRESET:
            return IsOpenAtItsStage(*SharedData().soulConstData, Opening::SOUL);
        default:
            // A type that is listed nowhere is open, which is how the difficulty buttons from 19
            // on get their answer. A new content therefore needs an entry in a table or a case
            // above to be gated at all.
            return true;
    }
}

bool OpeningCheck::IsDifficultyOpen(int difficulty) const {
    // Difficulties count from 1 and the table has 36 entries, so 0 and 37 are closed, without a
    // notice.
    if (difficulty < 1 || difficulty > std::ssize(StageActivateStageIdByDifficulty)) {
        return false;
    }

    // Difficulty 4 reads index 3 and asks for stage 10280151. Difficulty 1 reads stage 0.
    const int64_t stageId = StageActivateStageIdByDifficulty[difficulty - 1];
    return RequireForStage(state.Stages().IsClearStage(stageId), CLEAR_STAGE_TEXT, stageId);
}

bool OpeningCheck::IsGuildOpen() const {
    const vantel::ContentsOpenInfo* row = OpeningRowOf(Opening::GUILD);
    // The stage comes from the opening row but the level from the game variables, so the two are
    // changed in different places.
    return row && HasStageAndLevel(row->openStageId, GameVariables::GuildMinLevel);
}

bool OpeningCheck::IsCommerceOpen() const {
    // The gate goes first, so the VIP offer below reaches only players who already meet the server
    // age and the level.
    if (!Passes(*SharedData().commerceConstData)) {
        return false;
    }

    PlayerServices& services = state.Services();
    const bool isVip = services.Of<PassBuffServices>().GetVipBuffValue(vantel::BuffType::OPEN_EXCHANGE) > 0;
    // The offer takes the place of a text notice, and a silent check must not open it.
    if (!isVip && showNotice) {
        services.Of<ContentServices>().OfferVip();
    }
    return isVip;
}

bool OpeningCheck::IsHiddenTempleOpen() const {
    const auto& temple = *SharedData().hiddenTemleConstData;
    // While the server is too young, only that is said. After that, stage and level are reported
    // together.
    return IsServerOfAge(temple.serverCreatedTimeLock) &&
           HasStageAndLevel(temple.minStageId, temple.minLevel);
}

bool OpeningCheck::IsFriendInviteOpen() const {
    const auto& invite = *SharedData().friendInviteConstantData;
    return HasLevel(invite.iconOpenMinLevel) && HasReached(invite.iconOpenMinStage);
}

bool OpeningCheck::IsDemonTownOpen() const {
    // The town comes with the fifth land, the stage that its opening row names.
    return HasFinishedTraining() && IsOpenAtItsStage(*SharedData().demonTownConstData, Opening::DEMONTOWN);
}

bool OpeningCheck::IsWorldInvadeOpen() const {
    PlayerServices& services = state.Services();
    const auto weekday = static_cast<size_t>(services.ServerTimeKstNow().DayOfWeek());
    // The weekday of the server's KST clock picks the shift. With a base of 10 days, Sunday asks
    // for 12, Monday for 10, Friday for 6 and Saturday for 11.
    const int day =
        SharedData().worldBattleFieldConstData->serverCreatedTimeLock + INVADE_AGE_SHIFTS[weekday];

    // The level comes from the invasion's own constants, while the base age above comes from the
    // world battle field's. A season id below 0 counts as no season.
    return HasLevel(SharedData().demonTownInvadeConstData->minLevel) &&
           IsServerOfAge(day, SERVER_TOO_YOUNG_THIS_WEEK_TEXT) &&
           Require(services.Of<ContentServices>().WorldInvadeSeasonId() >= 0, NO_INVADE_SEASON_TEXT);
}

bool OpeningCheck::IsOpenAtItsStage(const vantel::ContentGate& gate, Opening opening) const {
    const vantel::ContentsOpenInfo* row = OpeningRowOf(opening);
    // The gate is tested before the row, so a missing row still lets the level and age notices
    // appear.
    if (!PassesLevelFirst(gate) || !row) {
        return false;
    }

    const bool isReached = state.Stages().GetLastAdventureStageId() >= row->openStageId;
    // The search walks the stage table, so it is done only when a notice may need the name. The 0
    // of a silent check is never looked up. The test above uses the row's own stage, and only the
    // name in the notice moves on to a later one.
    const int64_t namedStageId = showNotice ? NextReachableStageId(row->openStageId) : 0;
    return RequireForStage(isReached, REACH_STAGE_TEXT, namedStageId);
}

bool OpeningCheck::HasOpened(Opening type) const {
    const vantel::ContentsOpenInfo* row = OpeningRowOf(type);
    // Unlike `IsOpenAtItsStage`, the notice here names the row's own stage, even if that is a boss
    // stage.
    return row && HasReached(row->openStageId);
}

bool OpeningCheck::HasReached(int64_t stageId) const {
    return RequireForStage(state.Stages().GetLastAdventureStageId() >= stageId, REACH_STAGE_TEXT, stageId);
}

bool OpeningCheck::HasLevel(int level) const {
    return Require(state.Character().GetUserLevel() >= level, REACH_LEVEL_TEXT, level);
}

bool OpeningCheck::HasStageAndLevel(int64_t stageId, int level) const {
    // Both are asked, so that the player hears of both.
    const bool hasStage = HasReached(stageId);
    // `HasLevel` has to stand on the left: with `hasStage` first, a missing stage would skip the
    // level test and its notice.
    return HasLevel(level) && hasStage;
}

bool OpeningCheck::HasFinishedTraining() const {
    return Require(state.TrainingMissions().IsLastTrainingMission(), FINISH_TRAINING_TEXT);
}

bool OpeningCheck::IsServerOfAge(int day) const {
    return IsServerOfAge(day, SERVER_TOO_YOUNG_TEXT);
}

bool OpeningCheck::IsServerOfAge(int day, TextId notice) const {
    // The server's first day counts as day 1: with a created day of 0 today is 1, and a gate of 3
    // days is met once the created day is 2.
    const int today = state.Contents().GetServerCreatedDay() + 1;
    return Require(today >= day, notice, day);
}

bool OpeningCheck::Passes(const vantel::ContentGate& gate) const {
    // `PassesLevelFirst` gives the same answer as this. Only the notice differs when both tests
    // fail: here the player hears of the server's age, there of the level.
    return IsServerOfAge(gate.serverCreatedTimeLock) && HasLevel(gate.minLevel);
}

bool OpeningCheck::PassesLevelFirst(const vantel::ContentGate& gate) const {
    return HasLevel(gate.minLevel) && IsServerOfAge(gate.serverCreatedTimeLock);
}

}  // namespace ember

/*
 * Starts a game with a local backend for one test case and puts the player into the state that the
 * case needs. Many set-ups follow one path: they change the backend's rows inside one Operate
 * call, read the result back through the backend's own code and hand it to the game's Player
 * models, so that both sides tell the same story. Others play the screens by commands, or write to
 * one side alone. The set-ups reach the running world through one shared pointer, which the
 * constructor sets last and the destructor clears, so a world has to be alive while they run.
 */
#include "tests/screens/refusals/RefusalWorld.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "backend/LocalBackend.h"
#include "backend/common/Contenders.h"
#include "backend/common/Currencies.h"
#include "backend/common/Mails.h"
#include "backend/common/Rankings.h"
#include "backend/routes/BattleFields.h"
#include "backend/routes/BeastDemons.h"
#include "backend/routes/Carriages.h"
#include "backend/routes/Commerce.h"
#include "backend/routes/DemonTown.h"
#include "backend/routes/Egos.h"
#include "backend/routes/FieldRules.h"
#include "backend/routes/FinalTower.h"
#include "backend/routes/FishingEvents.h"
#include "backend/routes/FlagBattles.h"
#include "backend/routes/GuildShared.h"
#include "backend/routes/Guilds.h"
#include "backend/routes/Invade.h"
#include "backend/routes/Labyrinth.h"
#include "backend/routes/Orbs.h"
#include "backend/routes/ShockTroops.h"
#include "backend/routes/Souls.h"
#include "backend/routes/SpecialAppearances.h"
#include "backend/routes/Vips.h"
#include "backend/routes/Wings.h"
#include "backend/routes/WorldBattleFields.h"
#include "backend/world/World.h"
#include "core/input/InputManager.h"
#include "engine/async/Time.h"
#include "engine/base/Errors.h"
#include "engine/json/Json.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Encoding.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "player/models/carriage/Carriage.h"
#include "player/models/demon_town/DemonTown.h"
#include "player/models/ego/Ego.h"
#include "player/models/final_tower/FinalTower.h"
#include "player/models/invade/Invade.h"
#include "player/models/orbs/Orb.h"
#include "player/models/soul/Soul.h"
#include "player/models/special_appearance/SpecialAppearance.h"
#include "player/models/vip/Vip.h"
#include "player/models/wing/Wing.h"
#include "player/rules/attendance/AttendanceRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/save/SaveCodec.h"
#include "screens/invade/InvadeScreens.h"
#include "screens/soul/DemonTrackPanel.h"
#include "screens/soul/UISoulPanel.h"
#include "screens/soul_tower/SoulTowerSweeps.h"
#include "sdk/static_data/VantelStaticData.h"
#include "session/QXVantelManager.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/MissionRows.h"
#include "tables/rows/RuneRows.h"
#include "tables/shared/CommerceRows.h"
#include "tables/shared/EgoRows.h"
#include "tables/shared/LaboratoryRows.h"
#include "tables/shared/LabyrinthRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/ShockTroopRows.h"
#include "tables/shared/SoulRows.h"
#include "tables/shared/SpecialAppearanceRows.h"
#include "tables/shared/VipRows.h"
#include "tables/types/MailType.h"
#include "tools/drive/Commands.h"
#include "tools/drive/NodeQuery.h"
#include "ui/notices/TextNotice.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

/// What the private sales of the Trading Post's walks sell, and for how much.
constexpr int PRIVATE_SALE_GOOD = 20203;
constexpr int PRIVATE_SALE_PRICE = 100;

constexpr uint64_t SEED = 8;
/// Long enough for a toast to appear, a popup to fade and a local answer to come back.
constexpr double SETTLE_SECONDS = 1.5;
/// Enough for the main screen to take in a set-up, such as the icons that a new level brings.
constexpr double PREPARE_SECONDS = 0.5;
/// More panels than any screen of the first hour stacks.
constexpr int MAX_PANELS = 8;
constexpr int FIRST_ORB = 0;
/// The soul that the soul list shows first.
constexpr int FIRST_SOUL = 1;
/// More tries than a day gives.
constexpr int SPENT_TRIES = 100;
/// The soul tower's keys that the towers' walk holds: more than one, so that the count of a keys' sweep
/// moves.
constexpr int64_t SOUL_TOWER_KEYS = 3;
/// The final tower's floors count from 1.
constexpr int FINAL_TOWER_FIRST_FLOOR = 1;
/// More news of opened contents than one save brings at once.
constexpr int MAX_CONTENT_NEWS = 8;
/// How long the battle fields' monsters stay for the walks: a day, within the world battle field's season.
constexpr TimeSpan MONSTERS_STAY = TimeSpan::FromHours(24);

/// The one world of a case, whose backend the set-ups reach.
RefusalWorld* current = nullptr;

}  // namespace

// The driver keeps its data under the folder's path, so the folder has to be constructed before
// the driver.
RefusalWorld::RefusalWorld(PixelSize screenSize)
    : driver(StartOptions{.dataFolder = folder.Path(), .seed = SEED}, screenSize) {
    Run("enter");
    Run("wait 1");
    // A fight that goes on would drop gold and meat while a case looks at them.
    Time::SetTimeScale(0);
    // Set once the game has been entered: a set-up that needs the backend throws before this point
    // instead of working on a half-started world.
    current = this;
}

// Clears the pointer before the driver finishes, so that no set-up can reach a world that is
// shutting down. A DriveError is swallowed because an exception that leaves a destructor ends the
// whole program, and with it the remaining cases.
RefusalWorld::~RefusalWorld() {
    current = nullptr;
    try {
        driver.Finish();
    } catch (const DriveError&) {
    }
}

void RefusalWorld::Run(const std::string& text) {
    RunCommand(driver, text);
}

// For steps that may find nothing to act on, such as closing a popup that did not come. A
// DriveError is dropped and anything else still reaches the case.
void RefusalWorld::TryRun(const std::string& text) {
    try {
        Run(text);
    } catch (const DriveError&) {
    }
}

// The seconds go into the command as text: 1.5 becomes "wait 1.500000".
void RefusalWorld::Settle() {
    Run("wait " + std::to_string(SETTLE_SECONDS));
}

// Takes a plain function pointer, so a set-up without parameters can be named directly, and one
// with parameters needs a lambda that captures nothing. A null set-up is allowed and leaves just
// the wait.
void RefusalWorld::Prepare(void (*setUp)()) {
    if (setUp) {
        setUp();
    }
    Run("wait " + std::to_string(PREPARE_SECONDS));
}

void RefusalWorld::CloseAll() {
    // A back key may lead out of the main scene, as to the title, where there is no stack left to close.
    for (int i = 0; i < MAX_PANELS; ++i) {
        // Looked up anew in each round, since the step back before it may have replaced the scene
        // that held the stack. After MAX_PANELS rounds the loop ends without an error, even if a
        // panel is still open.
        const auto* stack = Node::FindComponent<UIPanelStackManager>();
        if (!stack || stack->IsEmpty()) {
            return;
        }
        Run("back");
        Run("wait 0.5");
    }
}

// Sets the game's own count and leaves the backend's alone. For an item that the backend counts
// too, use GiveCounted or AddCounted, or the two sides differ.
void RefusalWorld::Give(int64_t itemId, Decimal count) {
    UserInfoManager::Instance().Items().SetItem(itemId, count);
}

Decimal RefusalWorld::Held(int64_t itemId) {
    return UserInfoManager::Instance().Items().GetItemCount(itemId);
}

// Takes the first match in the table's own order, which need not be the lowest id.
int64_t RefusalWorld::FirstRing() {
    for (const auto& [id, row] : TableManager::RuneInfoTable()) {
        if (row.RuneType == RuneType::RING && row.Grade == 1) {
            return id;
        }
    }
    throw KeyNotFoundError("The rune table has no ring of the first grade.");
}

namespace {

// Turns both a call without a living world and a world without a local backend into one clear
// error, instead of a null pointer inside a set-up.
backend::LocalBackend& Backend() {
    backend::LocalBackend* local = current ? current->GetDriver().Backend() : nullptr;
    if (!local) {
        throw InvalidOperationError("No world with a local backend is running.");
    }
    return *local;
}

/// The first generated character of the server, the one that the world lists first.
int FirstCharacterOf(backend::Context& context, int server) {
    return context.db
        .One("SELECT character FROM world_characters WHERE server = ? ORDER BY character LIMIT 1", {server})
        .Int("character");
}

}  // namespace

// The backend's count grows by the number, while the game's is set to it. The two agree afterwards
// if the backend held none before: from 0, a count of 100 gives 100 on both sides.
void RefusalWorld::GiveCounted(int64_t itemId, int64_t count) {
    const int character = QXVantelManager::Instance().CharacterId();
    Backend().Operate([character, itemId, count](backend::Context& context) {
        backend::Currencies::Add(context, character, static_cast<int>(itemId), count);
    });
    Give(itemId, Decimal(count));
}

// Keeps what the game already holds. With 30 held and 100 added, GiveCounted sets the game's count
// to 100 and the last line makes it 130, while the backend's has grown by 100. The held count has
// to be read first, as GiveCounted overwrites it.
void RefusalWorld::AddCounted(int64_t itemId, int64_t count) {
    const Decimal held = Held(itemId);
    GiveCounted(itemId, count);
    Give(itemId, held + Decimal(count));
}

// Grants the orb on the backend, takes one try off if asked, and lists the orbs after that, so
// that the game is loaded with the reduced number. The list is filled through a reference, because
// the context is at hand only inside the Operate call.
void RefusalWorld::GiveOrb(OrbTries tries) {
    const int character = QXVantelManager::Instance().CharacterId();
    vantel::ResponseGetOrbList held;
    Backend().Operate([character, tries, &held](backend::Context& context) {
        backend::Orbs::Grant(context, character, FIRST_ORB);
        if (tries == OrbTries::ONE_SPENT) {
            // Picks the rows by character alone, so every orb that the character holds loses a
            // try.
            context.db.Run("UPDATE orbs SET enchantable = enchantable - 1 WHERE character = ?", {character});
        }
        held = backend::Orbs::List(context, character);
    });
    Player::Orb::Init(held);
}

// Updates orbs that are already there and creates none, so an orb has to be given first. All the
// character's orbs get the same number of tries.
void RefusalWorld::SetTheOrbTries(int tries) {
    const int character = QXVantelManager::Instance().CharacterId();
    vantel::ResponseGetOrbList held;
    Backend().Operate([character, tries, &held](backend::Context& context) {
        context.db.Run("UPDATE orbs SET enchantable = ? WHERE character = ?", {tries, character});
        held = backend::Orbs::List(context, character);
    });
    Player::Orb::Init(held);
}

// Writes one row of count 1 for each copy, rather than one row with the whole count. With a count
// of 0 no row is written, and the game is still loaded with what the backend lists.
void RefusalWorld::GiveBeastDemons(int kindId, int count) {
    const int character = QXVantelManager::Instance().CharacterId();
    vantel::ResponseGetBeastDemonList held;
    Backend().Operate([character, kindId, count, &held](backend::Context& context) {
        const vantel::BeastDemonData& kind = context.Shared().beastDemonData[kindId];
        for (int made = 0; made < count; ++made) {
            context.db.Run(
                "INSERT INTO beast_demons (character, beast_demon, whole, count, grade) VALUES (?, ?, 1, 1, "
                "?)",
                {character, kind.id, kind.grade});
        }
        held = backend::BeastDemons::List(context, character);
    });
    // The collection is passed as empty. A case that looks at it has to call
    // LoadTheBeastDemonsWithTheirCollection afterwards.
    Player::BeastDemon::Init(held, {});
}

// Changes nothing on the backend: it reads the beast demons and the collection in one Operate
// call, so that both come from the same state, and loads them together.
void RefusalWorld::LoadTheBeastDemonsWithTheirCollection() {
    const int character = QXVantelManager::Instance().CharacterId();
    vantel::ResponseGetBeastDemonList held;
    vantel::ResponseGetBeastDemonCollectionList collection;
    Backend().Operate([character, &held, &collection](backend::Context& context) {
        held = backend::BeastDemons::List(context, character);
        collection = backend::BeastDemons::Collection(context, character);
    });
    Player::BeastDemon::Init(held, collection);
}

// Grants the soul, then sets its labyrinth stamina entry to the rules' maxStaminaSecond, dated
// now. The insert turns into an update when the soul already has an entry, so the set-up can run
// on a soul that has been in the labyrinth before.
void RefusalWorld::GiveATiredSoul() {
    const int character = QXVantelManager::Instance().CharacterId();
    vantel::ResponseGetSoulList held;
    Backend().Operate([character, &held](backend::Context& context) {
        backend::Souls::Grant(context, character, FIRST_SOUL, 1);
        held = backend::Souls::List(context, character);
        context.db.Run(
            "INSERT INTO labyrinth_souls (character, soul, stamina, stamina_at) VALUES (?, ?, ?, ?) ON "
            "CONFLICT "
            "(character, soul) DO UPDATE SET stamina = excluded.stamina, stamina_at = excluded.stamina_at",
            {character, FIRST_SOUL, backend::Labyrinth::Rules(context).maxStaminaSecond, context.now});
    });
    Player::Soul::UpdateSoulList(held);
}

// Gives pieces, marked by whole = 0, for the first recipe that takes any. If that recipe takes 10
// pieces, a crafts of 2 gives 20. The loop stops after this one recipe, and if no recipe takes
// pieces, nothing is given and no error tells of it.
void RefusalWorld::GiveBeastDemonPieces(int crafts) {
    const int character = QXVantelManager::Instance().CharacterId();
    vantel::ResponseGetBeastDemonList held;
    Backend().Operate([character, crafts, &held](backend::Context& context) {
        for (const vantel::BeastDemonPieceCraftData& recipe : context.Shared().beastDemonPieceCraftData) {
            if (recipe.upgradePieceAmount >= 1) {
                const vantel::BeastDemonData* piece =
                    context.Shared().beastDemonData.Find(&vantel::BeastDemonData::id, recipe.beastDemonId);
                context.db.Run(
                    "INSERT INTO beast_demons (character, beast_demon, whole, count, grade) VALUES (?, ?, 0, "
                    "?, "
                    "?)",
                    {character, recipe.beastDemonId, recipe.upgradePieceAmount * crafts, piece->grade});
                break;
            }
        }
        held = backend::BeastDemons::List(context, character);
    });
    Player::BeastDemon::Init(held, {});
}

// The order by id makes the result fit for comparing line by line, since SQL promises no order
// without it.
std::vector<std::string> RefusalWorld::ChatLines() {
    std::vector<std::string> lines;
    Backend().Operate([&lines](backend::Context& context) {
        for (const backend::Row& row : context.db.Rows("SELECT line FROM chat_lines ORDER BY id")) {
            lines.push_back(row.Text("line"));
        }
    });
    return lines;
}

// Uses the first carriage of the shared table, so the case does not depend on a fixed id. The list
// is read after the grant and holds whatever else the character already has.
void RefusalWorld::GiveCarriage(int copies) {
    const int character = QXVantelManager::Instance().CharacterId();
    vantel::ResponseGetCarriageList held;
    Backend().Operate([character, copies, &held](backend::Context& context) {
        backend::Carriages::Grant(context, character, context.Shared().carriageData[0].id, copies);
        held = backend::Carriages::List(context, character);
    });
    Player::Carriage::Init(held);
}

// Gives one copy of the table's first wing. The game's list is replaced through UpdateWingList
// with the backend's full answer, not with the new wing alone.
void RefusalWorld::GiveAWing() {
    const int character = QXVantelManager::Instance().CharacterId();
    vantel::ResponseGetWingList held;
    Backend().Operate([character, &held](backend::Context& context) {
        backend::Wings::Grant(context, character, context.Shared().wingData[0].id, 1);
        held = backend::Wings::List(context, character);
    });
    Player::Wing::UpdateWingList(held);
}

// Gives one copy of the table's first ego, in the same three steps as GiveAWing: grant, list,
// update the game.
void RefusalWorld::GiveAnEgo() {
    const int character = QXVantelManager::Instance().CharacterId();
    vantel::ResponseGetEgoList held;
    Backend().Operate([character, &held](backend::Context& context) {
        backend::Egos::Grant(context, character, context.Shared().egoData[0].id, 1);
        held = backend::Egos::List(context, character);
    });
    Player::Ego::UpdateEgoList(held);
}

namespace {

/// The look that the look popup lists first: the highest grade, then the lowest type.
const vantel::SpecialAppearanceData& FirstSpecialLook(backend::Context& context) {
    const vantel::SpecialAppearanceData* first = nullptr;
    for (const vantel::SpecialAppearanceData& look : context.Shared().specialAppearanceData) {
        // Of looks with grade and type (3, 2), (4, 5) and (4, 1) the last wins: grade 4 beats 3,
        // then type 1 beats 5. On a full tie the earlier row stays.
        const bool before = !first || look.grade > first->grade ||
                            (look.grade == first->grade && look.appearanceType < first->appearanceType);
        if (look.isSpecialAppearance && before) {
            first = &look;
        }
    }
    if (!first) {
        throw KeyNotFoundError("The looks' table has no special look.");
    }
    return *first;
}

}  // namespace

// Grants the look that the popup shows first, so that a case can reach it without scrolling.
void RefusalWorld::GiveSpecialLook(int copies) {
    const int character = QXVantelManager::Instance().CharacterId();
    vantel::ResponseGetSpecialAppearanceList held;
    Backend().Operate([character, copies, &held](backend::Context& context) {
        backend::SpecialAppearances::Grant(context, character, FirstSpecialLook(context).id, copies);
        held = backend::SpecialAppearances::List(context, character);
    });
    Player::SpecialAppearance::Init(held);
}

// Gives the look before mailing it, so the one in the mail is a further copy of a look that the
// player already has. The mail is written on the backend alone; the game sees it when it next
// reads its mails.
void RefusalWorld::MailASpecialLook() {
    GiveSpecialLook(1);
    const int character = QXVantelManager::Instance().CharacterId();
    Backend().Operate([character](backend::Context& context) {
        backend::Mails::Send(context, character,
                             {.bundle = {.itemId = FirstSpecialLook(context).id,
                                         .mailType = static_cast<int>(MailType::SpecialAppearance),
                                         .itemCount = 1}});
    });
}

// Replaces the character's row with one dated at the start of the current Korean day, which makes
// the tries count as used today. Both counts of tries are set to SPENT_TRIES. The game is not told
// here.
void RefusalWorld::SpendTheSoulTowerTries() {
    const int character = QXVantelManager::Instance().CharacterId();
    Backend().Operate([character](backend::Context& context) {
        const int64_t today = backend::Contenders::KoreanDayStart(context.now).Ticks();
        context.db.Run("REPLACE INTO soul_dungeons VALUES (?, 0, ?, ?, ?)",
                       {character, today, SPENT_TRIES, SPENT_TRIES});
    });
}

void RefusalWorld::ClearTheTowersFirstFloors() {
    const int character = QXVantelManager::Instance().CharacterId();
    Backend().Operate([character](backend::Context& context) {
        const int64_t today = backend::Contenders::KoreanDayStart(context.now).Ticks();
        // The last two values are the counts that SpendTheSoulTowerTries fills: at 0, none of
        // today's tries are used.
        context.db.Run("REPLACE INTO soul_dungeons VALUES (?, 0, ?, 0, 0)", {character, today});
        // The server counts a sweep of a floor that it saw cleared, as a fight's report tells it.
        backend::Rankings::SetScore(context, backend::FinalTower::BOARD, character, FINAL_TOWER_FIRST_FLOOR);
    });
    // The final tower counts the floors cleared, so one is its first floor.
    Player::FinalTower::SetMaxClearDungeonId(FINAL_TOWER_FIRST_FLOOR);
    // Given on both sides, since the game shows the keys and the backend takes them for a sweep.
    GiveCounted(SoulTowerSweeps::KEY_ITEM_ID, SOUL_TOWER_KEYS);
}

// Republishes two of the backend's tables with an easier first level and another time limit, then
// makes the game reload them and waits for it. The time limit also serves as the mark of the
// change: a second call with the same seconds finds it in the game's tables and returns early.
void RefusalWorld::EaseTheEgoDungeonsFirstLevel(float resultSeconds) {
    // A thousandth of the monsters' hit points and damage, for one level of difficulty.
    constexpr double EASED = 0.001;
    constexpr double ONE_LEVEL = 1;
    // The backend publishes its shipped tables again at each start, and the game reads what it publishes.
    if (SharedData().egoConstData->egoResultTimeLimit == resultSeconds) {
        return;
    }
    Backend().Operate([resultSeconds](backend::Context& context) {
        // The constants and the levels are copied, changed and then published together, so no
        // reload can find the new time limit beside the old levels.
        vantel::EgoConstData constants = *context.Shared().egoConstData;
        constants.egoResultTimeLimit = resultSeconds;
        std::vector<vantel::EgoDungeonData> levels = context.Shared().egoDungeonData.Rows();
        // An empty table throws here, before anything is published.
        vantel::EgoDungeonData& first = levels.at(0);
        first.hpDifficulty = EASED;
        first.hpDifficultyLevel = ONE_LEVEL;
        first.powerDifficulty = EASED;
        first.powerDifficultyLevel = ONE_LEVEL;
        context.publication.Publish(
            context, {{"egoConstData", Json::Write(constants)}, {"egoDungeonData", Json::Write(levels)}});
    });
    // As the game's own reload of the tables every half minute takes them over.
    const Task<bool> reload = vantel::VantelStaticData::Get().ReloadShared({}, false);
    // The task is caught by reference and has to outlive the wait, so it is kept in a local
    // variable. The wait is bounded by SETTLE_SECONDS, and the check below tells a reload that is
    // unfinished from one that is done; the result is read only when it is done.
    current->GetDriver().WaitUntil([&reload] { return reload.IsDone(); }, SETTLE_SECONDS);
    if (!reload.IsDone() || !reload.Result()) {
        throw InvalidOperationError("The game did not take over the ego dungeon's tables.");
    }
}

// Deletes the backend's rows of this character. The game's own copy is not touched here.
void RefusalWorld::ForgetTheEgoDungeonsClears() {
    const int character = QXVantelManager::Instance().CharacterId();
    Backend().Operate([character](backend::Context& context) {
        context.db.Run("DELETE FROM ego_dungeons WHERE character = ?", {character});
    });
}

// Lets the given minutes pass and then clears the news of opened contents, which would lie over
// the buttons that a case taps next. There may be fewer popups than rounds, so the taps may fail,
// and each round still waits a second: eight seconds in all.
void RefusalWorld::Away(int minutes) {
    current->Run(fmt::format("away {}", minutes));
    current->Settle();
    for (int i = 0; i < MAX_CONTENT_NEWS; ++i) {
        current->TryRun("tap UIContentsOpenPopup/dim");
        current->Run("wait 1");
    }
}

// Offers the flag to the troop with the lowest id on the player's server, which may be another's
// troop. The server needs at least one troop, or this throws.
void RefusalWorld::RaiseAFlagOnTheBattleField(int region) {
    const int character = QXVantelManager::Instance().CharacterId();
    Backend().Operate([character, region](backend::Context& context) {
        const int server = backend::World::ServerOf(context, character);
        const std::optional<backend::Row> troop =
            context.db.First("SELECT id FROM shock_troops WHERE server = ? ORDER BY id LIMIT 1", {server});
        if (!troop) {
            throw KeyNotFoundError("The player's server has no troop.");
        }
        backend::FlagBattles::OfferFreeFlag(context, backend::FlagBattles::BattleFieldOf(context, server),
                                            region, troop->Int("id"), context.now);
    });
}

// Moves the time at which the present monsters leave, in the server's battle field and in its
// group's world battle field. With now at 10:00, a monster due to leave at 10:05 stays until 10:00
// the next day, while one that left at 9:55 stays gone, because the updates take only rows whose
// time is still ahead.
void RefusalWorld::KeepTheBattleFieldsMonsters() {
    const int character = QXVantelManager::Instance().CharacterId();
    Backend().Operate([character](backend::Context& context) {
        const int server = backend::World::ServerOf(context, character);
        const int group = backend::WorldBattleFields::GroupOf(server);
        // Both fields are brought up to date before the updates, so that whatever rows this writes
        // get the longer stay too.
        backend::BattleFields::Advance(context, server);
        backend::WorldBattleFields::Advance(context, group);
        const DateTime leaves = context.now + MONSTERS_STAY;
        context.db.Run("UPDATE battle_field_monsters SET disappears = ? WHERE server = ? AND disappears > ?",
                       {leaves, server, context.now});
        context.db.Run(
            "UPDATE world_battle_field_monsters SET disappears = ? WHERE group_id = ? AND disappears > ?",
            {leaves, group, context.now});
    });
}

// Leaves the character one entry and the given seconds of today's battle field. If a day has 3
// entries and 600 seconds, a secondsLeft of 60 stores 2 entries and 540 seconds as used.
void RefusalWorld::BeginTheBattleFieldDayWith(int secondsLeft) {
    constexpr int ENTRIES_LEFT = 1;
    const int character = QXVantelManager::Instance().CharacterId();
    Backend().Operate([character, secondsLeft](backend::Context& context) {
        // The earlier fights and scores go first, so that the status read below is that of a day
        // without them.
        context.db.Run("DELETE FROM battle_field_fights WHERE character = ?", {character});
        context.db.Run("DELETE FROM battle_field_scores WHERE character = ?", {character});
        const vantel::BattleFieldStatusDto day = backend::FieldRules::DayStatusOf(context, character, {});
        const int entriesUsed = std::max(day.dailyMaxPlayableCount - ENTRIES_LEFT, 0);
        // Asking for more than the day has would give a negative use. Held at 0, it leaves the
        // full day instead: 900 asked of 600 leaves 600.
        const int secondsUsed = std::max(day.dailyMaxPlayableSeconds - secondsLeft, 0);
        context.db.Run(
            "REPLACE INTO battle_field_days VALUES (?, ?, ?, ?)",
            {character, backend::Contenders::KoreanDayStart(context.now), entriesUsed, secondsUsed});
    });
}

void RefusalWorld::HoldJackpotPoints(int points) {
    const int character = QXVantelManager::Instance().CharacterId();
    Backend().Operate([character, points](backend::Context& context) {
        const backend::FishingEvents::Season season = backend::FishingEvents::SeasonOf(context);
        // Days of the season count from 1: 2.4 days after the start, the cast cuts to 2 and the
        // day is 3. Points stored under another day would not be today's.
        const int today = static_cast<int>((context.now - season.start).TotalDays()) + 1;
        context.db.Run("REPLACE INTO fishing_jackpot_points VALUES (?, ?, ?, ?)",
                       {character, season.id, today, points});
    });
}

// Replaces the day's count, so tries used earlier today are forgotten. If the day allows 2 and
// tries is 5, then -5 is stored and 2 - (-5) = 7 are left.
void RefusalWorld::WidenTheGuildRaidDay(int tries) {
    const int character = QXVantelManager::Instance().CharacterId();
    Backend().Operate([character, tries](backend::Context& context) {
        // The day counts the tries used: a use below nothing leaves more than the day's own.
        context.db.Run("REPLACE INTO guild_raid_tries VALUES (?, ?, ?)",
                       {character, backend::Contenders::KoreanDayStart(context.now).Ticks(), -tries});
    });
}

// Opens the adventure map so that the news of opened contents appears, closes what comes, and goes
// back to the bare screen. It has to start where the map's button can be tapped; that first tap is
// not allowed to fail, unlike the ones on the popups.
void RefusalWorld::SeeTheNewContents() {
    current->Run("tap AdventureMapBtn/button");
    current->Run("wait 2");
    for (int i = 0; i < MAX_CONTENT_NEWS; ++i) {
        current->TryRun("tap UIContentsOpenPopup/dim");
        current->Run("wait 1");
    }
    current->CloseAll();
}

// Writes a mine with a known board, so that a case can tell what each dig will bring, then evens
// out the pickaxes and loads the town into the game.
void RefusalWorld::BuildTheMine(const Mine& mine) {
    const int character = QXVantelManager::Instance().CharacterId();
    vantel::ResponseGetMyDemonTown town;
    Backend().Operate([character, mine, &town](backend::Context& context) {
        context.db.Run("REPLACE INTO demon_town_buildings VALUES (?, ?, ?, 0)",
                       {character, static_cast<int>(DemonTownBuildingType::Mine), mine.level});
        // The hidden board says what lies in each cell, the shown one what the player sees. The
        // first cell is a bomb already in the open, the last hides a BloodDia, and each cell
        // between hides ore and shows as Undefined.
        std::vector<int> hidden(vantel::MineDto::CELLS, static_cast<int>(vantel::MineBlockType::DemonOre));
        std::vector<int> shown(vantel::MineDto::CELLS, static_cast<int>(vantel::MineBlockType::Undefined));
        hidden.front() = shown.front() = static_cast<int>(vantel::MineBlockType::Bomb);
        hidden.back() = static_cast<int>(vantel::MineBlockType::BloodDia);
        context.db.Run("REPLACE INTO demon_town_mines VALUES (?, ?, ?, ?, 0, ?, ?, ?, ?, ?)",
                       {character, mine.floor, Json::Write(hidden), Json::Write(shown),
                        backend::Contenders::KoreanDayStart(context.now), mine.freeCharges, mine.adCharges,
                        mine.freeRuns, mine.adRuns});
        // Settled before the pickaxes are counted, so that anything this adds to the stock is part
        // of the count.
        backend::DemonTown::Settle(context, character);
        const int held = backend::DemonTown::Stock(context, character, backend::DemonTown::PICKAXE).amount;
        // Adds the difference, because the stock is changed by an amount and not set: for 5 wanted
        // and 8 held it adds -3.
        backend::DemonTown::AddToStock(context, character, backend::DemonTown::PICKAXE, mine.pickaxes - held);
        town = backend::DemonTown::Town(context, character);
    });
    Player::DemonTown::Init(town);
    // The game keeps its own count of the pickaxes beside the town's stock, so it is set as well.
    Give(backend::DemonTown::PICKAXE, Decimal(mine.pickaxes));
}

// Puts five buildings at level 1 with no upgrade running, and a full stock of timber. It replaces
// rows, so a later call takes these buildings back to level 1. The set-ups that build on it
// therefore call it first and write their own changes afterwards.
void RefusalWorld::BuildTheTown() {
    constexpr int TIMBER = 20200;
    constexpr int TIMBER_CAP = 200;
    const int character = QXVantelManager::Instance().CharacterId();
    vantel::ResponseGetMyDemonTown town;
    Backend().Operate([character, &town](backend::Context& context) {
        for (const int building : {0, 1, 2, 4, 5}) {
            // The last value is the time at which an upgrade ends, which UpgradeTheLumberMillFor
            // fills; 0 means that none runs.
            context.db.Run("REPLACE INTO demon_town_buildings VALUES (?, ?, 1, 0)", {character, building});
        }
        context.db.Run("REPLACE INTO demon_town_stocks VALUES (?, ?, ?, ?, 0)",
                       {character, TIMBER, TIMBER_CAP, context.now.Ticks()});
        town = backend::DemonTown::Town(context, character);
    });
    // As the login would have loaded it.
    Player::DemonTown::Init(town);
}

// Starts the research on the first node with its end an hour ahead. It is written after
// BuildTheTown has loaded the town, and on the backend alone.
void RefusalWorld::StartAResearch() {
    constexpr int FIRST_NODE = 1;
    BuildTheTown();
    const int character = QXVantelManager::Instance().CharacterId();
    Backend().Operate([character](backend::Context& context) {
        context.db.Run("REPLACE INTO demon_town_researches VALUES (?, ?, 0, ?)",
                       {character, FIRST_NODE, context.now.AddHours(1).Ticks()});
    });
}

void RefusalWorld::UpgradeTheLumberMill() {
    UpgradeTheLumberMillFor(1);
}

// Gives the mill an upgrade that ends in the given hours. The game is loaded a second time,
// because BuildTheTown has just loaded a town without the upgrade.
void RefusalWorld::UpgradeTheLumberMillFor(int hours) {
    BuildTheTown();
    const int character = QXVantelManager::Instance().CharacterId();
    vantel::ResponseGetMyDemonTown town;
    Backend().Operate([character, hours, &town](backend::Context& context) {
        context.db.Run("REPLACE INTO demon_town_buildings VALUES (?, ?, 1, ?)",
                       {character, static_cast<int>(DemonTownBuildingType::LumberMill),
                        context.now.AddHours(hours).Ticks()});
        town = backend::DemonTown::Town(context, character);
    });
    Player::DemonTown::Init(town);
}

// Writes the golem on the backend alone, after the town. The last value is the count that
// MakeTheGolemsPromotionSure raises to the table's fixedUpgradeCount; here it starts at 0.
void RefusalWorld::SetTheGolem(int grade, int level, int usedMaterial) {
    BuildTheTown();
    const int character = QXVantelManager::Instance().CharacterId();
    Backend().Operate([character, grade, level, usedMaterial](backend::Context& context) {
        context.db.Run("REPLACE INTO demon_town_golems VALUES (?, ?, ?, ?, 0)",
                       {character, grade, level, usedMaterial});
    });
}

namespace {

/// The row of the grade's last level, and that level counted from the grade's first, as the backend counts.
std::pair<const vantel::MagicLabUpgradeData*, int> LastLevelOf(int grade) {
    // Counts just the rows of the wanted grade. With two rows of grade 1 and then three of grade
    // 2, the last one marked as the highest, grade 2 gives 2 and not 4. This needs each grade's
    // rows to stand in rising order of level.
    int level = 0;
    for (const vantel::MagicLabUpgradeData& row : SharedData().magicLabUpgradeData.Rows()) {
        if (row.grade != grade) {
            continue;
        }
        if (row.isMaxLevel) {
            return {&row, level};
        }
        ++level;
    }
    throw KeyNotFoundError("The golem's grade has no last level.");
}

}  // namespace

// Puts the golem at its grade's last level with the count of tries at which the table fixes the
// result, so the outcome does not hang on chance. The player is given the price of one promotion
// on both sides.
void RefusalWorld::MakeTheGolemsPromotionSure(int grade) {
    constexpr int NOT_INVADED = 0;
    BuildTheTown();
    const auto [last, level] = LastLevelOf(grade);
    const int character = QXVantelManager::Instance().CharacterId();
    vantel::ResponseGetMyDemonTown town;
    std::vector<std::pair<int, int64_t>> price;
    // Keys and amounts are two lists matched by position, and the shorter one sets the length, so
    // that neither is read past its end.
    for (size_t i = 0; i < last->upgradeCurrencyKeys.size() && i < last->upgradeCurrencyAmounts.size(); ++i) {
        // Rounded up so that the whole number held covers the price: an amount of 12.5 becomes 13.
        price.emplace_back(last->upgradeCurrencyKeys[i],
                           static_cast<int64_t>(std::ceil(last->upgradeCurrencyAmounts[i])));
    }
    Backend().Operate([&](backend::Context& context) {
        context.db.Run("REPLACE INTO demon_town_golems VALUES (?, ?, ?, 0, ?)",
                       {character, grade, level, last->fixedUpgradeCount});
        for (const auto& [key, cost] : price) {
            // The backend keeps a price's items in two places, the town's stocks and the common
            // currencies. Each has to go where the backend will look for it.
            if (backend::DemonTown::IsStockCurrency(context, key)) {
                context.db.Run("REPLACE INTO demon_town_stocks VALUES (?, ?, ?, ?, ?)",
                               {character, key, cost, context.now.Ticks(), NOT_INVADED});
            } else {
                backend::Currencies::Set(context, character, key, cost);
            }
        }
        // Read after the stocks are written, so that the game is loaded with them.
        town = backend::DemonTown::Town(context, character);
    });
    // The game checks the price against what it holds itself, the town's stocks and currencies alike.
    for (const auto& [key, cost] : price) {
        Give(key, Decimal(cost));
    }
    // As the login would have loaded it.
    Player::DemonTown::Init(town);
}

// Joins the saved form of the records in the order asked for, one line break after each. Two calls
// with the same types can be compared as text to see whether a step changed anything. No types
// give an empty text.
std::string RefusalWorld::Records(const std::vector<LocalSaveDataType>& types) {
    std::string records;
    for (const LocalSaveDataType type : types) {
        records += SaveCodec::Write(UserInfoManager::Instance().Records(), type) + "\n";
    }
    return records;
}

// Opens the detail of another character's town directly, as from the history, without passing the
// invasion list. What the list would have told the game, the invasions done and the day's limit,
// is therefore set by hand before the detail opens.
void RefusalWorld::OpenATownToInvade(int invadesDone) {
    constexpr int SAME_SERVER = vantel::DemonTownInvadeMyStatusDto::RANDOM;
    BuildTheTown();
    const int character = QXVantelManager::Instance().CharacterId();
    int town = 0;
    int limit = 0;
    Backend().Operate([character, &town, &limit](backend::Context& context) {
        // The first generated character of the player's own server, so the target is found without
        // a fixed id.
        town = FirstCharacterOf(context, backend::World::ServerOf(context, character));
        limit = backend::Invade::Rules(context).invadeServerLimitCount;
    });
    // As the invasion list would have told it.
    (*Player::Invade::LastStatusCache)->UpdateInvadeCount(invadesDone, limit, 0, 0, false, "", false, "");
    OpenInvadeUserDetailFromHistory(SAME_SERVER, town);
}

// Records a raid on the player by another character of the same server. The town is built first,
// because the raid takes from the town's first stock, and at(0) throws when there is none.
void RefusalWorld::RaidTheTown() {
    constexpr int LOAD = 1;
    BuildTheTown();
    const int character = QXVantelManager::Instance().CharacterId();
    Backend().Operate([character](backend::Context& context) {
        const int raider = FirstCharacterOf(context, backend::World::ServerOf(context, character));
        const int stock = backend::DemonTown::Stocks(context, character).at(0).currencyKey;
        backend::Invade::AddRaid(context, raider, character, stock,
                                 vantel::DemonTownInvadeMyStatusDto::RANDOM, context.now, LOAD, false);
    });
}

// Sends the table's first soul off through the screens. The steps passed in must lead from the
// bare main screen to a gate whose soul slot can be tapped.
void RefusalWorld::SendASoulOnAnExpedition(const std::vector<std::string>& toAGate) {
    const int character = QXVantelManager::Instance().CharacterId();
    Backend().Operate([character](backend::Context& context) {
        backend::Souls::Grant(context, character, context.Shared().soulData[0].id, 1);
    });
    // The soul was granted on the backend alone, so the game is started again to read it at the
    // login.
    for (const char* step : {"restart", "enter", "wait 1"}) {
        current->Run(step);
    }
    // The game has been entered anew, so the fights are stopped again as in the constructor.
    Time::SetTimeScale(0);
    current->CloseAll();
    for (const std::string& step : toAGate) {
        current->Run(step);
    }
    for (const char* step : {"tap ViewLabyrinthGateSoulSlot/_buttonSelectSoul", "wait 2",
                             "tap UIExpeditionSoulInventoryPopup/ViewExpeditionSoulSlot", "wait 1",
                             "tap UIExpeditionInfoPopup/_uiButtonExpedition", "wait 2"}) {
        current->Run(step);
    }
    current->CloseAll();
}

// Founds the guild by playing the screens, so that the game and the backend both take part as for
// a real player. The gems come first, or the founding could be refused for want of them. It ends
// with the panels closed, so that a case starts from the main screen.
void RefusalWorld::FoundAGuild() {
    constexpr int FOUNDING_GEMS = 100000;
    GiveCounted(GameVariables::GemItemId, FOUNDING_GEMS);
    for (const char* step : {"open UIGuildPanel", "wait 1", "tap selectPage/createButton",
                             "type UICreateGuildPopup/nameField Embers", "tap UICreateGuildPopup/foundButton",
                             "tap UIConfirmPopup/first", "wait 2"}) {
        current->Run(step);
    }
    current->CloseAll();
}

// Buys the first VIP level on its own popup. The price is added to what the game holds rather than
// set, so with 30 held and a price of 100 the player has 130 before the purchase and 30 after it.
void RefusalWorld::BecomeAVip() {
    constexpr int FIRST_VIP_LEVEL = 1;
    const vantel::VipData* first = Player::Vip::GetVipDataByLevel(FIRST_VIP_LEVEL);
    if (!first) {
        throw KeyNotFoundError("The VIP table has no first level.");
    }
    AddCounted(first->priceCurrencyId, first->priceCurrencyAmount);
    for (const char* step :
         {"open UIVipPurchasePopup", "wait 1", "tap UIVipPurchasePopup/_buttonPurchaseByRedgem", "wait 2"}) {
        current->Run(step);
    }
    current->CloseAll();
}

// Leads to the soul's track and leaves the player with its free step taken and the next one paid
// for; the work is in MakeTheFreeStepOf.
void RefusalWorld::MakeTheFreeDemonDeal() {
    MakeTheFreeStepOf({"open UISoulInventoryPanel", "wait 2", "tap \"text=Demon Deal\"", "wait 1"},
                      "UISoulPanel/upgradeBtn");
}

// The same for the wing's track, which is reached through the second tab of the inventory.
void RefusalWorld::MakeTheFreeDemonWingStep() {
    MakeTheFreeStepOf(
        {"open UISoulInventoryPanel", "wait 1", "tap tabs/Tab[1]", "tap _buttonDemonWing", "wait 1"},
        "UIDemonWingPanel/upgradeBtn");
}

// The same for the ego's track, which is reached through the third tab.
void RefusalWorld::MakeTheFreeDemonEgoStep() {
    MakeTheFreeStepOf(
        {"open UISoulInventoryPanel", "wait 1", "tap tabs/Tab[2]", "tap _buttonDemonEgo", "wait 1"},
        "UIDemonEgoPanel/upgradeBtn");
}

// Follows the route to a demon track, takes the present step if it is free, and hands over the
// price of the step after it. If the present step costs 0 and the next 50, it taps once and adds
// 50. If the present step already costs something, nothing is tapped and that step's price is
// added.
void RefusalWorld::MakeTheFreeStepOf(const std::vector<std::string>& route,
                                     const std::string& upgradeButton) {
    for (const std::string& step : route) {
        current->Run(step);
    }
    // The route has to end with the track open, and the track is read again after the tap, so the
    // panels are closed only at the very end.
    const auto* track = Node::FindComponent<DemonTrackPanel>();
    if (!track) {
        throw KeyNotFoundError("The demon track did not open.");
    }
    if (track->CurrentStep().costAmount < 1) {
        current->Run("tap " + upgradeButton);
        current->Run("wait 3");
    }
    // Read after the tap, so that it is the step now waiting and not the one just taken.
    const DemonStep& next = track->CurrentStep();
    AddCounted(next.costId, next.costAmount);
    current->CloseAll();
}

// Jumps to the mission that marks the training as complete, with a progress of 0, without playing
// the missions before it.
void RefusalWorld::FinishTheTraining() {
    const auto& missions = TableManager::TrainingMissionInfoTable().Values();
    const auto last =
        std::ranges::find(missions, TrainingMissionType::COMPLETE, &TrainingMissionInfoData::MissionType);
    if (last == missions.end()) {
        throw KeyNotFoundError("The training has no last mission.");
    }
    UserInfoManager::Instance().TrainingMissions().SetTrainingMission((*last).Id, 0);
    // What the end opens is taken in at the game's start, as for a player who comes back after it.
    for (const char* step : {"restart", "enter", "wait 1"}) {
        current->Run(step);
    }
    // Entering the game again calls for stopping the fights again, and the start may have opened
    // panels over the main screen.
    Time::SetTimeScale(0);
    current->CloseAll();
}

// Checks in for each attendance group that still allows it. The two reward values are filled by
// the call and not needed here; they are declared inside the loop so that each group starts with
// fresh ones.
void RefusalWorld::CheckInTheDay() {
    AttendanceRules& attendance = UserInfoManager::Instance().Attendance();
    for (const int64_t groupId : TableManager::CachedAttendanceInfoTable().Keys()) {
        if (attendance.CanAttendance(groupId)) {
            int64_t rewardId = 0;
            Decimal rewardCount;
            attendance.CheckAttendance(groupId, rewardId, rewardCount);
        }
    }
}

// Plays the founding on the screens. The cost's currency and amount come from the shared table, so
// the set-up still holds when the table changes. GiveCounted sets the game's count to just that
// price.
void RefusalWorld::FoundATroop() {
    const vantel::ShockTroopsConstData& price = *SharedData().shockTroopsConstData;
    GiveCounted(price.makeCostId, price.makeCostValue);
    for (const char* step : {"open UIShockTroopPanel", "wait 1", "tap selectPage/createButton",
                             "type UICreateShockTroopPopup/nameField Cinders",
                             "tap UICreateShockTroopPopup/foundButton", "wait 2"}) {
        current->Run(step);
    }
    current->CloseAll();
}

// Gives what trading on the Trading Post asks for: a VIP level on both sides, some of each good,
// gems to pay with, and a private sale to look at.
void RefusalWorld::BecomeATrader() {
    constexpr int PRIVATE_TRADES_LEVEL = 4;
    constexpr int64_t GOODS_GIVEN = 10;
    constexpr int64_t GEMS_GIVEN = 100000;
    const int character = QXVantelManager::Instance().CharacterId();
    Backend().Operate([character](backend::Context& context) {
        context.db.Run("REPLACE INTO vips (character, level) VALUES (?, ?)",
                       {character, PRIVATE_TRADES_LEVEL});
    });
    // As the login would have read it.
    Player::Vip::SetVipLevel(PRIVATE_TRADES_LEVEL);
    for (const vantel::CommerceData& row : SharedData().commerceData) {
        // Goods of another object type are passed over, because GiveCounted can give currencies
        // alone. Goods that are switched off are not needed.
        if (row.enable && row.objectType == vantel::ObjectType::Currency) {
            GiveCounted(row.objectId, GOODS_GIVEN);
        }
    }
    GiveCounted(backend::Commerce::DEMON_GEM_ITEM_ID, GEMS_GIVEN);
    ListAPrivateSale();
}

// Uses up the day's private purchases by storing that many finished sales with the player as the
// buyer. BecomeATrader has to run first, since the number allowed is read from the buffs of the
// VIP level that it sets: for a buff of 3, three sales are written.
void RefusalWorld::SpendTheDaysPrivatePurchases() {
    BecomeATrader();
    const int character = QXVantelManager::Instance().CharacterId();
    Backend().Operate([character](backend::Context& context) {
        const int most = backend::Vips::WholeBuffOf(context, character,
                                                    vantel::BuffType::EXCHANGE_SECRET_BUY_COUNT_DAILY_UP);
        for (int bought = 0; bought < most; ++bought) {
            const int listing =
                backend::Commerce::Add(context, {.serverId = backend::World::ServerOf(context, character),
                                                 .sellerId = character,
                                                 .currencyKey = PRIVATE_SALE_GOOD,
                                                 .price = PRIVATE_SALE_PRICE,
                                                 .amount = 1,
                                                 .release = context.now,
                                                 .close = context.now.AddHours(1)});
            // A sale is first added as an open one, and the id that Add returns is then used to
            // mark it as private and bought now, within the present day.
            context.db.Run("UPDATE commerce_listings SET secret = 1, buyer = ?, bought = ? WHERE id = ?",
                           {character, context.now, listing});
        }
    });
}

// Puts up one item for an hour, sold by another character of the player's server, and then turns
// the sale into a private one with the code and password that the cases type. A case that lets
// more than the hour pass finds the sale closed.
void RefusalWorld::ListAPrivateSale() {
    constexpr size_t SALT_BYTES = 16;
    const int character = QXVantelManager::Instance().CharacterId();
    Backend().Operate([character](backend::Context& context) {
        const int server = backend::World::ServerOf(context, character);
        const int seller = FirstCharacterOf(context, server);
        const int listing = backend::Commerce::Add(context, {.serverId = server,
                                                             .sellerId = seller,
                                                             .currencyKey = PRIVATE_SALE_GOOD,
                                                             .price = PRIVATE_SALE_PRICE,
                                                             .amount = 1,
                                                             .release = context.now,
                                                             .close = context.now.AddHours(1),
                                                             .isWorld = true});
        // As the market keeps a private sale's password: salted and hashed.
        const std::string salt = Encoding::ToBase64(Crypto::RandomBytes(SALT_BYTES));
        context.db.Run(
            "UPDATE commerce_listings SET secret = 1, string_id = ?, password_salt = ?, password_hash = ? "
            "WHERE id = ?",
            {PRIVATE_SALE_CODE, salt, Encoding::ToBase64(Crypto::Sha256(salt + PRIVATE_SALE_PASSWORD)),
             listing});
    });
}

// Adds one other character to the player's new guild and lets a second one ask to join, so that a
// case has both a member and a request to act on.
void RefusalWorld::LeadAGuildOfMany() {
    FoundAGuild();
    const int character = QXVantelManager::Instance().CharacterId();
    Backend().Operate([character](backend::Context& context) {
        const int guild = backend::Guilds::Of(context, character)->guildId;
        // Characters that already belong to a guild are left out, so that none ends up in two. The
        // server must have two free ones, or at() throws.
        const std::vector<backend::Row> others = context.db.Rows(
            "SELECT character FROM world_characters WHERE server = ? AND character NOT IN (SELECT character "
            "FROM guild_members) ORDER BY character LIMIT 2",
            {backend::World::ServerOf(context, character)});
        backend::Guilds::AddMember(context, guild, others.at(0).Int("character"),
                                   vantel::GuildMemberRole::Regular);
        context.db.Run("INSERT INTO guild_requests VALUES (?, ?, ?)",
                       {guild, others.at(1).Int("character"), context.now});
    });
}

// Gives the player's new troop a second member, a request to join and two stored rewards. As in
// LeadAGuildOfMany, both characters must not be in a troop yet, and the server needs two of them.
void RefusalWorld::LeadATroopOfMany() {
    constexpr int STORED_TICKET = 20203;
    FoundATroop();
    const int character = QXVantelManager::Instance().CharacterId();
    Backend().Operate([character](backend::Context& context) {
        const int troop = backend::ShockTroops::TroopOf(context, character);
        const std::vector<backend::Row> others = context.db.Rows(
            "SELECT character FROM world_characters WHERE server = ? AND character NOT IN (SELECT character "
            "FROM shock_troop_members) ORDER BY character LIMIT 2",
            {backend::World::ServerOf(context, character)});
        // Puts the member in the next place of the defence: after a highest place of 0 comes 1,
        // and in a troop without members coalesce turns the missing maximum into -1, which gives
        // 0. The maximum without a grouping yields exactly one row, so one member is inserted
        // either way.
        context.db.Run(
            "INSERT INTO shock_troop_members SELECT ?1, ?2, ?3, coalesce(max(defence), -1) + 1, ?4 FROM "
            "shock_troop_members WHERE troop = ?2",
            {others.at(0).Int("character"), troop, static_cast<int>(vantel::GuildMemberRole::Regular),
             context.now});
        context.db.Run("INSERT INTO shock_troop_requests (character, troop, asked) VALUES (?, ?, ?)",
                       {others.at(1).Int("character"), troop, context.now});
        // Two of one reward, which the storage can combine, as a flag held would store them.
        for (int stored = 0; stored < 2; ++stored) {
            backend::ShockTroops::AddToStorage(
                context, troop,
                {.objectType = static_cast<int>(MailType::Normal), .objectId = STORED_TICKET, .amount = 5});
        }
    });
}

// Counts the raids in which the player is the invader. It reads the backend, so it shows whether
// an invasion was really begun there and not just on the screen.
int RefusalWorld::InvadesStarted() {
    const int character = QXVantelManager::Instance().CharacterId();
    int count = 0;
    Backend().Operate([character, &count](backend::Context& context) {
        count =
            context.db.One("SELECT count(*) AS n FROM invade_raids WHERE invader = ?", {character}).Int("n");
    });
    return count;
}

// Gives the text of the last notice found in the scene. An empty text stands for no notice, so a
// case can compare it directly without asking first whether one is there.
std::string RefusalWorld::LastNotice() {
    const std::vector<UINoticeDefault*> notices = Node::FindComponents<UINoticeDefault>();
    if (notices.empty()) {
        return "";
    }
    return Ref(notices.back()->GetNode().GetComponentInChildren<Text>())->PlainText();
}

bool RefusalWorld::IsInputLocked() {
    return InputManager::IsLocked();
}

}  // namespace ember

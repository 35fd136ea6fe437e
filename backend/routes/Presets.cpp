/*
 * Keeps each character's presets in the database and turns a change of them into a change of what
 * the character wears. A preset points at one demon and one transport setting by slot, and exactly
 * the equipped preset's two settings count as worn. The handlers check ownership, write the rows,
 * and where companions may be affected call WearCurrent, which passes the settings on to the
 * companion modules and gathers their lists. SetCurrent and SetCurrentBeastDemon go the other way
 * and record a companion in the current setting. Two listeners reuse the same readers to fill the
 * load answer and the view of an opponent.
 */
#include "backend/routes/Presets.h"

#include <algorithm>

#include "backend/common/Integrated.h"
#include "backend/common/Saves.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/routes/BeastDemons.h"
#include "backend/routes/Carriages.h"
#include "backend/routes/Egos.h"
#include "backend/routes/Souls.h"
#include "backend/routes/Wings.h"
#include "sdk/cloud/preset/PresetRecords.h"
#include "tables/shared/PresetRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

/// What a name change's `presetType` names.
enum class NamedPreset {
    // The numbers are part of the request format: Rename casts `presetType` straight to this enum,
    // so renumbering a value would send a name to another table.
    Preset = 0,
    Demon = 1,
    Transport = 2,
};

// Rename compares this with std::string::size, so it counts bytes: 40 ASCII letters fit and 41 are
// refused, while letters of three bytes in UTF-8 reach the limit after 13.
constexpr int MAX_NAME_LENGTH = 40;
// Stands for an empty place in a setting. It has to agree with the -1 that the schema gives new
// rows by default, since both are read back through the same columns.
constexpr int NO_ITEM = NO_PRESET_ITEM;

// Every preset slot starts with the first demon and transport setting, and the first slot is equipped.
const Schema SCHEMA{"presets",
                    {R"(
    CREATE TABLE presets (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        character INTEGER NOT NULL REFERENCES characters,
        slot INTEGER NOT NULL,
        name TEXT NOT NULL DEFAULT '',
        is_equipped INTEGER NOT NULL DEFAULT 0,
        appearance INTEGER NOT NULL DEFAULT 0,
        skill_tab INTEGER NOT NULL DEFAULT 0,
        passive_tab INTEGER NOT NULL DEFAULT 0,
        demon_slot INTEGER NOT NULL DEFAULT 0,
        transport_slot INTEGER NOT NULL DEFAULT 0,
        UNIQUE (character, slot)
    ) STRICT
)",
                     R"(
    CREATE TABLE preset_demons (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        character INTEGER NOT NULL REFERENCES characters,
        slot INTEGER NOT NULL,
        name TEXT NOT NULL DEFAULT '',
        soul INTEGER NOT NULL DEFAULT -1,
        wing INTEGER NOT NULL DEFAULT -1,
        ego INTEGER NOT NULL DEFAULT -1,
        UNIQUE (character, slot)
    ) STRICT
)",
                     R"(
    CREATE TABLE preset_transports (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        character INTEGER NOT NULL REFERENCES characters,
        slot INTEGER NOT NULL,
        name TEXT NOT NULL DEFAULT '',
        carriage INTEGER NOT NULL DEFAULT -1,
        beast_demon INTEGER NOT NULL DEFAULT -1,
        beast_demon_pk INTEGER NOT NULL DEFAULT -1,
        UNIQUE (character, slot)
    ) STRICT
)",
                     R"(
    CREATE TABLE preset_contents (
        character INTEGER NOT NULL REFERENCES characters,
        content INTEGER NOT NULL,
        preset INTEGER NOT NULL REFERENCES presets,
        PRIMARY KEY (character, content)
    ) STRICT
)"}};

// Base of the bodies that name a preset by its row id. Describe is not virtual, so each derived
// body calls this one by name before it adds its own field; without that call `presetId` would
// stay 0.
struct EquipBody {
    int presetId = 0;

    void Describe(Fields& f) { f.Required("presetId", presetId); }
};

struct DemonEquipBody : EquipBody {
    int presetDemonId = 0;

    void Describe(Fields& f) {
        EquipBody::Describe(f);
        f.Required("presetDemonId", presetDemonId);
    }
};

struct TransportEquipBody : EquipBody {
    int presetTransportId = 0;

    void Describe(Fields& f) {
        EquipBody::Describe(f);
        f.Required("presetTransportId", presetTransportId);
    }
};

// Carries the whole content of a demon setting, not a difference: FillDemon writes all three ids,
// so a client that changes only the wing must send the current soul and ego again, or -1 to leave
// a place empty.
struct DemonDetailBody {
    int presetDemonId = 0;
    int soulId = NO_ITEM;
    int wingId = NO_ITEM;
    int egoId = NO_ITEM;

    void Describe(Fields& f) {
        f.Required("presetDemonId", presetDemonId);
        f.Required("soulId", soulId);
        f.Required("wingId", wingId);
        f.Required("egoId", egoId);
    }
};

// Unlike the stored row it has no kind for the beast demon; FillTransport derives that from the id
// of the held one.
struct TransportDetailBody {
    int presetTransportId = 0;
    int carriageId = NO_ITEM;
    int beastDemonPkId = NO_ITEM;

    void Describe(Fields& f) {
        f.Required("presetTransportId", presetTransportId);
        f.Required("carriageId", carriageId);
        f.Required("beastDemonPkId", beastDemonPkId);
    }
};

// `presetId` is a row id in the table that `presetType` selects. The three tables number their
// rows separately, so the same id can exist in each and means nothing without the type.
struct NameBody {
    int presetType = 0;
    int presetId = 0;
    std::string name;

    void Describe(Fields& f) {
        f.Required("presetType", presetType);
        f.Required("presetId", presetId);
        f.Required("name", name);
    }
};

struct SkillTabBody : EquipBody {
    int equippedSkillTabIndex = 0;

    void Describe(Fields& f) {
        EquipBody::Describe(f);
        f.Required("equippedSkillTabIndex", equippedSkillTabIndex);
    }
};

struct PassiveTabBody : EquipBody {
    int equippedPassiveTabIndex = 0;

    void Describe(Fields& f) {
        EquipBody::Describe(f);
        f.Required("equippedPassiveTabIndex", equippedPassiveTabIndex);
    }
};

struct ContentBody {
    std::vector<ContentPresetDto> presetContents;

    void Describe(Fields& f) { f.Required("presetContents", presetContents); }
};

/// Gives a character that has none its presets and settings, as many as the shared tables say.
void EnsurePresets(Context& context, int characterId) {
    const SharedStaticDataWrapper& shared = context.Shared();
    // Slots run from 0 to the count less one: a count of 3 gives 0, 1 and 2. The UNIQUE
    // (character, slot) constraint makes the insert skip a slot that is already there, so repeated
    // calls keep names and contents, a raised count adds just the new slots, and a lowered one
    // deletes nothing.
    for (int slot = 0; slot < shared.presetConstData->presetDemonCount; ++slot) {
        context.db.Run("INSERT OR IGNORE INTO preset_demons (character, slot) VALUES (?, ?)",
                       {characterId, slot});
    }
    for (int slot = 0; slot < shared.presetConstData->presetTransportCount; ++slot) {
        context.db.Run("INSERT OR IGNORE INTO preset_transports (character, slot) VALUES (?, ?)",
                       {characterId, slot});
    }
    // A preset's slot is the id of its table row, not a running number, so the slots may have gaps
    // or start above 0 if the table's ids do.
    for (const PresetData& row : shared.presetData) {
        context.db.Run("INSERT OR IGNORE INTO presets (character, slot) VALUES (?, ?)",
                       {characterId, row.id});
    }
    // Checked after the inserts, so that a new character already has rows to choose from. A
    // character with an equipped preset keeps it; otherwise the lowest slot is equipped, which
    // gives CurrentDemon and CurrentTransport a preset to join on.
    const bool hasEquipped =
        context.db.First("SELECT id FROM presets WHERE character = ? AND is_equipped", {characterId})
            .has_value();
    if (!hasEquipped) {
        context.db.Run(
            "UPDATE presets SET is_equipped = 1 WHERE id = "
            "(SELECT id FROM presets WHERE character = ? ORDER BY slot LIMIT 1)",
            {characterId});
    }
}

// A setting has two numbers: the row id, by which requests name it, and the slot, sent as `order`,
// by which a preset refers to it. Mixing them up would pick another setting.
ServerDataPresetDemon DemonOf(const Row& row) {
    return {
        .presetDemonId = row.Int("id"),
        .name = row.Text("name"),
        .soulId = row.Int("soul"),
        .wingId = row.Int("wing"),
        .egoId = row.Int("ego"),
        .order = row.Int("slot"),
    };
}

ServerDataPresetTransport TransportOf(const Row& row) {
    return {
        .presetTransportId = row.Int("id"),
        .name = row.Text("name"),
        .carriageId = row.Int("carriage"),
        .beastDemonId = row.Int("beast_demon"),
        .beastDemonPkId = row.Int("beast_demon_pk"),
        .order = row.Int("slot"),
    };
}

/// A setting that a preset names but that is not stored still gives its slot.
template <class Record>
std::shared_ptr<Record> SettingOfSlot(const std::optional<Row>& row, Record (*read)(const Row&), int slot) {
    // A missing row gives a default-built record, so the pointer is never null and callers may
    // dereference it. With no row for slot 5 the result is an empty record whose `order` is 5. For
    // a stored row the assignment below changes nothing, as its order is already its slot.
    auto setting = std::make_shared<Record>(row ? read(*row) : Record{});
    setting->order = slot;
    return setting;
}

// Needs a row with all columns of `presets`, and takes the character from it rather than from the
// caller. It runs two more queries for each preset, to replace the slot numbers by the settings
// they stand for.
ServerDataPreset PresetOf(Context& context, const Row& row) {
    const int characterId = row.Int("character");
    const int demonSlot = row.Int("demon_slot");
    const int transportSlot = row.Int("transport_slot");
    const std::optional<Row> demon = context.db.First(
        "SELECT * FROM preset_demons WHERE character = ? AND slot = ?", {characterId, demonSlot});
    const std::optional<Row> transport = context.db.First(
        "SELECT * FROM preset_transports WHERE character = ? AND slot = ?", {characterId, transportSlot});
    return {
        .order = row.Int("slot"),
        .presetId = row.Int("id"),
        .name = row.Text("name"),
        .isEquipped = row.Bool("is_equipped"),
        .appearanceType = row.Int("appearance"),
        .equippedSkillTabIndex = row.Int("skill_tab"),
        .equippedPassiveTabIndex = row.Int("passive_tab"),
        .presetDemon = SettingOfSlot(demon, DemonOf, demonSlot),
        .presetTransport = SettingOfSlot(transport, TransportOf, transportSlot),
    };
}

// Creates what is missing before it reads, so the first request of a character already shows its
// presets. This means that even a GET may write.
ResponseGetMyPreset ListPresets(Context& context, int characterId) {
    EnsurePresets(context, characterId);
    ResponseGetMyPreset answer;
    for (const Row& row :
         context.db.Rows("SELECT * FROM presets WHERE character = ? ORDER BY slot", {characterId})) {
        answer.presets.push_back(PresetOf(context, row));
    }
    return answer;
}

ResponseGetDemonPreset ListDemons(Context& context, int characterId) {
    EnsurePresets(context, characterId);
    ResponseGetDemonPreset answer;
    const std::vector<Row> rows =
        context.db.Rows("SELECT * FROM preset_demons WHERE character = ? ORDER BY slot", {characterId});
    std::ranges::transform(rows, std::back_inserter(answer.presetDemons), DemonOf);
    return answer;
}

ResponseGetTransportPreset ListTransports(Context& context, int characterId) {
    EnsurePresets(context, characterId);
    ResponseGetTransportPreset answer;
    const std::vector<Row> rows =
        context.db.Rows("SELECT * FROM preset_transports WHERE character = ? ORDER BY slot", {characterId});
    std::ranges::transform(rows, std::back_inserter(answer.presetTransports), TransportOf);
    return answer;
}

// Lists only contents that have an assignment; the fallback of PresetOfContent does not appear
// here.
ResponseGetContentPreset ListContents(Context& context, int characterId) {
    EnsurePresets(context, characterId);
    ResponseGetContentPreset answer;
    // Of the assignment only `content` is selected beside `presets.*`. Both tables have a
    // `character` column, and selecting it twice would leave PresetOf with two columns of one
    // name.
    const std::vector<Row> rows = context.db.Rows(
        "SELECT contents.content, presets.* FROM preset_contents AS contents "
        "JOIN presets ON presets.id = contents.preset WHERE contents.character = ? ORDER BY contents.content",
        {characterId});
    for (const Row& row : rows) {
        answer.presetContents.push_back(
            {row.Int("content"), std::make_shared<ServerDataPreset>(PresetOf(context, row))});
    }
    return answer;
}

// Each of these refuses an id that is not the character's own.

/// `select` takes the id and the character.
Row Owned(Call& call, Sql select, int id, const std::string& refusal) {
    // Runs before the lookup so that every change starts from a full set of rows with one equipped
    // preset, which WearCurrent relies on afterwards. A missing row and a row of another character
    // are refused alike, with the same message.
    EnsurePresets(call, call.characterId);
    const std::optional<Row> row = call.db.First(select, {id, call.characterId});
    if (!row) {
        throw Refusal::ByRule(refusal);
    }
    return *row;
}

// Some callers drop the returned row and call this for its refusal alone, so the call must stay
// ahead of their UPDATE, whose WHERE clause names just the preset's id.
Row OwnPreset(Call& call, int presetId) {
    return Owned(call, "SELECT * FROM presets WHERE id = ? AND character = ?", presetId,
                 "The character has no such preset");
}

Row OwnDemon(Call& call, int presetDemonId) {
    return Owned(call, "SELECT * FROM preset_demons WHERE id = ? AND character = ?", presetDemonId,
                 "The character has no such demon preset");
}

Row OwnTransport(Call& call, int presetTransportId) {
    return Owned(call, "SELECT * FROM preset_transports WHERE id = ? AND character = ?", presetTransportId,
                 "The character has no such transport preset");
}

// Checks the lower bound only: -1 passes as nothing, -2 is refused. Whether the character holds
// the companion is not asked here.
void RequireItemId(int id) {
    Require(id >= NO_ITEM, "An id is below -1");
}

/// The current preset's demon setting.
std::optional<Row> CurrentDemon(Context& context, int characterId) {
    // Joins on the slot within the same character, because slot numbers repeat from one character
    // to the next. `s.*` makes `id` the id of the setting and not of the preset, which SetCurrent
    // needs for its UPDATE. The result is empty when no preset is equipped or its slot has no row.
    return context.db.First(
        "SELECT s.* FROM preset_demons s JOIN presets p ON p.character = s.character AND p.demon_slot = "
        "s.slot "
        "WHERE p.character = ? AND p.is_equipped = 1",
        {characterId});
}

std::optional<Row> CurrentTransport(Context& context, int characterId) {
    return context.db.First(
        "SELECT s.* FROM preset_transports s JOIN presets p ON p.character = s.character "
        "AND p.transport_slot = s.slot WHERE p.character = ? AND p.is_equipped = 1",
        {characterId});
}

/// Wears what the current preset names, and answers with every companion of the kinds that it names.
ResponsePresetUpdateList WearCurrent(Context& context, int characterId) {
    ResponsePresetUpdateList answer;
    if (const std::optional<Row> demon = CurrentDemon(context, characterId)) {
        // Every Wear has to come before the matching List, or the answer would show the companion
        // worn before the change. An empty place is passed on as -1, so a preset without a soul
        // takes the worn one off.
        Souls::Wear(context, characterId, demon->Int("soul"));
        Wings::Wear(context, characterId, demon->Int("wing"));
        Egos::Wear(context, characterId, demon->Int("ego"));
        ResponseGetSoulList souls = Souls::List(context, characterId);
        ResponseGetWingList wings = Wings::List(context, characterId);
        ResponseGetEgoList egos = Egos::List(context, characterId);
        answer.demonSetting = {.souls = std::move(souls.souls),
                               .equippedSoul = souls.equippedSoul,
                               .wings = std::move(wings.wings),
                               .equippedWing = wings.equippedWing,
                               .egos = std::move(egos.egos),
                               .equippedEgo = egos.equippedEgo};
    }
    if (const std::optional<Row> transport = CurrentTransport(context, characterId)) {
        Carriages::Wear(context, characterId, transport->Int("carriage"));
        ResponseGetCarriageList carriages = Carriages::List(context, characterId);
        answer.transportSetting.carriages = std::move(carriages.carriages);
        answer.transportSetting.equippedCarriage = carriages.equippedCarriage;
        // The beast demon is worn by the id of the held one, not by its kind, since the setting
        // stores both. Only the worn one goes into the answer, without a list of those held,
        // unlike the carriages above.
        BeastDemons::Wear(context, characterId, transport->Int("beast_demon_pk"));
        answer.transportSetting.equippedBeastDemon =
            BeastDemons::List(context, characterId).equippedBeastDemon;
    }
    return answer;
}

ResponsePresetUpdateList EquipPreset(Call& call, const EquipBody& body) {
    // Has to come first: the UPDATE below touches all presets of the character, so an id that is
    // not among them would leave none equipped.
    OwnPreset(call, body.presetId);
    // The comparison yields 1 for the chosen row and 0 for the others, so one statement moves the
    // mark. With presets 7, 8 and 9 and body id 8 the marks become 0, 1, 0, and there is no moment
    // with two equipped presets or none.
    call.db.Run("UPDATE presets SET is_equipped = (id = ?) WHERE character = ?",
                {body.presetId, call.characterId});
    return WearCurrent(call, call.characterId);
}

// The body brings the setting's row id, but the preset stores its slot, so the row is fetched to
// translate one into the other. Several presets may point at the same slot and then share one
// setting. The preset need not be the equipped one; if it is not, WearCurrent just wears the
// unchanged current settings again.
ResponsePresetUpdateList EquipDemon(Call& call, const DemonEquipBody& body) {
    OwnPreset(call, body.presetId);
    const Row demon = OwnDemon(call, body.presetDemonId);
    call.db.Run("UPDATE presets SET demon_slot = ? WHERE id = ?", {demon.Int("slot"), body.presetId});
    return WearCurrent(call, call.characterId);
}

ResponsePresetUpdateList EquipTransport(Call& call, const TransportEquipBody& body) {
    OwnPreset(call, body.presetId);
    const Row transport = OwnTransport(call, body.presetTransportId);
    call.db.Run("UPDATE presets SET transport_slot = ? WHERE id = ?", {transport.Int("slot"), body.presetId});
    return WearCurrent(call, call.characterId);
}

// Writes the setting itself, so the change shows in every preset that points at its slot. What is
// worn changes only if the equipped preset is one of these.
ResponsePresetUpdateList FillDemon(Call& call, const DemonDetailBody& body) {
    for (const int id : {body.soulId, body.wingId, body.egoId}) {
        RequireItemId(id);
    }
    OwnDemon(call, body.presetDemonId);
    call.db.Run("UPDATE preset_demons SET soul = ?, wing = ?, ego = ? WHERE id = ?",
                {body.soulId, body.wingId, body.egoId, body.presetDemonId});
    return WearCurrent(call, call.characterId);
}

/// Only the owned beast demon's own id comes: its kind is read from the one held, so that the preset shows it
/// and a beast demon the character does not hold whole is refused.
ResponsePresetUpdateList FillTransport(Call& call, const TransportDetailBody& body) {
    RequireItemId(body.carriageId);
    RequireItemId(body.beastDemonPkId);
    OwnTransport(call, body.presetTransportId);
    // The kind is looked up only for a real id. With -1 the lookup is skipped and both columns
    // become -1, which is how a beast demon is removed from the setting.
    const bool hasBeastDemon = body.beastDemonPkId != NO_ITEM;
    const int beastDemon =
        hasBeastDemon ? BeastDemons::KindOfHeld(call, call.characterId, body.beastDemonPkId) : NO_ITEM;
    // Kind and own id are written together, so that the kind shown cannot drift from the beast
    // demon that is worn.
    call.db.Run("UPDATE preset_transports SET carriage = ?, beast_demon = ?, beast_demon_pk = ? WHERE id = ?",
                {body.carriageId, beastDemon, body.beastDemonPkId, body.presetTransportId});
    return WearCurrent(call, call.characterId);
}

// Changes a label only, so it neither calls WearCurrent nor returns lists. The length is checked
// before the kind and the owner, and an empty name is accepted.
ResponseBase Rename(Call& call, const NameBody& body) {
    if (static_cast<int>(body.name.size()) > MAX_NAME_LENGTH) {
        throw Refusal::ByRule("The name is too long");
    }
    // The cast lets any int through, so a type such as 3 matches no case, leaves the switch and
    // ends at the Require below it.
    switch (static_cast<NamedPreset>(body.presetType)) {
        case NamedPreset::Preset:
            OwnPreset(call, body.presetId);
            call.db.Run("UPDATE presets SET name = ? WHERE id = ?", {body.name, body.presetId});
            return {};
        case NamedPreset::Demon:
            OwnDemon(call, body.presetId);
            call.db.Run("UPDATE preset_demons SET name = ? WHERE id = ?", {body.name, body.presetId});
            return {};
        case NamedPreset::Transport:
            OwnTransport(call, body.presetId);
            call.db.Run("UPDATE preset_transports SET name = ? WHERE id = ?", {body.name, body.presetId});
            return {};
    }
    Require(false, "No such kind of preset");
    return {};
}

ResponseBase ChooseSkillTab(Call& call, const SkillTabBody& body) {
    const int tabs = call.Shared().presetConstData->presetSkillCount;
    // Tabs count from 0, so a count of 3 allows 0, 1 and 2. The limit comes from the shared tables
    // at each request, and a tab stored earlier is not checked again when it is read.
    Require(body.equippedSkillTabIndex >= 0 && body.equippedSkillTabIndex < tabs, "No such skill tab");
    OwnPreset(call, body.presetId);
    call.db.Run("UPDATE presets SET skill_tab = ? WHERE id = ?", {body.equippedSkillTabIndex, body.presetId});
    return {};
}

ResponseBase ChoosePassiveTab(Call& call, const PassiveTabBody& body) {
    Require(body.equippedPassiveTabIndex >= 0, "No such passive tab");
    OwnPreset(call, body.presetId);
    call.db.Run("UPDATE presets SET passive_tab = ? WHERE id = ?",
                {body.equippedPassiveTabIndex, body.presetId});
    return {};
}

// A content exists when the shared table has a row with this id. PresetOfContent uses the same
// test to tell contents with a fallback preset from fights outside them.
bool IsContent(const Context& context, int contentId) {
    const auto& rows = context.Shared().presetContentData;
    return std::ranges::find(rows, contentId, &PresetContentData::id) != rows.end();
}

/// All or nothing: one unknown content or foreign preset refuses the whole change.
ResponseGetContentPreset AssignContents(Call& call, const ContentBody& body) {
    for (const ContentPresetDto& assignment : body.presetContents) {
        if (!IsContent(call, assignment.contentId)) {
            throw Refusal::ByRule("No such content");
        }
        OwnPreset(call, assignment.presetId);
        // The primary key is (character, content), so a new assignment replaces the old one, and
        // if a body names a content twice the later entry wins: content 5 with preset 11 and then
        // 12 ends as 12. Contents that the body leaves out keep their preset.
        call.db.Run("INSERT OR REPLACE INTO preset_contents (character, content, preset) VALUES (?, ?, ?)",
                    {call.characterId, assignment.contentId, assignment.presetId});
    }
    return ListContents(call, call.characterId);
}

// The route handlers only unpack the call. The work sits in the List functions, which take a
// character id, so that AddPresets can use them without a request of its own.
ResponseGetMyPreset GetPresets(Call& call) {
    return ListPresets(call, call.characterId);
}

ResponseGetDemonPreset GetDemons(Call& call) {
    return ListDemons(call, call.characterId);
}

ResponseGetTransportPreset GetTransports(Call& call) {
    return ListTransports(call, call.characterId);
}

ResponseGetContentPreset GetContents(Call& call) {
    return ListContents(call, call.characterId);
}

// Uses the same readers as the GET routes, so the load and the single requests give the same data.
// As those readers create missing rows, loading a character also sets up its presets.
void AddPresets(Context& context, const IntegratedLoad& load) {
    load.answer.presetDemon = ListDemons(context, load.characterId);
    load.answer.presetTransport = ListTransports(context, load.characterId);
    load.answer.preset = ListPresets(context, load.characterId);
    load.answer.presetContent = ListContents(context, load.characterId);
}

/// The slot whose preset a content without an assignment is fought with, as the game shows it.
constexpr int FALLBACK_SLOT = 0;

/// The preset that a fight in the content wears: the one assigned to it; outside the contents, the equipped
/// one.
std::optional<Row> PresetOfContent(Context& context, int characterId, int contentId) {
    // Nothing here creates rows, so looking at another character does not give it presets. A
    // character without any gets an empty result on each path.
    if (!IsContent(context, contentId)) {
        return context.db.First("SELECT * FROM presets WHERE character = ? AND is_equipped", {characterId});
    }
    const std::optional<Row> assigned = context.db.First(
        "SELECT presets.* FROM preset_contents AS contents JOIN presets ON presets.id = contents.preset "
        "WHERE contents.character = ? AND contents.content = ?",
        {characterId, contentId});
    // An assignment wins even over the equipped preset. Without one the preset in slot 0 is taken,
    // not the equipped one, so a character with slot 2 equipped still fights an unassigned content
    // with slot 0.
    return assigned ? assigned
                    : context.db.First("SELECT * FROM presets WHERE character = ? AND slot = ?",
                                       {characterId, FALLBACK_SLOT});
}

/// Of the held ones, the one that a setting names; none when it names none, or one no longer held.
template <class Record>
std::optional<Record> NamedOf(const std::vector<Record>& held, int Record::* id, int named) {
    // The member pointer serves as the projection, which lets one template search souls, wings,
    // egos and carriages by their own id fields. The result is a copy, so it does not depend on
    // the vector afterwards.
    const auto found = std::ranges::find(held, named, id);
    return found == held.end() ? std::nullopt : std::optional(*found);
}

/// The beast demons held, marked by the one that a transport setting names, which is worn only when held
/// whole.
std::optional<BeastDemonDto> MarkNamedBeastDemon(std::vector<BeastDemonDto>& held, int beastDemonPkId) {
    std::optional<BeastDemonDto> named;
    for (BeastDemonDto& beastDemon : held) {
        // Sets the flag on every entry, also to false, because the list comes marked with what is
        // worn now, which may differ from the preset in question. The marking happens in the
        // caller's vector.
        beastDemon.isEquipped =
            beastDemon.pkId == beastDemonPkId && beastDemon.beastDemonType == BeastDemonDto::WHOLE_TYPE;
        if (beastDemon.isEquipped) {
            named = beastDemon;
        }
    }
    return named;
}

/// The companions that a fight in the asked content wears, under the keys that the game's loadout switch
/// reads. A character that never had presets wears what the rest of the view shows.
void AddLoadoutToView(Context& context, const OpponentViewed& viewed) {
    const int characterId = viewed.characterId;
    const std::optional<Row> row = PresetOfContent(context, characterId, viewed.contentId);
    // Returns before any key is written, so the answer stays exactly as it was handed in.
    if (!row) {
        return;
    }
    // The two references below point into this object, so it has to stay alive for the whole
    // function. Both pointers are set, since SettingOfSlot makes a record even for a missing row.
    const ServerDataPreset preset = PresetOf(context, *row);
    const ServerDataPresetDemon& demon = *preset.presetDemon;
    const ServerDataPresetTransport& transport = *preset.presetTransport;
    JsonObject& answer = viewed.answer;
    // Only the List functions are called, never Wear, so a view leaves the character's worn
    // companions alone. What counts as equipped is found by the preset's ids with NamedOf, not
    // taken from the lists' own equipped fields.
    const ResponseGetSoulList souls = Souls::List(context, characterId);
    answer["souls"] = JsonValue(souls.souls);
    answer["equippedSoul"] = JsonValue(NamedOf(souls.souls, &SoulDto::soulId, demon.soulId));
    const ResponseGetWingList wings = Wings::List(context, characterId);
    answer["wings"] = JsonValue(wings.wings);
    answer["equippedWing"] = JsonValue(NamedOf(wings.wings, &WingDto::wingId, demon.wingId));
    const ResponseGetEgoList egos = Egos::List(context, characterId);
    answer["egos"] = JsonValue(egos.egos);
    answer["equippedEgo"] = JsonValue(NamedOf(egos.egos, &EgoDto::egoId, demon.egoId));
    const ResponseGetCarriageList carriages = Carriages::List(context, characterId);
    answer["carriages"] = JsonValue(carriages.carriages);
    answer["equippedCarriage"] =
        JsonValue(NamedOf(carriages.carriages, &CarriageDto::carriageId, transport.carriageId));
    std::vector<BeastDemonDto> beastDemons = BeastDemons::List(context, characterId).beastDemon;
    // Has to run before the list is written on the next line, because it corrects the flags in
    // `beastDemons`. In the other order the list would still mark what is worn now and could
    // contradict `equippedBeastDemon`.
    answer["equippedBeastDemon"] = JsonValue(MarkNamedBeastDemon(beastDemons, transport.beastDemonPkId));
    answer["beastDemons"] = JsonValue(beastDemons);
    answer["beastDemonCollections"] = JsonValue(BeastDemons::Collection(context, characterId).collection);
}

const Listener<IntegratedLoad> ON_LOAD{AddPresets};
const Listener<OpponentViewed> ON_VIEWED{AddLoadoutToView};

// Every route asks for the caller's own character, and no body carries a character id: the
// handlers use `call.characterId` throughout. The ids in the bodies are still checked, by the Own
// functions.
const Route ROUTES[] = {
    {GET, "/preset/{character}", Access::OwnCharacter, GetPresets},
    {GET, "/preset/{character}/demon", Access::OwnCharacter, GetDemons},
    {GET, "/preset/{character}/transport", Access::OwnCharacter, GetTransports},
    {GET, "/preset/{character}/content", Access::OwnCharacter, GetContents},
    {POST, "/preset/{character}/content", Access::OwnCharacter, AssignContents},
    {POST, "/preset/{character}/equip", Access::OwnCharacter, EquipPreset},
    {POST, "/preset/{character}/demon/equip", Access::OwnCharacter, EquipDemon},
    {POST, "/preset/{character}/transport/equip", Access::OwnCharacter, EquipTransport},
    {POST, "/preset/{character}/demon/detail", Access::OwnCharacter, FillDemon},
    {POST, "/preset/{character}/transport/detail", Access::OwnCharacter, FillTransport},
    {POST, "/preset/{character}/name", Access::OwnCharacter, Rename},
    {POST, "/preset/{character}/skill/equip", Access::OwnCharacter, ChooseSkillTab},
    {POST, "/preset/{character}/passive/equip", Access::OwnCharacter, ChoosePassiveTab},
};

}  // namespace

// A character that never asked for its presets gets them here, or the first preset change would take off
// what it wears.

void Presets::SetCurrent(Context& context, int characterId, Companion kind, int id) {
    EnsurePresets(context, characterId);
    // Carriages are stored in the transport setting, the other kinds in the demon setting. The row
    // chosen here must match the table in the switch, since its id is used there without a further
    // check.
    const std::optional<Row> setting = kind == Companion::Carriage ? CurrentTransport(context, characterId)
                                                                   : CurrentDemon(context, characterId);
    if (!setting) {
        return;
    }
    // One pair serves all four statements, so each must bind the companion first and the setting's
    // row second. SQL cannot bind a column name, hence a statement for each kind.
    const Database::Parameters values{id, setting->Int("id")};
    switch (kind) {
        case Companion::Soul:
            context.db.Run("UPDATE preset_demons SET soul = ? WHERE id = ?", values);
            break;
        case Companion::Wing:
            context.db.Run("UPDATE preset_demons SET wing = ? WHERE id = ?", values);
            break;
        case Companion::Ego:
            context.db.Run("UPDATE preset_demons SET ego = ? WHERE id = ?", values);
            break;
        case Companion::Carriage:
            context.db.Run("UPDATE preset_transports SET carriage = ? WHERE id = ?", values);
            break;
    }
}

// Takes kind and own id together and writes both, as FillTransport does, so a caller that takes
// the beast demon off has to pass -1 for each. It records the change only; wearing is left to the
// caller.
void Presets::SetCurrentBeastDemon(Context& context, int characterId, int beastDemonId, int beastDemonPkId) {
    EnsurePresets(context, characterId);
    if (const std::optional<Row> setting = CurrentTransport(context, characterId)) {
        context.db.Run("UPDATE preset_transports SET beast_demon = ?, beast_demon_pk = ? WHERE id = ?",
                       {beastDemonId, beastDemonPkId, setting->Int("id")});
    }
}

}  // namespace ember::backend

/*
 * Spoils the numbers of a save one at a time, and plays a save to name the figures that are not
 * finite. `CaseFinder` walks a record that a player has loaded, so each field's type decides its
 * spoils, and notes the path to it. `Spoilt` follows that path through the save's JSON and changes
 * a copy. The functions that play load a save and read its stats, power and skills through
 * `Figures`. A path must mean the same in both walks: a field by its name, or the first entry of a
 * list or map.
 */
#include "tests/support/SpoiltSaves.h"

#include <cmath>

#include "engine/base/Errors.h"
#include "engine/json/Fields.h"
#include "engine/platform/Assets.h"
#include "player/EnemyInfoManager.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/life_cycle/LifeCycleRules.h"
#include "player/rules/red_dots/ReddotRules.h"
#include "player/rules/skills/SkillCooldownRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/save/SaveCodec.h"
#include "session/save/SaveNames.h"
#include "tests/support/RecordingServices.h"

namespace ember::SpoiltSaves {
namespace {

constexpr std::string_view DECIMAL_MAX = "79228162514264337593543950335";
constexpr std::string_view DECIMAL_MIN = "-79228162514264337593543950335";
// Finite even in a float, which ends near 3.4e38, yet the product of two such values, 1e60,
// overflows one.
constexpr std::string_view HUGE_REAL = "1e30";
// Widest first, since `FirstHeld` takes the first that fits: a signed 16-bit field refuses
// everything down to 65535 and gets 32767.
constexpr std::initializer_list<std::string_view> HIGHEST_INTEGERS = {
    "9223372036854775807", "4294967295", "2147483647", "65535", "32767", "255", "127"};
/// A saved time is a number too: the calendar's ends, as a save writes them.
constexpr std::pair<const char*, const char*> CALENDAR_ENDS[] = {
    {"calendar's end", "9999-12-31T23:59:59.9999999"},
    {"calendar's start", "0001-01-01T00:00:00.0000000"},
};

// The digits stay text, so the longest integers and decimals are not rounded through a double on
// their way into the save.
JsonValue Number(std::string_view text) {
    return JsonValue(JsonNumber{std::string(text)});
}

/// Whether the value can hold that text; it is left as it was.
bool Holds(ValueRef value, std::string_view text) {
    // The trial writes into the record itself, so the old text is kept to put back.
    const std::string before = value.ToText();
    try {
        value.SetFromText(text);
    } catch (const ParseError&) {
        // Nothing is put back here: this relies on a refused text leaving the value unchanged.
        return false;
    }
    value.SetFromText(before);
    return true;
}

/// The first of the texts that the value can hold.
std::optional<std::string> FirstHeld(ValueRef value, std::initializer_list<std::string_view> texts) {
    for (const std::string_view text : texts) {
        if (Holds(value, text)) {
            return std::string(text);
        }
    }
    return std::nullopt;
}

/// Negative, the lowest and the highest, and not finite where the type can be, each as far as it reaches; a
/// saved time at either end of the calendar.
std::vector<Spoil> SpoilsOf(ValueRef value) {
    std::vector<Spoil> spoils;
    const auto add = [&](std::string name, const std::optional<std::string>& text) {
        // A spoil that the type cannot hold is dropped, so an unsigned field gets neither "-1" nor
        // "lowest".
        if (text && Holds(value, *text)) {
            spoils.push_back({std::move(name), Number(*text)});
        }
    };
    switch (value.Kind()) {
        case ValueKind::Integer:
            add("-1", "-1");
            add("lowest", FirstHeld(value, {"-9223372036854775808", "-2147483648", "-32768", "-128"}));
            add("highest", FirstHeld(value, HIGHEST_INTEGERS));
            break;
        case ValueKind::Decimal:
            add("-1", "-1.0");
            add("lowest", std::string(DECIMAL_MIN));
            add("highest", std::string(DECIMAL_MAX));
            break;
        case ValueKind::String:
        case ValueKind::DateTime:
            // A text counts as a time only when it parses as one; other texts, such as names, get
            // no spoils.
            if (DateTime::TryParse(value.ToText())) {
                for (const auto& [name, time] : CALENDAR_ENDS) {
                    spoils.push_back({name, JsonValue(time)});
                }
            }
            break;
        case ValueKind::Float:
        case ValueKind::Double:
            add("-1", "-1.0");
            add("lowest", "-" + std::string(HUGE_REAL));
            add("highest", std::string(HUGE_REAL));
            // JSON has no numbers for these, and a save writes them as texts.
            for (const char* notFinite : {"NaN", "Infinity", "-Infinity"}) {
                spoils.push_back({notFinite, JsonValue(notFinite)});
            }
            break;
        default:
            break;
    }
    return spoils;
}

/// Lists a case for every way to spoil every number of a record, with the first entry of each list and map;
/// or, where it `copies`, a copy of the first entry of each map.
class CaseFinder final : public EntryVisitor {
public:
    CaseFinder(LocalSaveDataType type, bool copies) : type(type), copies(copies) {}

    std::vector<Case> cases;

    // Each step is pushed before its value is walked and popped after, so `path` leads to the
    // current value whenever a case copies it.
    void Walk(ValueRef value) {
        switch (value.Kind()) {
            case ValueKind::Record:
                for (const Field& field : FieldsOf(value)) {
                    path.push_back({std::string(field.name)});
                    Walk(field.value);
                    path.pop_back();
                }
                break;
            case ValueKind::Nullable:
                // Null, or the value itself without a step of its own.
                value.ForEachEntry(*this);
                break;
            case ValueKind::List:
            case ValueKind::Map:
                // Tells `Visit` that its calls come from a list or map, whose entries take a step,
                // and not from a nullable, whose value takes none.
                isInEntries = true;
                isFirstEntry = true;
                value.ForEachEntry(*this);
                isInEntries = false;
                break;
            default:
                if (copies) {
                    break;
                }
                AddCases(value, false);
                // Any plain field can be missing, even a text that has no spoils. An entry has no
                // field name to remove, and neither has the record itself.
                if (!path.empty() && !path.back().IsEntry()) {
                    cases.push_back({type, path, false, {"missing", std::nullopt}});
                }
                break;
        }
    }

    void Visit(const ValueRef* key, ValueRef value) override {
        if (!isInEntries) {
            Walk(value);
            return;
        }
        if (!isFirstEntry) {
            return;
        }
        // Cleared while inside the entry, so that a nullable in it is passed through and not taken
        // for another entry.
        isInEntries = false;
        // A step without a field name stands for the first entry.
        path.push_back({});
        if (copies) {
            AddCopy(key);
        } else if (key && key->Kind() == ValueKind::Integer && key->ToText() == key->IntegerText()) {
            // A key written by its name is no number.
            AddCases(*key, true);
        }
        Walk(value);
        path.pop_back();
        // A list or map inside this entry has changed both flags, and an empty one leaves
        // `isFirstEntry` true. Unless they are set again, the outer walk would go into its second
        // entry as well.
        isInEntries = true;
        isFirstEntry = false;
    }

private:
    void AddCases(ValueRef value, bool isKey) {
        for (Spoil& spoil : SpoilsOf(value)) {
            cases.push_back({type, path, isKey, std::move(spoil)});
        }
    }

    void AddCopy(const ValueRef* key) {
        // A list's entries have no key, and a text key has no highest number, so neither gets a
        // copy.
        if (!key || key->Kind() != ValueKind::Integer) {
            return;
        }
        if (const std::optional<std::string> highest = FirstHeld(*key, HIGHEST_INTEGERS)) {
            cases.push_back({type, path, true, {"copied under the highest", Number(*highest)}, true});
        }
    }

    LocalSaveDataType type;
    bool copies;
    std::vector<Step> path;
    bool isInEntries = false;
    bool isFirstEntry = false;
};

// Takes one step of a case's path in the JSON. Null means that the field is absent, the container
// is empty or the value is of another kind, and `Spoilt` throws then.
JsonValue* Member(JsonValue& json, const Step& step) {
    if (!step.IsEntry()) {
        return json.IsObject() ? json.AsObject().Find(step.field) : nullptr;
    }
    if (json.IsArray()) {
        return json.AsArray().empty() ? nullptr : &json.AsArray().front();
    }
    if (json.IsObject() && json.AsObject().Count() > 0) {
        return &json.AsObject().begin()->second;
    }
    return nullptr;
}

std::vector<Case> FindCases(const Save& save, LocalSaveDataType type, bool copies) {
    // A throwaway player: the trial writes of `Holds` land in its records and never in the save.
    // It must outlive the walk, which refers to those records.
    PlayerState loaded(std::make_unique<RecordingServices>());
    // The save must be sound before it is spoilt, or the cases would not describe its own record.
    if (!loaded.LoadDataFromJson(type, save.At(SaveNames::GetDatabaseDataPath(type)).ToJson())) {
        throw ArgumentError("The save's own " + EnumName(type) + " does not load");
    }
    CaseFinder finder(type, copies);
    finder.Walk(SaveCodec::RecordOf(loaded.Records(), type));
    // A member of a local is not moved on return by itself, so without `std::move` the whole list
    // would be copied.
    return std::move(finder.cases);
}

/// Names the figures that are not finite.
class Figures {
public:
    std::vector<std::string> notFinite;
    /// Every reading by name, where it is asked for: naming each costs the sweep its time.
    std::optional<std::map<std::string, double>> all;

    void Read(const StatMap& stats, std::string_view what) {
        for (const StatType type : EnumValues<StatType>()) {
            // The name goes in as a function, so a finite reading builds no text unless `all` is
            // set.
            Read(stats[type], [&] { return std::string(what) + " " + EnumName(type); });
        }
    }

    void Read(double value, const std::function<std::string()>& what) {
        if (!std::isfinite(value)) {
            notFinite.push_back(what() + " is " + std::to_string(value));
        }
        if (all) {
            (*all)[what()] = value;
        }
    }

    void Read(double value, std::string_view what) {
        Read(value, [&] { return std::string(what); });
    }

    /// The stats of every source and their totals, the battle power, and each owned skill as a fight uses it.
    void ReadAll(PlayerState& player) {
        for (const StatSource source : EnumValues<StatSource>()) {
            Read(player.StatsOf(source), EnumName(source));
        }
        TotalStatRules& totals = player.TotalStats();
        Read(totals.GetTotalStatMapForUI(), "the screens' total");
        Read(totals.GetTotalBattleStatMap(), "the fight's total");
        Read(totals.GetBattlePowerStatMap(), "the power's total");
        Read(totals.GetUserFinalPower(), "the battle power");
        Read(totals.GetUserBattlePower(), "the stored battle power");

        const SkillCooldownRules& skills = player.SkillCooldowns();
        for (const int64_t id : player.Records().skillMap.Keys()) {
            // The inner function keeps only a view of `what`, which holds because the callers
            // below pass literals.
            const auto skill = [id](std::string_view what) {
                return [id, what] { return "skill " + std::to_string(id) + " " + std::string(what); };
            };
            Read(skills.GetSkillCoolTime(id), skill("cooldown"));
            Read(skills.GetSkillDelayTime(id), skill("delay"));
            Read(skills.GetSkillRange(id), skill("range"));
            Read(skills.GetSkillAttackCount(id), skill("hit count"));
            Read(skills.GetSkillBaseDamageMod(id), skill("damage"));
            Read(skills.GetSkillEffectTime(id), skill("effect time"));
        }
    }
};

}  // namespace

// A path of `items`, first entry, `level` reads as the type's name and then `.items[0].level -1`;
// a spoilt key reads as `.items[0] key highest`.
std::string Case::Name() const {
    std::string name = EnumName(type);
    for (const Step& step : path) {
        name += step.IsEntry() ? "[0]" : "." + step.field;
    }
    return name + (isKey ? " key " : " ") + spoil.name;
}

Save LateGame() {
    return Json::Parse<JsonObject>(Assets::Read("tests/late_game.json"));
}

std::vector<Case> CasesOf(const Save& save, LocalSaveDataType type) {
    return FindCases(save, type, false);
}

std::vector<Case> CopiesOf(const Save& save, LocalSaveDataType type) {
    return FindCases(save, type, true);
}

// Takes the save by value, so the caller's stays as it was and can serve the next case.
Save Spoilt(Save save, const Case& spoilt) {
    JsonValue* at = &save[SaveNames::GetDatabaseDataPath(spoilt.type)];
    JsonValue* parent = nullptr;
    for (const Step& step : spoilt.path) {
        // Trails `at` by one step. At the end it is the map whose key changes, or the object that
        // loses a field.
        parent = at;
        at = Member(*at, step);
        if (!at) {
            throw ArgumentError("The save has no " + spoilt.Name());
        }
    }
    if (spoilt.isKey) {
        JsonObject& map = parent->AsObject();
        // Copied before the removal below, which destroys the original.
        JsonValue entry = map.begin()->second;
        // With a 32-bit key, `{"7": x}` becomes `{"2147483647": x}` when the key is spoilt, and
        // `{"7": x, "2147483647": x}` when the entry is copied.
        if (!spoilt.isCopy) {
            map.Remove(map.begin()->first);
        }
        map.Set(spoilt.spoil.json->AsNumber().text, std::move(entry));
    } else if (spoilt.spoil.json) {
        *at = *spoilt.spoil.json;
    } else {
        parent->AsObject().Remove(spoilt.path.back().field);
    }
    return save;
}

// Goes through loading, start-up, figures, red dots and saving in that order. Only figures that
// are not finite are returned; whatever a step throws goes on to the caller.
std::vector<std::string> PlayAsThePlayer(const Save& save) {
    PlayerState player(std::make_unique<RecordingServices>());
    for (const LocalSaveDataType type : SaveNames::AllTypes()) {
        if (const JsonValue* record = save.Find(SaveNames::GetDatabaseDataPath(type))) {
            // A refused record is an accepted outcome: the run goes on without it.
            std::ignore = player.LoadDataFromJson(type, record->ToJson());
        }
    }
    player.LifeCycle().InitUserData();

    Figures figures;
    figures.ReadAll(player);
    for (const ReddotType type : EnumValues<ReddotType>()) {
        // The answer does not matter here, only that the question can be asked of such a player.
        std::ignore = player.Reddots().ShowReddot(type, true);
    }
    for (const LocalSaveDataType type : SaveNames::AllTypes()) {
        // A record that could not be read is not written back either.
        if (!player.UnreadableRecords().contains(type)) {
            std::ignore = player.GetUserSaveData(type);
        }
    }
    return figures.notFinite;
}

// Reads the figures even when the view is refused, since whatever the opponent then holds must
// still be finite.
std::vector<std::string> PlayAsAnOpponent(const Save& save) {
    EnemyInfoManager opponent;
    std::ignore = opponent.LoadOpponentView(JsonObject{{"data", save}}, EnemyInfoManager::Side::OTHER);
    Figures figures;
    figures.ReadAll(opponent);
    return figures.notFinite;
}

// Gives every reading by name, or an empty map when the view or any of its records is refused, so
// figures from a partial load are never returned.
std::map<std::string, double> FiguresOfAnOpponent(const Save& save) {
    EnemyInfoManager opponent;
    if (!opponent.LoadOpponentView(JsonObject{{"data", save}}, EnemyInfoManager::Side::OTHER) ||
        !opponent.UnreadableRecords().empty()) {
        return {};
    }
    Figures figures;
    // Turns the recording on, so it must come before `ReadAll`.
    figures.all.emplace();
    figures.ReadAll(opponent);
    return std::move(*figures.all);
}

}  // namespace ember::SpoiltSaves

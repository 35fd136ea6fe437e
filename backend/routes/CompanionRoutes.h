#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/common/Integrated.h"
#include "backend/common/Rewards.h"
#include "backend/common/Saves.h"
#include "backend/framework/Call.h"
#include "backend/framework/SqlText.h"
#include "backend/routes/CharacterLooks.h"
#include "backend/routes/Presets.h"
#include "engine/json/Fields.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/MailType.h"

namespace ember::backend {

/// A kind that one companion can be worn of. Its table has an `equipped` column, and the preset's setting
/// names the worn one.
template <class Kind>
concept WornKind = requires {
    Kind::WORN;
    Kind::PRESET;
};

/// A kind whose list also names the look that the character shows.
template <class Kind>
concept LookedKind = requires {
    Kind::LOOK;
    Kind::LOOK_ID;
};

/// The routes and listeners of a companion kind held in copies that raise its levels: souls, wings, egos,
/// carriages, special looks. A route file describes its kind and lists the routes it serves; this keeps the
/// rules, so that every kind spends copies, wears one and reaches its owner by mail alike.
///
/// The kind names its records (`Record`, `List`, `Upgraded`, `Data`, `Level`), its table and id column
/// (`TABLE`, `COLUMN`), the word that refusals use (`NOUN`), the record's id (`ID`, `ID_NAME`), its rows
/// (`ROWS`, `LEVELS`, `LEVEL_OF`), the list's and upgrade's members (`HELD`, `CURRENT`), its mail type
/// (`MAIL`) and where the integrated load and another player's view carry it (`LOAD`, `VIEW`). A kind that
/// is worn adds `WORN` and `PRESET`; one that shows a look adds `LOOK` and `LOOK_ID`.
template <class Kind>
class CompanionRoutes {
public:
    using Record = typename Kind::Record;
    using List = typename Kind::List;
    using Upgraded = typename Kind::Upgraded;

    struct Body {
        int id = 0;

        void Describe(Fields& f) { f.Required(Kind::ID_NAME, id); }
    };

    struct UpgradeBody : Body {
        int level = 0;

        void Describe(Fields& f) {
            Body::Describe(f);
            f.Required("level", level);
        }
    };

    static std::optional<Record> Find(Context& context, int characterId, int id) {
        const std::optional<Row> row = context.db.First(
            JOINED_SQL<"SELECT * FROM ", Kind::TABLE, " WHERE character = ? AND ", Kind::COLUMN, " = ?">,
            {characterId, id});
        return row ? std::optional(RecordOf(*row)) : std::nullopt;
    }

    /// Every one held, and for a worn kind the one worn.
    static List ListOf(Context& context, int characterId) {
        List answer;
        for (const Row& row : context.db.Rows(
                 JOINED_SQL<"SELECT * FROM ", Kind::TABLE, " WHERE character = ? ORDER BY ", Kind::COLUMN>,
                 {characterId})) {
            (answer.*Kind::HELD).push_back(RecordOf(row));
            if constexpr (WornKind<Kind>) {
                if (row.Bool("equipped")) {
                    answer.*Kind::WORN = (answer.*Kind::HELD).back();
                }
            }
        }
        if constexpr (LookedKind<Kind>) {
            Record look;
            look.*Kind::ID = CharacterLooks::Of(context, characterId).*Kind::LOOK_ID;
            answer.*Kind::LOOK = look;
        }
        return answer;
    }

    /// Adds copies, which the character then holds at level 0 if it did not.
    static void Grant(Context& context, int characterId, int id, int count) {
        if (!(context.Shared().*Kind::ROWS).Find(&Kind::Data::id, id)) {
            throw Refusal::ByRule(std::string("There is no such ") + Kind::NOUN);
        }
        context.db.Run(JOINED_SQL<"INSERT INTO ", Kind::TABLE, " (character, ", Kind::COLUMN,
                                  ", count, level) VALUES (?, ?, ?, 0) ON CONFLICT (character, ",
                                  Kind::COLUMN, ") DO UPDATE SET count = count + excluded.count">,
                       {characterId, id, count});
    }

    /// Wears that one, or none when the character does not hold it.
    static void Wear(Context& context, int characterId, int id)
        requires WornKind<Kind>
    {
        context.db.Run(JOINED_SQL<"UPDATE ", Kind::TABLE, " SET equipped = (", Kind::COLUMN,
                                  " = ?) WHERE character = ?">,
                       {id, characterId});
    }

    static List GetList(Call& call) { return ListOf(call, call.characterId); }

    static Upgraded Upgrade(Call& call, const UpgradeBody& body) {
        const Record held = Held(call, body.id);
        const int level = held.level;
        // A level that is not the held one is a repeat of an upgrade already made.
        if (body.level != level) {
            throw Refusal::ByRule(The() + " is at another level");
        }
        const std::vector<const typename Kind::Level*> levels = LevelsOf(call, body.id);
        if (level < 0 || level + 1 >= static_cast<int>(levels.size())) {
            throw Refusal::ByRule(The() + " is at its highest level");
        }
        const int copies = levels[static_cast<size_t>(level)]->upgradeCount;
        if (held.count < copies) {
            throw Refusal::ByRule(std::string("The character has too few copies of the ") + Kind::NOUN);
        }
        call.db.Run(JOINED_SQL<"UPDATE ", Kind::TABLE,
                               " SET count = count - ?, level = level + 1 WHERE character = ? AND ",
                               Kind::COLUMN, " = ?">,
                    {copies, call.characterId, body.id});
        Upgraded answer;
        answer.*Kind::CURRENT = Find(call, call.characterId, body.id);
        return answer;
    }

    static vantel::ResponseBase Equip(Call& call, const Body& body)
        requires WornKind<Kind>
    {
        Held(call, body.id);
        Wear(call, call.characterId, body.id);
        Presets::SetCurrent(call, call.characterId, Kind::PRESET, body.id);
        return {};
    }

    static vantel::ResponseBase UnEquip(Call& call, const Body& body)
        requires WornKind<Kind>
    {
        Held(call, body.id);
        call.db.Run(JOINED_SQL<"UPDATE ", Kind::TABLE, " SET equipped = 0 WHERE character = ? AND ",
                               Kind::COLUMN, " = ?">,
                    {call.characterId, body.id});
        Presets::SetCurrent(call, call.characterId, Kind::PRESET, NONE_WORN);
        return {};
    }

    static void AddToLoad(Context& context, const IntegratedLoad& load) {
        load.answer.*Kind::LOAD = JsonValue(ListOf(context, load.characterId));
    }

    static void AddToView(Context& context, const OpponentViewed& viewed) {
        viewed.answer[Kind::VIEW] = JsonValue(ListOf(context, viewed.characterId));
    }

    /// A mailed reward of the kind, of at least one copy.
    static void CountReward(Context& context, const RewardGranted& granted) {
        const vantel::MailBundleDto& reward = granted.reward;
        if (static_cast<MailType>(reward.mailType) == Kind::MAIL) {
            Grant(context, granted.characterId, reward.itemId,
                  NarrowedCount(std::max<int64_t>(reward.itemCount, 1)));
        }
    }

private:
    /// What the preset names while none is worn.
    static constexpr int NONE_WORN = -1;

    static std::string The() { return std::string("The ") + Kind::NOUN; }

    static Record RecordOf(const Row& row) {
        Record record;
        record.*Kind::ID = row.Int(Kind::COLUMN.text);
        record.count = row.Int("count");
        record.level = row.Int("level");
        return record;
    }

    static Record Held(Call& call, int id) {
        const std::optional<Record> record = Find(call, call.characterId, id);
        if (!record) {
            throw Refusal::ByRule(std::string("The character has no such ") + Kind::NOUN);
        }
        return *record;
    }

    /// Its rows in level order.
    static std::vector<const typename Kind::Level*> LevelsOf(Context& context, int id) {
        std::vector<const typename Kind::Level*> levels;
        for (const typename Kind::Level& row : context.Shared().*Kind::LEVELS) {
            if (row.*Kind::LEVEL_OF == id) {
                levels.push_back(&row);
            }
        }
        return levels;
    }
};

}  // namespace ember::backend

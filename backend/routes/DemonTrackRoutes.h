#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/common/Currencies.h"
#include "backend/common/Integrated.h"
#include "backend/common/Saves.h"
#include "backend/framework/Call.h"
#include "backend/framework/SqlText.h"
#include "backend/routes/CompanionRoutes.h"
#include "engine/json/Fields.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember::backend {

/// The demon's growth that grants a companion kind: a track of steps, one row each, that the character fills
/// with the rows' currency, paid before the step fills. The demon deal grants souls, the demon wing wings and
/// the demon ego egos.
///
/// The track names its records (`Record`, `Got`, `Applied`, `Step`), its table (`TABLE`), the words that
/// refusals use (`NAME`), its rows (`STEPS`) and the companion a step grants (`Companion`, `REWARD`), the
/// answers' members (`GOT`, `CURRENT`, `REWARDED`) and where the integrated load and another player's view
/// carry it (`LOAD`, `VIEW`).
template <class Track>
class DemonTrackRoutes {
public:
    using Record = typename Track::Record;
    using Step = typename Track::Step;
    using Got = typename Track::Got;
    using Applied = typename Track::Applied;

    struct PartialApplyBody {
        int costAmount = 0;

        void Describe(Fields& f) { f.Required("costAmount", costAmount); }
    };

    static Got Get(Call& call) { return GotOf(call, call.characterId); }

    /// Pays what the step still needs.
    static Applied Apply(Call& call) { return Invest(call, std::nullopt); }

    static Applied PartialApply(Call& call, const PartialApplyBody& body) {
        return Invest(call, body.costAmount);
    }

    static void AddToLoad(Context& context, const IntegratedLoad& load) {
        load.answer.*Track::LOAD = JsonValue(GotOf(context, load.characterId));
    }

    static void AddToView(Context& context, const OpponentViewed& viewed) {
        viewed.answer[Track::VIEW] = JsonValue(GotOf(context, viewed.characterId));
    }

private:
    using Companion = CompanionRoutes<typename Track::Companion>;

    struct State {
        int grade = 0;
        int level = 0;
        int used = 0;
    };

    /// The steps of one grade, in level order.
    static std::vector<const Step*> StepsOf(Context& context, int grade) {
        std::vector<const Step*> steps;
        for (const Step& row : context.Shared().*Track::STEPS) {
            if (row.grade == grade) {
                steps.push_back(&row);
            }
        }
        return steps;
    }

    static State StateOf(Context& context, int characterId) {
        if (const std::optional<Row> row = context.db.First(
                JOINED_SQL<"SELECT * FROM ", Track::TABLE, " WHERE character = ?">, {characterId})) {
            return {row->Int("grade"), row->Int("level"), row->Int("used")};
        }
        const auto& rows = context.Shared().*Track::STEPS;
        return {rows.size() > 0 ? rows[0].grade : 0, 0, 0};
    }

    /// The step being filled; null past the end of the track.
    static const Step* StepOf(Context& context, const State& state) {
        const std::vector<const Step*> steps = StepsOf(context, state.grade);
        if (state.level < 0 || state.level >= static_cast<int>(steps.size())) {
            return nullptr;
        }
        return steps[static_cast<size_t>(state.level)];
    }

    static Record RecordOf(Context& context, const State& state) {
        Record record(state.grade, state.level);
        record.usedCurrencyAmount = state.used;
        const Step* step = StepOf(context, state);
        record.totalCurrencyAmount = step ? step->upgradeCostAmount : 0;
        return record;
    }

    static Got GotOf(Context& context, int characterId) {
        Got answer;
        answer.*Track::GOT = RecordOf(context, StateOf(context, characterId));
        return answer;
    }

    /// The step after a full one: the next level of the grade, or the first of the next grade; past the end
    /// at the top, where nothing more can be paid in.
    static State Advance(Context& context, const State& state) {
        if (state.level + 1 < static_cast<int>(StepsOf(context, state.grade).size())) {
            return {state.grade, state.level + 1, 0};
        }
        if (!StepsOf(context, state.grade + 1).empty()) {
            return {state.grade + 1, 0, 0};
        }
        return {state.grade, state.level + 1, 0};
    }

    static Applied Invest(Call& call, std::optional<int> amount) {
        Require(amount.value_or(1) > 0, "The amount is not positive");
        State state = StateOf(call, call.characterId);
        const Step* step = StepOf(call, state);
        if (!step) {
            throw Refusal::ByRule(std::string("The ") + Track::NAME + " is complete");
        }
        const int remaining = step->upgradeCostAmount - state.used;
        const int paid = amount.value_or(remaining);
        if (paid > remaining) {
            throw Refusal::ByRule("The amount is more than the step needs");
        }
        Currencies::Spend(call, call.characterId, step->upgradeCostId, paid);

        Applied answer;
        state.used += paid;
        if (state.used >= step->upgradeCostAmount) {
            const int rewardId = step->*Track::REWARD;
            if (rewardId > 0) {
                Companion::Grant(call, call.characterId, rewardId, 1);
                answer.*Track::REWARDED = Companion::Find(call, call.characterId, rewardId);
            }
            state = Advance(call, state);
        }
        call.db.Run(JOINED_SQL<"REPLACE INTO ", Track::TABLE, " VALUES (?, ?, ?, ?)">,
                    {call.characterId, state.grade, state.level, state.used});
        answer.*Track::CURRENT = RecordOf(call, state);
        return answer;
    }
};

}  // namespace ember::backend

#pragma once

#include <utility>
#include <vector>

#include "player/rules/Rules.h"
#include "tables/values/SummonData.h"

namespace ember {

struct DrawEventInfoData;

enum class CanGachaDrawEventErrorType {
    NONE = 0,
    IS_NOT_OPEN = 1,
    NEED_TO_RESET = 2,
    NOT_ENOUGH_COST = 3,
    UNKOWN_ERROR = 4,
    TABLE_ERROR = 5,
};

/// The draw of the seasonal event. Each draw pays one cost for one prize of the level-1 table, rolled ahead
/// of time, until the player has won the most distinct prizes allowed and starts over. It shares its result
/// set with the bingo board.
class DrawEventRules : public Rules {
public:
    using Rules::Rules;

    /// A prize of the board, with the chance of it in percent.
    using PrizeChance = std::pair<const DrawEventInfoData*, double>;

    void InitDrawEvent();

    /// Rolls the next prize. The chances of the rows are rising thresholds, in millionths.
    void MakeDrawEventResultDataList();

    int GetDrawEventRemainCount() const;
    static int GetDrawEventLevel() { return 1; }
    /// Each prize that a draw may give, in table order, as the roll finds it.
    static std::vector<PrizeChance> GetPrizeChances();
    bool HasDrawEventResult(int index) const;

    /// `drawAmount` only scales the price that must be held: one draw is made and paid.
    bool CanGachaDrawEvent(CanGachaDrawEventErrorType& errorType, int drawAmount);
    bool GachaDrawEvent(int& resultIndex, SummonData& resultData, CanGachaDrawEventErrorType& errorType,
                        int drawAmount);
    void ShowGachaDrawEventErrorNotice(CanGachaDrawEventErrorType errorType);

    void ResetDrawEvent();

private:
    /// A snapshot keeps the draw open until the event's shop closes, the player only while the event runs.
    bool OpensUntilShopCloses() const { return services.IsSnapshot(); }
    bool IsOpen();
};

}  // namespace ember

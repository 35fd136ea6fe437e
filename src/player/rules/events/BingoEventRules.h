#pragma once

#include <vector>

#include "engine/base/Decimal.h"
#include "player/rules/Rules.h"

namespace ember {

struct DrawEventInfoData;

enum class CanAddBingoEventErrorType {
    NONE = 0,
    IS_NOT_OPEN = 1,
    NEED_TO_RESET = 2,
    NOT_ENOUGH_COST = 3,
    UNKOWN_ERROR = 4,
    TABLE_ERROR = 5,
};

/// The bingo board of the seasonal event: four by four cells, taken one a play in a spiral, whose full rows,
/// columns and one diagonal pay a line reward. A full board moves on to the next board level. Numbers 1 to
/// 16 are the cells and 17 to 25 the lines; number n pays row n - 1 of the board level. The board shares
/// its level and result set with the draw event.
class BingoEventRules : public Rules {
public:
    using Rules::Rules;

    /// A new season clears the board.
    void InitBingoEvent();

    bool CanAddBingoEventCount(CanAddBingoEventErrorType& errorType);
    bool NeedToResetBingoEvent() const;
    static Decimal GetBingoEventCostValue();

    /// Takes the next cell and every line that it completes, in that order, and pays each.
    bool AddBingoEventCount(std::vector<int>& addedNumberList, CanAddBingoEventErrorType& errorType);
    void ShowAddBingoEventErrorNotice(CanAddBingoEventErrorType errorType);

    int GetBingoEventLevel() const;
    int GetNextBingoEventNumber() const;
    bool HasBingEventNumber(int number) const;

    /// Only a full board moves on, and after the last level comes the first.
    bool ResetBingoEventCount();
};

}  // namespace ember

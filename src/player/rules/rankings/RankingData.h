#pragma once

#include <string>

namespace ember {

class Fields;

/// One row of the stage ranking or of an event's ranking. The row at index i is place i + 1.
struct UserRankingData {
    std::string UserName;
    int64_t Value = 0;       // The stage reached, or the event's score.
    int64_t UpdateTime = 0;  // A running number of the row; nothing reads it.
    int ServerId = 0;
    int64_t CharacterId = 0;
    int AppearanceType = 0;

    void Describe(Fields& f);
};

/// One row of a boss raid's or the guild raid's ranking: the best damage.
struct UserRaidRankingData {
    std::string UserName;
    double Value = 0;
    int64_t UpdateTime = 0;
    int64_t CharacterId = 0;
    int ServerId = 0;

    void Describe(Fields& f);
};

}  // namespace ember

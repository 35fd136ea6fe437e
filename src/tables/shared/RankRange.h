#pragma once

namespace ember {
class Fields;
}

namespace ember::vantel {

/// The ranks that a reward row covers. They count from 0 here and are shown from 1.
struct RankRange {
    int id = 0;
    int rangeEnd = 0;  // below 0 for all remaining ranks
    int rangeStart = 0;

    void Describe(Fields& f);
};

}  // namespace ember::vantel

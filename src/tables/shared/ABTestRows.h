#pragma once

#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "tables/shared/QXLocalizationLanguage.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// How far an A/B test has come.
NAMED_ENUM(ABTestState,
    Undefined = -1,
    Ready = 0,
    OnGoing = 1,
    Finished = 2,
);

/// The groups of an A/B test.
NAMED_ENUM(ABTestVariationKey,
    Undefined = -1,
    A = 0,
    B = 1,
    C = 2,
    D = 3,
    E = 4,
    F = 5,
    G = 6,
);

/// An A/B test and the players that it targets.
struct ABTestData {
    int id = 0;
    ABTestVariationKey defaultKey{};
    int experimentKey = 0;
    bool isWaitUntilCondition = false;
    int maxServerCreatedMinutes = 0;  // 0 or less for no upper bound
    int maxStage = 0;                 // 0 or less for no upper bound
    int maxUserCreatedMinutes = 0;    // 0 or less for no upper bound
    int maxUserLevel = 0;             // 0 or less for no upper bound
    std::string maxVersion;           // highest app version; empty for none
    int minServerCreatedMinutes = 0;
    int minStage = 0;
    int minUserCreatedMinutes = 0;
    int minUserLevel = 0;
    std::string minVersion;  // lowest app version; empty for none
    // App versions with which the player must have started; empty for any.
    std::vector<std::string> startClientVersions;
    std::string tag;
    std::vector<QXLocalizationLanguage> targetLanguages;  // start languages targeted; empty for any
    std::vector<int> targetServerIds;                     // servers targeted; empty for any
    ABTestState testState{};
    ABTestVariationKey winnerKey{};

    void Describe(Fields& f);
};

}  // namespace ember::vantel

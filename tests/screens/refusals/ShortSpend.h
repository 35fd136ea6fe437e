#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "session/save/LocalSaveDataType.h"

namespace ember {

class RefusalWorld;

/// A spend of the first hour that the player cannot pay: what the player holds besides its price, the steps
/// up to its button, and what it says.
struct ShortSpend {
    const char* name;
    void (*setUp)();
    std::vector<std::string> steps;
    /// Null for a currency that the store sells, whose lack the steps answer by declining the store's offer.
    const char* notice;
    /// The records that it would change, had it been paid.
    std::vector<LocalSaveDataType> records;

    friend void PrintTo(const ShortSpend& spend, std::ostream* out) { *out << spend.name; }
};

inline const std::string OFFERS_DEMON_GEMS =
    "expect UIConfirmPopup \"You don't have enough Demon Gem.\\nGo to the store to get more Demon Gem?\"";
inline const std::string OFFERS_BLUE_GEMS =
    "expect UIConfirmPopup \"You don't have enough Blue Gem.\\nGo to the store to get more Blue Gem?\"";
inline const std::string OFFERS_RED_GEMS =
    "expect UIConfirmPopup \"You don't have enough Red Gem.\\nGo to the store to get more Red Gem?\"";
inline const std::string DECLINE = "tap UIConfirmPopup/second";

/// The training is done, which offers the growth season pass.
void FinishTheTraining();

/// Takes every currency of the first hour away, runs the spend's steps, and checks that the notice says why,
/// nothing is spent or changed, and the screen takes the next tap.
void ExpectNothingSpent(RefusalWorld& world, const ShortSpend& spend);

/// Each row runs under the spend's own name.
inline std::string ShortSpendName(const testing::TestParamInfo<ShortSpend>& info) {
    return info.param.name;
}

}  // namespace ember

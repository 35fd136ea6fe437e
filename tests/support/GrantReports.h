#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "player/rules/items/ItemServices.h"

namespace ember {

/// Keeps the gains that the rules report to the backend, by their source and row.
struct GrantReports : ItemServices {
    void ReportGrant(vantel::CurrencyGrantSource source, int64_t id) override {
        reports.emplace_back(source, id);
    }

    std::vector<std::pair<vantel::CurrencyGrantSource, int64_t>> reports;
};

}  // namespace ember

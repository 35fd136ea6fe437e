#pragma once

#include <unordered_set>

#include "tables/format/TableFormat.h"
#include "tests/content/References.h"

namespace ember {

/// Every value that a column has in any row, with numbers in their plain form.
std::unordered_set<std::string> ValuesInColumn(const Content& content, const std::string& table,
                                               const std::string& column);

/// Finds unknown columns, bad values, duplicate ids, and cells that name something which does not exist.
Faults CheckTables(const Content& content, const std::vector<Reference>& references);

}  // namespace ember

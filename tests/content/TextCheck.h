#pragma once

#include <unordered_set>

#include "tests/content/Content.h"

namespace ember {

/// The ids that the sheet has, as text.
std::unordered_set<std::string> TextIdsOf(const Content& content);

/// Finds ids with conflicting words, languages that disagree on placeholders, and ids that the code or a
/// template uses and the sheet lacks.
Faults CheckTexts(const Content& content);

}  // namespace ember

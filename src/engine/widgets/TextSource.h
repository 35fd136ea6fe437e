#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/TextId.h"

namespace ember {

/// Where the texts that templates name by id get their words. A higher layer supplies them.
namespace TextSource {

/// Hands in the lookup, for good. Answers true so that it can initialise a static.
bool Install(std::string (*lookup)(TextId id));

/// Has every text that shows an id look it up again, after the language has been loaded or changed.
void Refresh();

/// Until a lookup is installed, the id itself.
std::string Lookup(TextId id);

/// The id that an attribute stands for: nothing but digits, and at least three of them.
std::optional<TextId> IdIn(std::string_view attribute);

}  // namespace TextSource

}  // namespace ember

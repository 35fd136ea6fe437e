#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/platform/SystemLanguage.h"

/// Dates and languages in the form that the backend takes.
namespace ember::vantel::VantelExtension {

/// ISO 8601, without loss.
std::string ToIsoString(DateTime date);

/// Such as "ko" or "zh-TW"; "en" for a language that the backend does not translate into.
std::string ToShortCode(SystemLanguage language);

}  // namespace ember::vantel::VantelExtension

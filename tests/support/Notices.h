#pragma once

#include <string>

namespace ember {

/// The words of the newest notice on screen, tags aside; empty when none is shown.
std::string LastNotice();

}  // namespace ember

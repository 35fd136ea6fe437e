#pragma once

namespace ember::KvUtill {

/// For developers: writes the text to "<title>_<date>_<time>.txt" in the user's Downloads folder.
/// Throws `FileError`, also for a title that would lead out of that folder.
void SaveStringToFile(std::string_view title, std::string_view content);

}  // namespace ember::KvUtill

#include "engine/widgets/SettingWords.h"

#include "engine/base/Strings.h"

namespace ember {

std::vector<std::string> SplitWords(std::string_view text) {
    return Split(Replace(text, ",", " "), ' ', SplitOptions::RemoveEmpty);
}

}  // namespace ember

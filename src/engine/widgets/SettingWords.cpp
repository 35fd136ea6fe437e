#include "engine/widgets/SettingWords.h"

#include "engine/base/Strings.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Theme.h"

namespace ember {

std::vector<std::string> SplitWords(std::string_view text) {
    return Split(Replace(text, ",", " "), ' ', SplitOptions::RemoveEmpty);
}

void BindDistance(Bindings& b, std::string_view name, float& field) {
    b.Setter(name, [&field](std::string_view text) { field = Theme::Distance(text); });
    b.State(field);
}

}  // namespace ember

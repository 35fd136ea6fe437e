#include "core/texts/Localization.h"

#include "core/texts/LocalizationReader.h"

namespace ember {

std::string Localization::Dev(TextId id) {
    return LocalizationReader::GetLocalization(id);
}

}  // namespace ember

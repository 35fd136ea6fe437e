/*
 * Picks the entry for the run's language from the component's own list when it starts, without
 * looking in the sheet.
 */
#include "core/texts/LocalizationLocal.h"

#include "core/texts/LocalizationReader.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"

namespace ember {

REGISTER_COMPONENT(LocalizationLocal);

void LocalizeLocalDto::Bind(Bindings& b) {
    b("language", language);
    b("msg", msg);
}

void LocalizationLocal::Bind(Bindings& b) {
    b("localDtos", localDtos);
}

void LocalizationLocal::OnStart() {
    Text* text = GetComponent<Text>();
    const auto entry =
        std::ranges::find(localDtos, LocalizationReader::GetLanguage(), &LocalizeLocalDto::language);
    // With no entry for the language, the text keeps what it had.
    if (text && entry != localDtos.end()) {
        text->SetText(entry->msg);
    }
}

}  // namespace ember

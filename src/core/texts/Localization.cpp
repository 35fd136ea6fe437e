/*
 * Connects screens to the texts that LocalizationReader holds. Dev asks it for a text by id, the
 * name helpers adjust a noun to its count, and the component writes its node's text on creation.
 */
#include "core/texts/Localization.h"

#include "core/texts/LocalizationReader.h"
#include "engine/base/Strings.h"
#include "engine/base/WordForms.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextSource.h"

namespace ember {

namespace {

constexpr std::string_view UNSET_TEXT = "*****텍스트 입력 요망*****";

// The constant exists for its initializer, which installs the lookup as the source of texts before
// any code asks for one through TextSource.
[[maybe_unused]] const bool suppliesTemplates = TextSource::Install(LocalizationReader::GetLocalization);

}  // namespace

REGISTER_COMPONENT(Localization);

std::string Localization::Counted(double count, std::string_view countText, std::string_view name) {
    return Format("{0} {1}", countText, NameForCount(count, name));
}

std::string Localization::NameForCount(double count, std::string_view name) {
    if (LocalizationReader::GetLanguage() == LocalizationLanguage::English) {
        return WordForms::ForCount(count, name);
    }
    return std::string(name);
}

std::string Localization::Dev(TextId id) {
    return LocalizationReader::GetLocalization(id);
}

void Localization::Bind(Bindings& b) {
    b("StringKey", StringKey);
    b("LocalizationIndex", LocalizationIndex);
}

void Localization::OnCreate() {
    Text* text = GetComponent<Text>();
    if (!text) {
        return;
    }

    // Zero and negative ids both fall through to the key, and a blank key shows the placeholder.
    if (LocalizationIndex.value > 0) {
        text->SetText(Dev(LocalizationIndex));
    } else {
        text->SetText(IsBlank(StringKey) ? UNSET_TEXT : StringKey);
    }
}

}  // namespace ember

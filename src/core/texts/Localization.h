#pragma once

#include <string>
#include <string_view>

#include "core/ports/StringTable.h"
#include "core/texts/LocalizationLanguage.h"
#include "engine/base/Format.h"
#include "engine/base/TextId.h"
#include "engine/scene/Component.h"

namespace ember {

/// Where every screen gets its texts: `Localization::Dev(SOLD_OUT_TEXT, itemName)`. Values fill the
/// placeholders {0}, {1} and so on, and too few of them throw `FormatError`. Without values a text is
/// left as it is, braces and all.
///
/// As a component, it fills the text on its node once, when it is created.
class Localization : public Component {
public:
    /// Empty for id 0. An id that the sheet lacks gives its number, and is reported as an error.
    static std::string Dev(TextId id);

    template <class... Values>
    static std::string Dev(TextId id, const Values&... values) {
        return Format(Dev(id), values...);
    }

    template <class... Values>
    static std::string Dev(std::string_view text, const Values&... values) {
        return sizeof...(values) == 0 ? std::string(text) : Format(text, values...);
    }

    /// The string table's text, or the key itself when it has none.
    template <class... Values>
    static std::string Get(const std::string& key, const Values&... values) {
        const std::string* text = FindInStringTable(key);
        return text ? Dev(*text, values...) : key;
    }

    /// Only the language of this run is kept in memory, so this answers in it whichever is asked for.
    template <class... Values>
    static std::string GetForceLanguageValue(LocalizationLanguage, TextId id, const Values&... values) {
        return Dev(id, values...);
    }

    /// "2 Blue Gems": a count before a name, in the form that the count asks for in English. Other
    /// languages put the two side by side.
    static std::string Counted(double count, std::string_view countText, std::string_view name);
    /// "Blue Gems" for a count of 2, for a text that puts the count elsewhere. Other languages keep the name.
    static std::string NameForCount(double count, std::string_view name);

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;

private:
    /// Shown when there is no id.
    std::string StringKey;
    TextId LocalizationIndex;
};

}  // namespace ember

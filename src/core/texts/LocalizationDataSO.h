#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/containers/BaseDictionarySO.h"

namespace ember {

/// The entries of one text: two for each language, in the order of `LocalizationLanguage`. The first of
/// a pair is the text. The second says where it was written, and the game does not read it.
struct StringListWrapper {
    static constexpr size_t ENTRIES_PER_LANGUAGE = 2;

    std::vector<std::string> list;
};

/// What a downloaded or cached sheet file holds: the entries by text id.
using SheetFileMap = OrderedMap<int, std::vector<std::string>>;

/// The holder of the sheet of all texts in all languages, and the file that is published from it.
class LocalizationDataSO : public BaseDictionarySO<int, StringListWrapper> {
public:
    static constexpr std::string_view SHEET_NAME = "LocalizationSheet";
    static constexpr std::string_view ASSET = "Localization/LocalizationSheet.tsv";

    LocalizationDataSO() : BaseDictionarySO("LocalizationDataSO") {}

    /// Reads the holder that ships with the game. Safe on any thread.
    static LocalizationDataSO Load();
    /// Only the texts of one language (its index in `LocalizationLanguage`) from the sheet that ships with
    /// the game, by id: what a start reads, without the holder's every language. Safe on any thread.
    static std::vector<std::pair<int, std::string>> LoadLanguage(size_t language);

    /// The bytes of the sheet file, before they are scrambled.
    std::string Serialize() const;
    /// Throws `ParseError` for bytes that are not a whole sheet file.
    static SheetFileMap Deserialize(std::string_view bytes);
};

}  // namespace ember

/*
 * Reads the shipped tab-separated sheet, whole or for one language, and converts between the
 * holder and the binary sheet file. Serialize and Deserialize must agree on the layout: a count,
 * then an id and its list of entries for each text.
 */
#include "core/texts/LocalizationDataSO.h"

#include "core/files/BinaryArchive.h"
#include "core/files/TabText.h"
#include "engine/base/Parse.h"
#include "engine/platform/Assets.h"

namespace ember {

namespace {

// Entries 1, 3, 5 and so on are emptied but not removed, because readers find a language's text by
// its position in the list.
std::vector<std::string> WithoutOrigins(std::vector<std::string> entries) {
    for (size_t index = 1; index < entries.size(); index += StringListWrapper::ENTRIES_PER_LANGUAGE) {
        entries[index].clear();
    }
    return entries;
}

}  // namespace

LocalizationDataSO LocalizationDataSO::Load() {
    std::vector<int> ids;
    std::vector<StringListWrapper> texts;
    ForEachTabLine(Assets::Read(ASSET), [&](const TabLine& line) {
        ids.push_back(ParseInt(line.cells.front()));
        texts.emplace_back().list.assign(line.cells.begin() + 1, line.cells.end());
    });

    LocalizationDataSO holder;
    holder.Restore(std::move(ids), std::move(texts));
    return holder;
}

std::vector<std::pair<int, std::string>> LocalizationDataSO::LoadLanguage(size_t language) {
    // The first cell is the id, and each language's text opens its pair of entries. The cells past that
    // text are left uncut, since every language's are in the line.
    const size_t cell = 1 + StringListWrapper::ENTRIES_PER_LANGUAGE * language;
    std::vector<std::pair<int, std::string>> texts;
    const auto take = [&](const TabLine& line) {
        // A row too short for this language makes `at` throw, which ends the whole load.
        texts.emplace_back(ParseInt(line.cells.front()), line.cells.at(cell));
    };
    // For language 1 the text is in cell 3, so the limit is 5: cells 0 to 3 and one for the uncut
    // rest.
    ForEachTabLine(Assets::Read(ASSET), take, cell + 2);
    return texts;
}

std::string LocalizationDataSO::Serialize() const {
    ArchiveWriter writer{std::string(SHEET_NAME)};
    writer.WriteCount(RuntimeDictionary.Count());
    for (const auto& [id, entries] : RuntimeDictionary) {
        writer.Write(id);
        writer.Write(WithoutOrigins(entries.list));
    }
    return std::move(writer).Finish();
}

SheetFileMap LocalizationDataSO::Deserialize(std::string_view bytes) {
    ArchiveReader reader(bytes, SHEET_NAME);
    SheetFileMap sheet;
    for (size_t left = reader.ReadCount(); left > 0; --left) {
        int id = 0;
        reader.Read(id);
        reader.Read(sheet[id]);
    }
    return sheet;
}

}  // namespace ember

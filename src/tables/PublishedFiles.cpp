/*
 * Turns a table or the localization sheet into the scrambled bytes to publish. A name from Names
 * goes to Build for the content and to PathOf for its place.
 */
#include "tables/PublishedFiles.h"

#include "core/files/LegacyDataFile.h"
#include "core/files/SympleEncrypt.h"
#include "core/texts/LocalizationDataSO.h"
#include "tables/format/TableFormat.h"

namespace ember::PublishedFiles {

namespace {

std::string Serialize(std::string_view name) {
    // The sheet has its own loader, so its name is caught before the lookup among the table
    // formats.
    if (name == LocalizationDataSO::SHEET_NAME) {
        return LocalizationDataSO::Load().Serialize();
    }
    const TableFormat& table = TableFormat::Named(name);
    return table.Serialize(table.LoadHolder()->GetRuntimeDictionaryObject());
}

}  // namespace

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const TableFormat* table : TableFormat::All()) {
        names.push_back(table->Name());
    }
    names.emplace_back(LocalizationDataSO::SHEET_NAME);
    return names;
}

std::string PathOf(std::string_view name, std::string_view appVersion) {
    return LegacyDataFile::PublishedPath(name, appVersion);
}

std::string Build(std::string_view name, const std::string& fileKey) {
    std::string bytes = Serialize(name);
    // Encrypt works on the buffer in place, so the bytes returned below are the scrambled ones.
    SympleEncrypt::Encrypt(bytes, fileKey);
    return bytes;
}

}  // namespace ember::PublishedFiles

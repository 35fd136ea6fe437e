/*
 * Reads the shipped tables and texts into function-local statics on first use, then hands the same
 * containers to the game on each later call, so only the first test of a process pays for the
 * reading.
 */
#include "tests/support/Tables.h"

#include "core/texts/LocalizationReader.h"
#include "engine/base/Resettable.h"
#include "tables/format/TableFormat.h"

namespace ember {

namespace {

std::map<std::string, std::any> ReadShippedTables() {
    std::map<std::string, std::any> containers;
    for (const TableFormat* table : TableFormat::All()) {
        containers[table->Name()] = table->LoadHolder()->GetRuntimeDictionaryObject();
    }
    return containers;
}

}  // namespace

void LoadShippedTables() {
    static const auto shipped = ReadShippedTables();
    for (const auto& [name, container] : shipped) {
        GameTables::Adopt(name, container);
    }
    // Comes after the last table is adopted, since the caches have to be made again whenever rows
    // change.
    TableCaches::MakeCacheTable();
}

void LoadShippedTexts() {
    static const auto shipped = LocalizationDataSO::Load().RuntimeDictionary;
    LocalizationReader::SetDatas(shipped);
}

void detail::KeepUntilTestEnds(std::any container) {
    static Resettable<std::vector<std::any>> kept;
    kept->push_back(std::move(container));
}

}  // namespace ember

/*
 * Looks tables up by key and loads, replaces or fingerprints them through the list of pointers
 * that the tables enter themselves in. The set does not own the tables, and every lookup goes
 * through TableFor.
 */
#include "tables/shared/StaticDataBase.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Errors.h"

namespace ember::vantel {
namespace {

constexpr int HASH_SEED = 17;

}  // namespace

std::vector<std::string> StaticDataBase::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(tables.size());
    for (const SharedTable* table : tables) {
        keys.emplace_back(table->Key());
    }
    return keys;
}

const SharedTable* StaticDataBase::Find(std::string_view key) const {
    return TableFor(key);
}

void StaticDataBase::Load(std::string_view key, std::string_view json, Json::Mode mode) {
    SharedTable* table = TableFor(key);
    if (table == nullptr) {
        throw KeyNotFoundError("there is no shared table \"" + std::string(key) + "\"");
    }
    table->Load(json, mode);
}

// Shares the content instead of copying it, so both sets then refer to the same rows. The new
// version goes behind the old ones, which stay alive for earlier references.
void StaticDataBase::Overwrite(const StaticDataBase& newer) {
    for (const SharedTable* source : newer.tables) {
        SharedTable* target = TableFor(source->Key());
        if (target != nullptr && source->IsLoaded()) {
            target->versions.push_back(source->versions.back());
        }
    }
}

// XOR makes the order of tables irrelevant. With nothing loaded the result is 17, and a loaded
// list without rows adds 0, so it leaves 17 as well.
int StaticDataBase::GetCrcHash() const {
    int hash = HASH_SEED;
    for (const SharedTable* table : tables) {
        if (table->IsLoaded()) {
            hash ^= table->codec.hash(table->Current());
        }
    }
    return hash;
}

// Can return a mutable table from a const method because the list holds plain pointers.
SharedTable* StaticDataBase::TableFor(std::string_view key) const {
    const auto found = std::ranges::find(tables, key, &SharedTable::Key);
    return found == tables.end() ? nullptr : *found;
}

std::string AccessorName(std::string_view key) {
    std::string name(key);
    if (!name.empty()) {
        // toupper is undefined for negative values, which a plain char can hold, hence the cast to
        // unsigned char.
        name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
    }
    return name;
}

}  // namespace ember::vantel

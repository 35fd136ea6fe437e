/*
 * Keeps table contents without knowing their type: a codec creates, fills and destroys them, and
 * each load or AddVersion appends one more version.
 */
#include "tables/shared/SharedTable.h"

#include <algorithm>
#include <string>

#include "engine/base/Errors.h"
#include "tables/shared/StaticDataBase.h"

namespace ember::vantel {

SharedTable::SharedTable(StaticDataBase* owner, std::string_view key, const Codec& codec)
    : key(key), codec(codec) {
    owner->tables.push_back(this);
}

SharedTable::~SharedTable() = default;

void SharedTable::Load(std::string_view json, Json::Mode mode) {
    std::shared_ptr<void> content = CreateContent();
    // Parsing comes before the push, so a read that throws leaves `versions` unchanged.
    Json::ReadInto(json, codec.refer(content.get()), mode);
    versions.push_back(std::move(content));
}

void* SharedTable::AddVersion() {
    const std::shared_ptr<void> content = CreateContent();
    versions.push_back(content);
    return content.get();
}

size_t SharedTable::CheckedIndex(int64_t index, size_t size) const {
    if (index < 0 || static_cast<size_t>(index) >= size) {
        throw IndexOutOfRangeError(std::string(key) + " has no row " + std::to_string(index));
    }
    return static_cast<size_t>(index);
}

size_t SharedTable::ClampedIndex(int64_t index, size_t size) const {
    const int64_t last = static_cast<int64_t>(size) - 1;
    // With 5 rows, 7 becomes 4 and -2 becomes 0. With no rows, `last` is -1 and the result 0,
    // which CheckedIndex rejects by throwing.
    return CheckedIndex(std::max<int64_t>(std::min(index, last), 0), size);
}

std::shared_ptr<void> SharedTable::CreateContent() const {
    // A void pointer cannot be deleted by type, so the codec's destroy goes along as the deleter.
    return {codec.create(), codec.destroy};
}

}  // namespace ember::vantel

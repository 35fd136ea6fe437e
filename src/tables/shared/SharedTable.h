#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/Json.h"

namespace ember::vantel {

class StaticDataBase;

/// One shared table, whatever its rows. It reads as empty until it is loaded.
///
/// Replacing its content keeps the earlier content alive, so a reference to a row lasts as long as the table
/// does and merely goes out of date. Tables change only when an operator publishes, so little piles up.
class SharedTable {
public:
    SharedTable(const SharedTable&) = delete;
    SharedTable& operator=(const SharedTable&) = delete;

    std::string_view Key() const { return key; }
    /// Whether its JSON is an array of rows and not a single object.
    bool IsArray() const { return codec.isArray; }
    bool IsLoaded() const { return !versions.empty(); }

    /// Throws when the text is not this table's JSON, and then keeps what it held.
    void Load(std::string_view json, Json::Mode mode = Json::Mode::Lenient);

protected:
    /// All that depends on the row type. It is no set of virtual functions, as those would need the rows
    /// defined wherever a table is destroyed.
    struct Codec {
        bool isArray;
        const void* empty;
        void* (*create)();
        void (*destroy)(void* content);
        ValueRef (*refer)(void* content);
        int (*hash)(const void* content);
    };

    /// Defined in SharedTableCodec.h.
    template <class Content>
    static const Codec& CodecOf();

    SharedTable(StaticDataBase* owner, std::string_view key, const Codec& codec);
    ~SharedTable();

    const void* Current() const { return IsLoaded() ? versions.back().get() : codec.empty; }
    /// Starts a new, empty version for the caller to fill.
    void* AddVersion();

    size_t CheckedIndex(int64_t index, size_t size) const;
    size_t ClampedIndex(int64_t index, size_t size) const;

private:
    friend class StaticDataBase;

    std::shared_ptr<void> CreateContent() const;

    std::string_view key;
    const Codec& codec;
    std::vector<std::shared_ptr<const void>> versions;
};

/// A shared table that is a list of rows.
template <class Row>
class Table : public SharedTable {
public:
    Table(StaticDataBase* owner, std::string_view key)
        : SharedTable(owner, key, CodecOf<std::vector<Row>>()) {}

    const std::vector<Row>& Rows() const { return *static_cast<const std::vector<Row>*>(Current()); }
    auto begin() const { return Rows().begin(); }
    auto end() const { return Rows().end(); }
    size_t size() const { return Rows().size(); }
    bool empty() const { return Rows().empty(); }
    bool Has(int64_t index) const { return index >= 0 && static_cast<size_t>(index) < size(); }

    /// Throws when there is no row at that position.
    const Row& operator[](int64_t index) const { return Rows()[CheckedIndex(index, size())]; }

    /// The row at that position or the nearest one. Throws only when the table is empty.
    const Row& Clamped(int64_t index) const { return Rows()[ClampedIndex(index, size())]; }

    /// The first row whose field has the value, or null: `vipData.Find(&VipData::level, 3)`.
    template <class Field, class Value>
    const Row* Find(Field field, const Value& value) const {
        for (const Row& row : Rows()) {
            if (row.*field == value) {
                return &row;
            }
        }
        return nullptr;
    }

    void Replace(std::vector<Row> rows) { static_cast<std::vector<Row>*>(AddVersion())->swap(rows); }
};

/// A shared table that is one record.
template <class Row>
class Single : public SharedTable {
public:
    Single(StaticDataBase* owner, std::string_view key) : SharedTable(owner, key, CodecOf<Row>()) {}

    const Row& operator*() const { return *static_cast<const Row*>(Current()); }
    const Row* operator->() const { return &**this; }

    void Replace(Row record) { *static_cast<Row*>(AddVersion()) = std::move(record); }
};

}  // namespace ember::vantel

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/shared/SharedTable.h"

namespace ember::vantel {

/// A set of tables, seen by key as a loader needs them. The tables are the fields of a derived class, and
/// each enters itself here when it is constructed.
class StaticDataBase {
public:
    StaticDataBase(const StaticDataBase&) = delete;
    StaticDataBase& operator=(const StaticDataBase&) = delete;

    /// In the order of declaration.
    std::vector<std::string> Keys() const;

    /// Null for a key that names no table.
    const SharedTable* Find(std::string_view key) const;

    /// Fills or replaces one table. Throws for an unknown key or bad JSON, and then changes nothing.
    void Load(std::string_view key, std::string_view json, Json::Mode mode = Json::Mode::Lenient);

    /// Takes over every table that `newer` has loaded and keeps the others. Loading into a fresh set and then
    /// overwriting makes a reload all or nothing, and leaves every reference to an earlier row valid.
    void Overwrite(const StaticDataBase& newer);

    /// A fingerprint of which rows are held, by identity and not by value. It differs from run to run.
    int GetCrcHash() const;

protected:
    StaticDataBase() = default;
    ~StaticDataBase() = default;

private:
    friend class SharedTable;

    SharedTable* TableFor(std::string_view key) const;

    std::vector<SharedTable*> tables;
};

/// The tables that exist only on the device: there are none.
class LocalStaticDataWrapper : public StaticDataBase {};

/// The name that a key goes by outside JSON, as in reload notices: "gameStatus" gives "GameStatus".
std::string AccessorName(std::string_view key);

}  // namespace ember::vantel

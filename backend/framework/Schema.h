#pragma once

#include <string>
#include <vector>

#include "backend/framework/Database.h"
#include "backend/framework/Registered.h"

namespace ember::backend {

/// One feature's tables, as the steps that build them. Each step runs once on a database, so a change to the
/// tables is a new step at the end, and a step that has shipped is never edited.
class Schema : public Registered<Schema> {
public:
    Schema(std::string feature, std::initializer_list<Sql> steps);

    /// Runs the steps that the database has not seen. Throws for one that a newer version has written.
    static void UpgradeAll(Database& db);

private:
    void Upgrade(Database& db) const;

    std::string feature;
    std::vector<Sql> steps;
};

}  // namespace ember::backend

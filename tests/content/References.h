#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/content/Content.h"

namespace ember {

/// What the values of a column must name.
struct Target {
    using Exists = std::function<bool(const std::string& value)>;

    /// Completes "there is no ...".
    std::string description;
    std::function<Exists(const Content&)> prepare;
};

Target RowOf(const std::string& table);
/// Any row of the table that has the value in that column, as the rows of a group do.
Target GroupOf(const std::string& table, const std::string& column);
/// Columns of type `TextId` are checked without being listed.
Target AnyText();
Target SpriteIn(const std::string& atlas);
Target AnyClip();
Target AnyController();
Target AnySound();
Target AnyTemplate();
/// For whatever else a column can name.
Target Matching(std::string description, Target::Exists exists);

/// Says that the values in some columns of a table name something. Each element of a list counts.
/// An empty cell, 0 and a negative number name nothing.
struct Reference {
    std::string table;
    /// A name, or a regular expression for several: "MatId[1-5]".
    std::string columns;
    Target target;

    bool isRequired = false;
    std::string conditionColumn;
    std::string conditionValue;

    /// Every row must name something here.
    Reference Required() const;
    /// Only for the rows that have this value in that column.
    Reference When(std::string column, std::string value) const;
};

/// The references of the game's tables.
std::vector<Reference> ShippedReferences();

}  // namespace ember

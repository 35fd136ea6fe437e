#pragma once

#include <map>
#include <string>
#include <vector>

namespace ember {

/// Each says what is wrong, behind the file and the line.
using Faults = std::vector<std::string>;

/// The texts that the content check reads. Its own tests write them by hand.
struct Content {
    /// By table name. A table that is not listed has no rows.
    std::map<std::string, std::string> holders;
    std::string sheet;
    /// By path.
    std::map<std::string, std::string> code;
    std::map<std::string, std::string> templates;

    static Content Shipped();
};

}  // namespace ember

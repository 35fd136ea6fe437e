#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Errors.h"

namespace ember {

/// A fault in a template. Its message opens with the origin, which is "file:line".
struct TemplateError : Error {
    TemplateError(const std::string& origin, const std::string& fault) : Error(origin + ": " + fault) {}
};

/// One element of a template file, as it is written.
struct TemplateElement {
    struct Attribute {
        std::string name;
        std::string value;
        std::string origin;
    };

    /// The most levels that a file, or the subtree that it builds, may have.
    static constexpr int MAX_DEPTH = 100;

    /// Gives the root, or throws TemplateError.
    static TemplateElement Parse(std::string xml, const std::string& file);

    std::string tag;
    std::string origin;
    std::vector<Attribute> attributes;
    std::vector<TemplateElement> children;
};

}  // namespace ember

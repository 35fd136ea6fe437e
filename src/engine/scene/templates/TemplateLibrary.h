#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/templates/Blueprint.h"
#include "engine/scene/templates/TemplateElement.h"

namespace ember {

/// Knows every template by name. A file is read and worked out on first use, and then kept.
class TemplateLibrary {
public:
    TemplateLibrary();

    bool Has(std::string_view name) const { return entries.contains(name); }
    std::vector<std::string> Names() const;
    void Define(const std::string& name, std::string xml);

    // These are for a name that the library has. They throw when the template is faulty.

    const TemplateElement& RootOf(std::string_view name);
    std::shared_ptr<const Blueprint> BlueprintOf(std::string_view name);
    bool IsInSharedFolder(std::string_view name);

private:
    struct Entry {
        std::string file;
        std::optional<std::string> definedText;
        std::optional<TemplateElement> root;
        std::shared_ptr<const Blueprint> blueprint;
    };

    Entry& EntryOf(std::string_view name) { return entries.find(name)->second; }

    std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace ember

/*
 * Indexes the template files by bare name, and fills in an entry's parsed root and blueprint when
 * they are first asked for. `ExpandTemplate` gets the library itself, so working out one template
 * can call back for others. `Define` swaps in text from code and drops the blueprints.
 */
#include "engine/scene/templates/TemplateLibrary.h"

#include "engine/base/Log.h"
#include "engine/platform/Assets.h"
#include "engine/scene/templates/TemplateExpander.h"

namespace ember {
namespace {

constexpr std::string_view FOLDER = "templates";
constexpr std::string_view SHARED_FOLDER = "templates/shared/";
constexpr std::string_view SUFFIX = ".xml";

std::string NameOfFile(const std::string& file) {
    // Without a slash, `rfind` gives npos and adding 1 wraps to 0. For
    // "templates/shared/Card.xml", start is 17 and 25 - 17 - 4 leaves "Card".
    const size_t start = file.rfind('/') + 1;
    return file.substr(start, file.size() - start - SUFFIX.size());
}

}  // namespace

TemplateLibrary::TemplateLibrary() {
    for (const std::string& file : Assets::List(FOLDER, SUFFIX)) {
        // `emplace` keeps the first file of a name; a later one is reported and left out.
        const auto [entry, isNew] = entries.emplace(NameOfFile(file), Entry{file});
        if (!isNew) {
            ReportError(file + ": " + entry->second.file + " has the same name");
        }
    }
}

std::vector<std::string> TemplateLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries) {
        names.push_back(name);
    }
    return names;
}

void TemplateLibrary::Define(const std::string& name, std::string xml) {
    // The fresh entry has no parsed root, so a reference from `RootOf` for this name ends here.
    entries[name] = Entry{name + std::string(SUFFIX), std::move(xml)};

    // Any of them may include this one.
    for (auto& [other, entry] : entries) {
        entry.blueprint.reset();
    }
}

const TemplateElement& TemplateLibrary::RootOf(std::string_view name) {
    Entry& entry = EntryOf(name);
    if (!entry.root) {
        entry.root = TemplateElement::Parse(entry.definedText ? *entry.definedText : Assets::Read(entry.file),
                                            entry.file);
    }
    return *entry.root;
}

std::shared_ptr<const Blueprint> TemplateLibrary::BlueprintOf(std::string_view name) {
    Entry& entry = EntryOf(name);
    if (!entry.blueprint) {
        // When this throws, the blueprint stays null and the next call tries again.
        entry.blueprint = ExpandTemplate(*this, std::string(name));
    }
    return entry.blueprint;
}

bool TemplateLibrary::IsInSharedFolder(std::string_view name) {
    return EntryOf(name).file.starts_with(SHARED_FOLDER);
}

}  // namespace ember

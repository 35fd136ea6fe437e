/*
 * Turns template names into nodes, and keeps the table of element tags. Instantiate and Check both
 * fetch a blueprint through FindBlueprint, which turns an unknown name or an exception from the
 * library into a report and null, and pass it to BuildTemplate. Tags enter the table in their
 * constructor and leave it in their destructor, so a tag can be found just while it exists.
 */
#include "engine/scene/Templates.h"

#include "engine/base/Log.h"
#include "engine/base/Resettable.h"
#include "engine/scene/templates/TemplateBuilder.h"
#include "engine/scene/templates/TemplateLibrary.h"

namespace ember {
namespace {

Resettable<TemplateLibrary> library;

// The static inside the function is made on first use, so tags at namespace scope in other files
// can register whatever the order of initialisation.
std::map<std::string, const TemplateTag*, std::less<>>& RegisteredTags() {
    static std::map<std::string, const TemplateTag*, std::less<>> tags;
    return tags;
}

const TemplateTag NODE_TAG{"Node", {}};

/// Reports why when it gives null.
std::shared_ptr<const Blueprint> FindBlueprint(std::string_view name) {
    if (!library->Has(name)) {
        ReportError("There is no template named '" + std::string(name) + "'");
        return nullptr;
    }

    try {
        return library->BlueprintOf(name);
    } catch (...) {
        ReportCurrentException("Template " + std::string(name));
        return nullptr;
    }
}

}  // namespace

bool Templates::Exists(std::string_view name) {
    return library->Has(name);
}

std::vector<std::string> Templates::List() {
    return library->Names();
}

Node* Templates::Instantiate(std::string_view name, Node* parent, Spawn spawn) {
    const auto blueprint = FindBlueprint(name);
    return blueprint ? BuildTemplate(*blueprint, parent, spawn, MissingHandlers::REPORT) : nullptr;
}

void Templates::ReportMissingComponent(const Node& root, const std::type_info& type) {
    ReportError("The root of " + root.Name() + " has no " + TypeName(type));
}

void Templates::Check(std::string_view name) {
    const auto blueprint = FindBlueprint(name);
    if (!blueprint) {
        return;
    }

    // A root without a class makes a piece even outside the shared folder, so its missing handlers
    // go unreported here, though Instantiate would report them.
    const bool isPiece = library->IsInSharedFolder(name) || !blueprint->root.classIndex;
    BuildTemplate(*blueprint, nullptr, Spawn::INACTIVE,
                  isPiece ? MissingHandlers::ALLOW : MissingHandlers::REPORT)
        ->Destroy();
}

void Templates::Define(std::string name, std::string xml) {
    library->Define(name, std::move(xml));
}

Node* TemplateRef::Instantiate(Node* parent, Spawn spawn) const {
    return name.empty() ? pattern->Clone(parent, spawn) : Templates::Instantiate(name, parent, spawn);
}

TemplateTag::TemplateTag(std::string name, std::vector<std::string> components, Defaults defaults,
                         std::vector<Extra> extras)
    : name(std::move(name)),
      components(std::move(components)),
      defaults(std::move(defaults)),
      extras(std::move(extras)) {
    // The member is read because the parameter has been moved from. On a throw the destructor does
    // not run, so the first tag keeps its entry.
    if (!RegisteredTags().emplace(this->name, this).second) {
        throw DuplicateKeyError("Two tags are named " + this->name);
    }
}

TemplateTag::~TemplateTag() {
    RegisteredTags().erase(name);
}

const TemplateTag* TemplateTag::Find(std::string_view name) {
    const auto found = RegisteredTags().find(name);
    return found == RegisteredTags().end() ? nullptr : found->second;
}

}  // namespace ember

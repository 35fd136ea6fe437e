/*
 * Builds the targets that references point at. A target is made without looking at the content;
 * its `prepare` later turns the content into a function that answers for one value. Targets for
 * rows and texts gather a set of values first, while those for sprites, clips, sounds and
 * templates ask the engine at each question.
 */
#include "tests/content/References.h"

#include "engine/animation/AnimationLibrary.h"
#include "engine/graphics/Sprites.h"
#include "engine/platform/Assets.h"
#include "engine/scene/Templates.h"
#include "tests/content/TableCheck.h"
#include "tests/content/TextCheck.h"

namespace ember {

namespace {

// The returned function owns the set, so it stays usable after the content has been scanned.
Target::Exists OneOf(std::unordered_set<std::string> values) {
    return [values = std::move(values)](const std::string& value) { return values.contains(value); };
}

}  // namespace

// The table's first column is taken as its key.
Target RowOf(const std::string& table) {
    return GroupOf(table, std::string(TableFormat::Named(table).RowColumns().All().front().name));
}

Target GroupOf(const std::string& table, const std::string& column) {
    // Captures by value, because the lambda runs long after the caller's strings may be gone. Each
    // call of `prepare` scans the table again, so keep its result when asking repeatedly.
    return {table + " row with " + column,
            [=](const Content& content) { return OneOf(ValuesInColumn(content, table, column)); }};
}

Target AnyText() {
    return {"text", [](const Content& content) { return OneOf(TextIdsOf(content)); }};
}

Target SpriteIn(const std::string& atlas) {
    return Matching(atlas + " sprite",
                    [=](const std::string& name) { return Sprites::HasSprite(atlas, name); });
}

Target AnyClip() {
    return Matching("clip",
                    [](const std::string& name) { return AnimationLibrary::Shared().FindClip(name); });
}

Target AnyController() {
    return Matching("animator controller",
                    [](const std::string& name) { return AnimationLibrary::Shared().FindController(name); });
}

Target AnySound() {
    // The cell holds the bare name: "hit" needs sounds/hit.wav.
    return Matching("sound",
                    [](const std::string& name) { return Assets::Exists("sounds/" + name + ".wav"); });
}

Target AnyTemplate() {
    return Matching("template", Templates::Exists);
}

Target Matching(std::string description, Target::Exists exists) {
    // The content is ignored, so `exists` must be able to answer without it.
    return {std::move(description), [=](const Content&) { return exists; }};
}

// Changes a copy, so calls can be chained and the reference they start from keeps its own
// settings.
Reference Reference::Required() const {
    Reference changed = *this;
    changed.isRequired = true;
    return changed;
}

Reference Reference::When(std::string column, std::string value) const {
    Reference changed = *this;
    changed.conditionColumn = std::move(column);
    changed.conditionValue = std::move(value);
    return changed;
}

}  // namespace ember

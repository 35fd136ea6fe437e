/*
 * Collects sprite definitions by atlas and turns them into sprites on demand. AtlasNamed reads an
 * atlas's files at its first mention, and Define enters what they hold. Find hands over to Make,
 * which gathers inherited settings through Inherited and calls itself for the layers below. Both
 * can load further atlases on the way; references to definitions survive that, because a std::map
 * never moves its entries.
 */
#include "engine/graphics/sprites/SpriteLibrary.h"

#include <fmt/format.h>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/graphics/sprites/RecipeSprite.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Files.h"

namespace ember {
namespace {

constexpr std::string_view DRAWING_SUFFIX = ".svg";
constexpr std::string_view SHEET_SUFFIX = ".sprites";

/// Deeper than this, `like` or `over` goes round in a circle.
constexpr int DEEPEST_REFERENCE = 16;

/// A style only lends its settings to other lines.
bool IsStyle(std::string_view name) {
    return name.starts_with('@');
}

// Without a slash, rfind gives npos, and npos + 1 is 0, so the whole path comes back.
std::string LastPart(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

/// References keep their meaning when a line of another atlas inherits them.
std::string WithAtlas(std::string_view atlas, std::string_view references) {
    // In the atlas "ui", "frame,common/gem" becomes "ui/frame,common/gem".
    std::vector<std::string> paths = Split(references, ',', SplitOptions::RemoveEmpty);
    for (std::string& path : paths) {
        if (!Contains(path, "/")) {
            path = fmt::format("{}/{}", atlas, path);
        }
    }
    return Join(",", paths);
}

// Callers start at 0 and add 1 for each reference, so depths up to 16 pass and 17 throws.
void CheckDepth(int depth) {
    if (depth > DEEPEST_REFERENCE) {
        throw ParseError("it refers to itself");
    }
}

}  // namespace

Sprite SpriteLibrary::Find(std::string_view atlas, std::string_view name) {
    if (!Has(atlas, name)) {
        return {};
    }

    // Has has loaded the atlas and found the name, so this lookup cannot miss.
    Definition& definition = AtlasNamed(atlas).find(name)->second;
    if (!definition.made) {
        try {
            Make(fmt::format("{}/{}", atlas, name), 0);
        } catch (const std::exception&) {
            ReportCurrentException(fmt::format("{}: sprite {}", definition.place, name));
            // The empty sprite marks the definition as tried, so later calls neither try again nor
            // repeat the message.
            definition.made = Sprite();
        }
    }
    return *definition.made;
}

bool SpriteLibrary::Has(std::string_view atlas, std::string_view name) {
    return !IsStyle(name) && AtlasNamed(atlas).contains(name);
}

std::vector<std::string> SpriteLibrary::Names(std::string_view atlas) {
    std::vector<std::string> names;
    for (const auto& [name, definition] : AtlasNamed(atlas)) {
        if (!IsStyle(name)) {
            names.push_back(name);
        }
    }
    return names;
}

SpriteLibrary::Atlas& SpriteLibrary::AtlasNamed(std::string_view atlas) {
    if (!atlases.contains(atlas)) {
        // The entry has to exist before the files are read: Define comes back here for each sprite
        // and would otherwise start reading again without end. An atlas with no files also stays
        // as an empty entry.
        atlases.emplace(atlas, Atlas());
        ReadAtlas(atlas);
    }
    return atlases.find(atlas)->second;
}

void SpriteLibrary::ReadAtlas(std::string_view atlas) {
    // The name becomes part of a path, so one that is empty or leads outside gets no sprites from
    // files.
    if (atlas.empty() || !Files::StaysInside(atlas)) {
        return;
    }

    for (const std::string& file : Assets::List(fmt::format("sprites/{}", atlas))) {
        if (file.ends_with(DRAWING_SUFFIX)) {
            // A drawing called gem.svg defines the sprite "gem", with that file as its one
            // setting.
            Define(atlas, LastPart(file.substr(0, file.size() - DRAWING_SUFFIX.size())),
                   {file, {{"file", file}}});
        } else if (file.ends_with(SHEET_SUFFIX)) {
            AddSheet(atlas, file, Assets::Read(file));
        }
    }
}

void SpriteLibrary::AddSheet(std::string_view atlas, const std::string& file, std::string_view text) {
    int number = 0;
    for (const std::string& line : SplitLines(text)) {
        // Blank lines and comments count too, so that the number in a message matches the file.
        ++number;
        if (!IsBlank(line) && !TrimView(line).starts_with('#')) {
            // DefineLine splits at spaces alone, so tabs have to become spaces first.
            DefineLine(atlas, fmt::format("{}:{}", file, number), Replace(line, "\t", " "));
        }
    }
}

void SpriteLibrary::DefineLine(std::string_view atlas, const std::string& place, const std::string& line) {
    // A name may hold spaces: it runs up to the first setting.
    const std::vector<std::string> words = Split(line, ' ', SplitOptions::RemoveEmpty);
    // In "big gem like=gem scale=2" the name is "big gem". Since words end at spaces, a value
    // cannot hold one.
    const auto firstSetting =
        std::ranges::find_if(words, [](const auto& word) { return Contains(word, "="); });

    Definition definition{place};
    for (const std::string& word : std::span(firstSetting, words.end())) {
        const size_t equals = word.find('=');
        const std::string key = word.substr(0, equals);
        // Only the first equals sign divides, so later ones belong to the value. A bare word after
        // the first setting becomes a key with an empty value.
        const std::string value = equals == std::string::npos ? "" : word.substr(equals + 1);
        definition.settings[key] = key == "like" || key == "over" ? WithAtlas(atlas, value) : value;
    }
    Define(atlas, Join(" ", {words.begin(), firstSetting}), std::move(definition));
}

void SpriteLibrary::Define(std::string_view atlas, const std::string& name, Definition definition) {
    // The first definition of a name stays. The argument is passed as a copy, which leaves its
    // place intact for the message.
    const auto [entry, isNew] = AtlasNamed(atlas).try_emplace(name, definition);
    if (!isNew) {
        ReportError(
            fmt::format("{}: sprite {} is already in {}", definition.place, name, entry->second.place));
    }
}

// The last slash divides atlas from name, so an atlas may have slashes of its own. Styles are
// found here as well, unlike through Find.
SpriteLibrary::Definition& SpriteLibrary::DefinitionAt(const std::string& path) {
    Atlas& atlas = AtlasNamed(path.substr(0, path.rfind('/')));
    const auto found = atlas.find(LastPart(path));
    if (found == atlas.end()) {
        throw KeyNotFoundError("there is no sprite " + path);
    }
    return found->second;
}

SpriteSettings SpriteLibrary::Inherited(const Definition& definition, int depth) {
    CheckDepth(depth);

    SpriteSettings settings = definition.settings;
    // Extracting `like` also keeps it from the recipe, which would reject it as unknown. The
    // line's own settings are already in the map, so they win over those of its models; with
    // like=a,b those of b win over a's.
    if (const auto like = settings.extract("like")) {
        // Merging keeps what is there, so the later of two models has to come first.
        std::vector<std::string> models = Split(like.mapped(), ',', SplitOptions::RemoveEmpty);
        std::ranges::reverse(models);
        for (const std::string& model : models) {
            settings.merge(Inherited(DefinitionAt(model), depth + 1));
        }
    }
    return settings;
}

Sprite SpriteLibrary::Make(const std::string& path, int depth) {
    CheckDepth(depth);

    Definition& definition = DefinitionAt(path);
    // An empty sprite left by an earlier failure does not count as made. A sprite laid over a
    // broken one therefore runs into the fault itself, rather than being drawn with a layer
    // missing.
    if (definition.made && *definition.made) {
        return *definition.made;
    }

    // Inheritance starts its own count at 0; `depth` counts layers.
    SpriteRecipe recipe(LastPart(path), Inherited(definition, 0));
    std::vector<Sprite> layers;
    for (const std::string& layer : recipe.layers) {
        layers.push_back(Make(layer, depth + 1));
    }
    if (!recipe.picture && layers.empty()) {
        throw ParseError("it has no picture");
    }

    definition.made = Sprite(std::make_shared<RecipeSprite>(std::move(recipe), std::move(layers)));
    return *definition.made;
}

}  // namespace ember

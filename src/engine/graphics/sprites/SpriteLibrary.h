#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/sprites/SpriteRecipe.h"

namespace ember {

/// Reads atlases when they are first asked for, and makes each sprite once. Faults in their files are
/// reported with the file and the line.
class SpriteLibrary {
public:
    /// No sprite when there is none of that name, or when it is broken.
    Sprite Find(std::string_view atlas, std::string_view name);
    bool Has(std::string_view atlas, std::string_view name);
    std::vector<std::string> Names(std::string_view atlas);

    /// Adds the lines of a sprite sheet to an atlas.
    void AddSheet(std::string_view atlas, const std::string& file, std::string_view text);

private:
    struct Definition {
        /// Its file and line, for messages.
        std::string place;
        SpriteSettings settings;
        std::optional<Sprite> made;
    };

    using Atlas = std::map<std::string, Definition, std::less<>>;

    Atlas& AtlasNamed(std::string_view atlas);
    void ReadAtlas(std::string_view atlas);
    void Define(std::string_view atlas, const std::string& name, Definition definition);
    void DefineLine(std::string_view atlas, const std::string& place, const std::string& line);

    Definition& DefinitionAt(const std::string& path);
    SpriteSettings Inherited(const Definition& definition, int depth);
    Sprite Make(const std::string& path, int depth);

    std::map<std::string, Atlas, std::less<>> atlases;
};

}  // namespace ember

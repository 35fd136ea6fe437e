#pragma once

#include "engine/animation/AnimatorController.h"

namespace ember {

/// Clips and controllers by name, read from the text that docs/art.md describes. What is broken in the text
/// is reported as an error with its file and line, and left out. Nothing is ever removed, so what the library
/// hands out lasts as long as it does.
class AnimationLibrary {
public:
    struct Source {
        std::string fileName;
        std::string text;
    };

    /// The library of assets/animations/, read on first use.
    static AnimationLibrary& Shared();

    /// The sources may refer to each other in any order, and to those added earlier.
    void Add(const std::vector<Source>& sources);

    const AnimationClip* FindClip(std::string_view name) const;
    const AnimatorController* FindController(std::string_view name) const;

    /// For the content check: a sentence for each sprite that a clip names and no atlas holds.
    std::vector<std::string> MissingSprites() const;

private:
    /// A line that is not blank or a comment.
    struct Line {
        std::string place;
        std::vector<std::string> words;
    };

    /// A `clip` or `controller` line with those below it.
    struct Block {
        Line head;
        std::vector<Line> body;
    };

    std::vector<const Block*> ReadBlocks(const Source& source);
    Block& AddBlock(const Line& head);

    /// The block's lines, with every `use` replaced by the lines of the block that it names.
    std::vector<Line> Expand(const Block& block, int depth = 0) const;

    void BuildClip(const Block& block);
    void BuildController(const Block& block);
    AnimatorState ReadState(std::span<const std::string> words) const;

    /// By kind and name.
    std::map<std::pair<std::string, std::string>, Block> blocks;
    std::map<std::string, AnimationClip, std::less<>> clips;
    std::map<std::string, AnimatorController, std::less<>> controllers;
};

}  // namespace ember

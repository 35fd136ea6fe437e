/*
 * Turns text into clips and controllers in two steps: each source is first split into blocks, and
 * then the blocks just added are built, clips before controllers. Blocks stay stored after
 * building, so a later source can still name them in a `use`. Lines are read under a guard of
 * their own, which reports the fault and goes on, so a broken line costs only itself, while a
 * fault in a head, a `use` or the finished controller costs the whole block. States point straight
 * at clips in the map, which does not move its elements.
 */
#include "engine/animation/AnimationLibrary.h"

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "engine/base/Resettable.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Sprites.h"
#include "engine/platform/Assets.h"

namespace ember {
namespace {

using Words = std::span<const std::string>;

constexpr std::string_view CLIP = "clip";
constexpr std::string_view CONTROLLER = "controller";
constexpr int MAX_USE_DEPTH = 8;
constexpr float MIN_LENGTH = 0.001f;

Resettable<std::optional<AnimationLibrary>> shared;

/// Reports what `read` throws as a fault of that place in the text.
void ReadAt(const std::string& place, const std::function<void()>& read) {
    // Guards nest: a block is built under the guard of its head and its lines under their own, so
    // a bad line is reported at its own place and never reaches the outer guard. Exceptions other
    // than Error pass through.
    try {
        read();
    } catch (const Error&) {
        ReportCurrentException(place);
    }
}

/// Splits at blanks, except between double quotes.
std::vector<std::string> SplitWords(std::string_view text) {
    // The pieces between quotes are outside and inside by turns, beginning outside. `clip "big
    // cat" 2` splits into `clip `, `big cat` and ` 2`, which gives the words clip, big cat and 2.
    std::vector<std::string> words;
    bool isQuoted = false;
    for (const std::string& piece : Split(text, '"')) {
        if (isQuoted) {
            words.push_back(piece);
        } else {
            std::ranges::move(Split(piece, ' ', SplitOptions::RemoveEmpty), std::back_inserter(words));
        }
        isQuoted = !isQuoted;
    }
    return words;
}

void Expect(bool holds, Words words, std::string_view form) {
    if (!holds) {
        throw ParseError(Join(" ", {words.begin(), words.end()}), form);
    }
}

float ParseLength(std::string_view text) {
    const float seconds = ParseFloat(text);
    // The animator divides by this length, so zero, negative and tiny values are refused. NaN
    // compares false with everything and needs the separate test.
    if (!std::isfinite(seconds) || seconds < MIN_LENGTH) {
        throw ParseError(text, "a length in seconds");
    }
    return seconds;
}

void ApplySetting(AnimatorState& state, const std::string& word) {
    // Without an equals sign, npos + 1 wraps to 0 and this is the whole word, but then no branch
    // below uses it.
    const std::string value = word.substr(word.find('=') + 1);
    if (word == "loop") {
        state.loop = true;
    } else if (word.starts_with("length=")) {
        state.length = ParseLength(value);
    } else if (word.starts_with("speed=")) {
        state.speedParameter = value;
    } else if (word.starts_with("next=")) {
        state.next = value;
    } else {
        throw ParseError(word, "loop, length=, speed= or next=");
    }
}

TriggerLink ReadLink(Words words) {
    // `on hit hurt from idle` leads from idle to hurt on the trigger hit. With three words `from`
    // stays empty, which fits any current state.
    const bool hasSource = words.size() == 5 && words[3] == "from";
    Expect(words.size() == 3 || hasSource, words, "of the form: on TRIGGER STATE [from STATE]");
    return {.trigger = words[1], .from = hasSource ? words[4] : "", .to = words[2]};
}

void CheckStateNames(const AnimatorController& controller) {
    // An empty name stands for a `next` or `from` that was not given. The check has to wait until
    // all lines are in, as they may name states further down. Animator::Advance enters a state's
    // `next` without a null test and relies on it.
    const auto check = [&](const std::string& name) {
        if (!name.empty() && !controller.FindState(name)) {
            throw ParseError(name, "a state of this controller");
        }
    };

    // Animators start in states.front(), which must exist.
    if (controller.states.empty()) {
        throw ParseError("a controller needs a state");
    }
    for (const AnimatorState& state : controller.states) {
        check(state.next);
    }
    for (const TriggerLink& link : controller.links) {
        check(link.from);
        check(link.to);
    }
}

bool SpriteExists(const std::string& path) {
    const std::vector<std::string> parts = Split(path, '/');
    return parts.size() == 2 && Sprites::HasSprite(parts[0], parts[1]);
}

}  // namespace

AnimationLibrary& AnimationLibrary::Shared() {
    if (!*shared) {
        // All files are read before the library is put in place, so if a read throws, the next
        // call starts afresh.
        std::vector<Source> sources;
        for (const std::string& name : Assets::List("animations", ".anim")) {
            sources.push_back({name, Assets::Read(name)});
        }
        shared->emplace().Add(sources);
    }
    return **shared;
}

void AnimationLibrary::Add(const std::vector<Source>& sources) {
    // Only the blocks of this call get built. The pointers stay good while more blocks are added,
    // as std::map leaves its elements where they are.
    std::vector<const Block*> added;
    for (const Source& source : sources) {
        std::ranges::copy(ReadBlocks(source), std::back_inserter(added));
    }

    // Clips first, as the controllers point to them.
    for (const Block* block : added) {
        if (block->head.words[0] == CLIP) {
            ReadAt(block->head.place, [&] { BuildClip(*block); });
        }
    }
    for (const Block* block : added) {
        if (block->head.words[0] == CONTROLLER) {
            ReadAt(block->head.place, [&] { BuildController(*block); });
        }
    }
}

const AnimationClip* AnimationLibrary::FindClip(std::string_view name) const {
    const auto found = clips.find(name);
    return found == clips.end() ? nullptr : &found->second;
}

const AnimatorController* AnimationLibrary::FindController(std::string_view name) const {
    const auto found = controllers.find(name);
    return found == controllers.end() ? nullptr : &found->second;
}

std::vector<std::string> AnimationLibrary::MissingSprites() const {
    std::vector<std::string> missing;
    for (const auto& [name, clip] : clips) {
        for (const auto& track : clip.sprites) {
            for (const auto& [time, sprite] : track.keys) {
                // Names with OWN_SPRITE_MARK in them are passed over. A missing sprite is listed
                // again for each key that names it.
                if (!Contains(sprite, OWN_SPRITE_MARK) && !SpriteExists(sprite)) {
                    missing.push_back("The clip " + name + " names the missing sprite " + sprite);
                }
            }
        }
    }
    return missing;
}

std::vector<const AnimationLibrary::Block*> AnimationLibrary::ReadBlocks(const Source& source) {
    std::vector<const Block*> added;
    Block* current = nullptr;
    int number = 0;

    for (const std::string& text : SplitLines(source.text)) {
        // Blank and comment lines are counted too, so that the place agrees with the file.
        const Line line{source.fileName + ":" + std::to_string(++number), SplitWords(text)};
        if (line.words.empty() || line.words[0].starts_with('#')) {
            continue;
        }

        ReadAt(line.place, [&] {
            if (line.words[0] == CLIP || line.words[0] == CONTROLLER) {
                // Should the head be refused, its lines must not join the block before it.
                current = nullptr;
                current = &AddBlock(line);
                added.push_back(current);
            } else {
                Expect(current != nullptr, line.words, "below a clip or a controller");
                current->body.push_back(line);
            }
        });
    }
    return added;
}

AnimationLibrary::Block& AnimationLibrary::AddBlock(const Line& head) {
    const Words words = head.words;
    Expect(words.size() == (words[0] == CLIP ? 3 : 2), words,
           "of the form: clip NAME SECONDS, or controller NAME");

    // The kind is part of the key, so a clip and a controller may share a name. For a duplicate,
    // try_emplace leaves the first block as it was, and the error can tell where that one is.
    const auto [entry, isNew] = blocks.try_emplace({words[0], words[1]}, Block{head, {}});
    if (!isNew) {
        throw DuplicateKeyError(words[1] + " is already defined at " + entry->second.head.place);
    }
    return entry->second;
}

std::vector<AnimationLibrary::Line> AnimationLibrary::Expand(const Block& block, int depth) const {
    const std::string& kind = block.head.words[0];
    std::vector<Line> lines;
    for (const Line& line : block.body) {
        // Used lines go exactly where the `use` stood, so lines after it can replace a state or
        // outrank a link that it brought in.
        if (line.words[0] != "use") {
            lines.push_back(line);
            continue;
        }

        // For a bare `use`, back() is the word `use` itself, so the lookup can run before the
        // number of words is checked. The kind is the block's own: clips use only clips,
        // controllers only controllers.
        const auto used = blocks.find({kind, line.words.back()});
        Expect(line.words.size() == 2 && used != blocks.end(), line.words, "the use of a known " + kind);
        // Eight uses inside each other pass, at depths 0 to 7, and a ninth throws. This is also
        // what stops a block that uses itself.
        Expect(depth < MAX_USE_DEPTH, line.words, "a use that comes to an end");
        std::ranges::move(Expand(used->second, depth + 1), std::back_inserter(lines));
    }
    return lines;
}

void AnimationLibrary::BuildClip(const Block& block) {
    AnimationClip clip;
    clip.name = block.head.words[1];
    clip.length = ParseLength(block.head.words[2]);

    // Expand runs outside the guards of the lines, so a bad `use` leaves this method and drops the
    // clip. Lines that came through a `use` still report the place where they were written.
    for (const Line& line : Expand(block)) {
        ReadAt(line.place, [&] { clip.AddLine(line.words); });
    }
    clips.emplace(block.head.words[1], std::move(clip));
}

void AnimationLibrary::BuildController(const Block& block) {
    AnimatorController controller;
    controller.name = block.head.words[1];

    for (const Line& line : Expand(block)) {
        ReadAt(line.place, [&] {
            if (line.words[0] == "on") {
                controller.links.push_back(ReadLink(line.words));
            } else {
                controller.AddState(ReadState(line.words));
            }
        });
    }

    // A state whose line was refused above is absent here, so a link or `next` that names it now
    // drops the whole controller.
    CheckStateNames(controller);
    controllers.emplace(block.head.words[1], std::move(controller));
}

AnimatorState AnimationLibrary::ReadState(Words words) const {
    // Lines that begin with neither `on` nor `state` arrive here too and are refused.
    Expect(words.size() >= 3 && words[0] == "state", words, "of the form: state NAME CLIP [settings]");

    AnimatorState state;
    state.name = words[1];
    state.clip = FindClip(words[2]);
    if (!state.clip) {
        throw ParseError(words[2], "a known clip");
    }

    // The clip's own length is the default and has to be set before the settings, where `length=`
    // may replace it.
    state.length = state.clip->length;
    for (const std::string& word : words.subspan(3)) {
        ApplySetting(state, word);
    }
    // Tested after the loop, as the two settings may come in either order.
    Expect(!state.loop || state.next.empty(), words, "a state that either loops or has a next");
    return state;
}

}  // namespace ember

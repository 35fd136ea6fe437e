/*
 * Answers for a sprite from its source's info, or from a default-made info when it has no source,
 * so the getters work on an empty sprite too.
 */
#include "engine/graphics/Sprite.h"

#include "engine/graphics/Sprites.h"
#include "engine/graphics/sprites/SpriteSource.h"

namespace ember {
namespace {

// The fallback is static because Name passes on a reference into it.
const SpriteInfo& InfoOf(const SpriteSource* source) {
    static const SpriteInfo NO_SPRITE;
    return source ? source->Info() : NO_SPRITE;
}

}  // namespace

Sprite::Sprite(std::shared_ptr<const SpriteSource> source) : source(std::move(source)) {}

const std::string& Sprite::Name() const {
    return InfoOf(Source()).name;
}

Vector2 Sprite::Size() const {
    return InfoOf(Source()).size;
}

Vector2 Sprite::Pivot() const {
    return InfoOf(Source()).pivot;
}

SpriteBorders Sprite::Borders() const {
    return InfoOf(Source()).borders;
}

void ParseSetting(std::string_view text, Sprite& sprite) {
    sprite = Sprites::Get(text);
}

}  // namespace ember

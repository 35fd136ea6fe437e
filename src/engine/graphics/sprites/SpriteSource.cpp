/*
 * Stores the info and takes a new id for each source.
 */
#include "engine/graphics/sprites/SpriteSource.h"

#include "engine/graphics/RasterCache.h"

namespace ember {

SpriteSource::SpriteSource(SpriteInfo info) : info(std::move(info)), id(RasterCache::NewOwnerId()) {}

}  // namespace ember

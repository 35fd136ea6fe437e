/*
 * Looks up bitmaps by picture and pixel size, and makes one on a miss unless a quick frame can
 * borrow a similar size. BeginFrame comes before a frame's calls to Get, since it settles which
 * sizes may still borrow. A running count stamps each use, and Trim drops the lowest stamps first.
 */
#include "engine/graphics/RasterCache.h"

#include "engine/base/Resettable.h"

namespace ember {
namespace {

/// How much a bitmap may be enlarged or shrunk to stand in for another.
constexpr double MOST_ENLARGED = 1.3;
constexpr double MOST_SHRUNK = 0.5;

/// Trimming goes well below the budget, so that it is seldom needed.
constexpr double TRIMMED_SHARE = 0.75;

Resettable<RasterCache> instance;

// A bitmap 100 pixels long serves wanted lengths from 50 to 130.
bool CanStandIn(int length, int wantedLength) {
    return wantedLength <= length * MOST_ENLARGED && wantedLength >= length * MOST_SHRUNK;
}

size_t BytesOf(const Bitmap& bitmap) {
    return bitmap.Pixels().size_bytes();
}

}  // namespace

RasterCache& RasterCache::Instance() {
    return *instance;
}

uint64_t RasterCache::NewOwnerId() {
    // Never reset: sprites and texts may outlive the cache.
    static uint64_t lastId = 0;
    return ++lastId;
}

void RasterCache::BeginFrame(Quality frameQuality) {
    quality = frameQuality;
    putOffLastFrame = std::exchange(putOffNow, {});
}

RasterCache::Raster RasterCache::Get(RasterKey key, PixelSize size, const std::function<Bitmap()>& make) {
    const SizedKey wanted{key, size.width, size.height};
    if (const auto found = entries.find(wanted); found != entries.end()) {
        return Use(found->second);
    }

    // A size that borrowed last frame is made now, so only one that keeps changing goes on
    // borrowing.
    if (quality == Quality::Quick && !putOffLastFrame.contains(wanted)) {
        if (Entry* similar = FindSimilar(wanted)) {
            putOffNow.insert(wanted);
            return Use(*similar);
        }
    }

    const Raster raster = std::make_shared<Bitmap>(make());
    entries[wanted] = {raster, ++useCount};
    usedBytes += BytesOf(*raster);
    if (usedBytes > budgetBytes) {
        Trim();
    }
    // This handle keeps the bitmap alive even if Trim has just dropped it, as happens when it
    // exceeds the budget alone.
    return raster;
}

RasterCache::Entry* RasterCache::FindSimilar(const SizedKey& wanted) {
    Entry* largest = nullptr;
    // Zero width and height sort first within a key, so the walk starts at its first entry. Widths
    // ascend, then heights, so the last match is the widest.
    for (auto it = entries.lower_bound({wanted.key}); it != entries.end() && it->first.key == wanted.key;
         ++it) {
        if (CanStandIn(it->first.width, wanted.width) && CanStandIn(it->first.height, wanted.height)) {
            largest = &it->second;
        }
    }
    return largest;
}

RasterCache::Raster RasterCache::Use(Entry& entry) {
    entry.lastUse = ++useCount;
    return entry.raster;
}

void RasterCache::Trim() {
    // Every use takes a new stamp, so no two entries collide here.
    std::map<uint64_t, SizedKey> oldestFirst;
    for (const auto& [key, entry] : entries) {
        oldestFirst[entry.lastUse] = key;
    }

    for (const auto& [lastUse, key] : oldestFirst) {
        if (static_cast<double>(usedBytes) <= static_cast<double>(budgetBytes) * TRIMMED_SHARE) {
            break;
        }
        usedBytes -= BytesOf(*entries.extract(key).mapped().raster);
    }
}

}  // namespace ember

#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "engine/graphics/Bitmap.h"

namespace ember {

/// Names a picture, whatever its size in pixels.
struct RasterKey {
    /// The sprite or text, from `RasterCache::NewOwnerId`.
    uint64_t owner = 0;
    /// Tells apart the looks of one owner, such as a text's colours.
    uint64_t variant = 0;

    auto operator<=>(const RasterKey&) const = default;
};

/// Keeps sprites and texts as bitmaps of the size at which they are drawn, so that a frame is mostly plain
/// copying. Past its budget it drops those that have gone unused longest.
///
/// Something that grows or shrinks would need a new bitmap every frame. It gets one of a similar size
/// instead, and its own as soon as it keeps one size for two frames.
class RasterCache {
public:
    using Raster = std::shared_ptr<const Bitmap>;

    enum class Quality {
        Quick,
        Exact,
    };

    /// Many screenfuls of a portrait window, yet a small share of what the whole game may hold: a window that
    /// draws every frame fills the budget with texts of counts gone by, and keeps it full.
    static constexpr size_t DEFAULT_BUDGET_BYTES = size_t{32} << 20;

    explicit RasterCache(size_t budgetBytes = DEFAULT_BUDGET_BYTES) : budgetBytes(budgetBytes) {}

    static RasterCache& Instance();
    static uint64_t NewOwnerId();

    void BeginFrame(Quality frameQuality);
    /// True when this frame showed a picture of a similar size in place of its own, which the next one makes.
    bool PutOffSome() const { return !putOffNow.empty(); }
    Raster Get(RasterKey key, PixelSize size, const std::function<Bitmap()>& make);

    size_t UsedBytes() const { return usedBytes; }

private:
    struct SizedKey {
        RasterKey key;
        int width = 0;
        int height = 0;

        auto operator<=>(const SizedKey&) const = default;
    };

    struct Entry {
        Raster raster;
        uint64_t lastUse = 0;
    };

    Entry* FindSimilar(const SizedKey& wanted);
    Raster Use(Entry& entry);
    void Trim();

    size_t budgetBytes;
    size_t usedBytes = 0;
    uint64_t useCount = 0;
    Quality quality = Quality::Exact;
    std::map<SizedKey, Entry> entries;
    std::set<SizedKey> putOffNow;
    std::set<SizedKey> putOffLastFrame;
};

}  // namespace ember

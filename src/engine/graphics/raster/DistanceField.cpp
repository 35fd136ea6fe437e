#include "engine/graphics/raster/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace ember {
namespace {

constexpr float FAR_AWAY = 1e6f;

/// The nearest covered pixel found so far.
struct Nearest {
    float distance = FAR_AWAY;
    float x = FAR_AWAY;
    float y = FAR_AWAY;
    /// From that pixel's centre to the edge. It comes from its coverage, which keeps outlines smooth.
    float inset = 0;
};

/// Hands each pixel's nearest edge on to its neighbours, in one sweep down and one up.
class Sweeper {
public:
    explicit Sweeper(const Bitmap& bitmap)
        : width(bitmap.Width()),
          height(bitmap.Height()),
          cells(static_cast<size_t>(width + 2) * (height + 2)) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (const int alpha = AlphaOf(bitmap.At(x, y)); alpha > 0) {
                    const float inset = 0.5f - static_cast<float>(alpha) / 255;
                    At(x, y) = {inset, static_cast<float>(x), static_cast<float>(y), inset};
                }
            }
        }
    }

    std::vector<float> Distances() {
        for (int y = 0; y < height; ++y) {
            SweepRow(y, y - 1);
        }
        for (int y = height - 1; y >= 0; --y) {
            SweepRow(y, y + 1);
        }

        std::vector<float> distances;
        distances.reserve(cells.size());
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                distances.push_back(At(x, y).distance);
            }
        }
        return distances;
    }

private:
    /// The grid has a rim of one cell, so that every pixel has all its neighbours.
    Nearest& At(int x, int y) { return cells[static_cast<size_t>(y + 1) * (width + 2) + x + 1]; }

    void SweepRow(int y, int doneY) {
        for (int x = 0; x < width; ++x) {
            Offer(x, y, At(x, doneY));
            Offer(x, y, At(x - 1, y));
        }
        for (int x = width - 1; x >= 0; --x) {
            Offer(x, y, At(x + 1, y));
        }
    }

    void Offer(int x, int y, const Nearest& candidate) {
        Nearest& own = At(x, y);
        if (candidate.distance >= own.distance) {
            return;
        }

        const float across = candidate.x - static_cast<float>(x);
        const float down = candidate.y - static_cast<float>(y);
        const float distance = std::sqrt(across * across + down * down) + candidate.inset;
        if (distance < own.distance) {
            own = {distance, candidate.x, candidate.y, candidate.inset};
        }
    }

    int width;
    int height;
    std::vector<Nearest> cells;
};

}  // namespace

std::vector<float> DistancesToPicture(const Bitmap& bitmap) {
    return Sweeper(bitmap).Distances();
}

}  // namespace ember

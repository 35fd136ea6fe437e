#pragma once

#include <span>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/SpriteStyle.h"

/// Whole-bitmap operations, for making the pictures that are then cached. Lengths are in pixels.
namespace ember::BitmapEffects {

Bitmap Resized(const Bitmap& source, PixelSize size);

/// Stretches only what lies between the edges of `middle`. Where the new size is too small even for the
/// borders, they are squeezed.
Bitmap NineSliced(const Bitmap& source, PixelRect middle, PixelSize size);

/// Only that share of the picture, from 0 to 1.
Bitmap PartlyFilled(const Bitmap& source, FillMethod method, float amount);

/// Multiplies the picture by colours spread evenly from its topmost pixel to its lowest.
void ApplyGradient(Bitmap& bitmap, std::span<const Color> colors);

/// Puts a line around the picture, behind it.
void AddOutline(Bitmap& bitmap, Color color, float width);

/// Puts light around the picture, fading out over that distance.
void AddGlow(Bitmap& bitmap, Color color, float radius);

/// Colours the transparent places that the picture encloses.
void FillHoles(Bitmap& bitmap, Color color);

}  // namespace ember::BitmapEffects

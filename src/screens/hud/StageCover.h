#pragma once

#include <cstdint>

#include "engine/async/Ref.h"
#include "engine/scene/Routine.h"

// The black cover over a fight and the stage name shown on it, which every fight's display starts with.

namespace ember {

class Image;
class Text;

namespace StageCover {

/// Seconds the name stays on black before the cover fades away, and how long that fade takes.
constexpr float NAME_SECONDS = 0.5f;
constexpr float NAME_FADE_SECONDS = 2;

/// Fades the cover to black or to clear on real time, one step a frame; a clear cover is hidden at the end.
Routine Fade(Ref<Image> cover, bool towardsBlack, float time);
void SetBlack(Image& cover);
/// The stage's name over a black cover, its tweens started with the longest delay first. False, with
/// nothing changed, for a stage without a row.
bool ShowStageName(Text& nameText, Image& cover, int64_t stageId);
/// The real seconds from its start until the name's tweens have faded it out.
float StageNameSeconds(const Text& nameText);

}  // namespace StageCover
}  // namespace ember

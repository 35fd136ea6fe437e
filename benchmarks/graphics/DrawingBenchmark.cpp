/*
 * Times how long it takes to paint a busy game screen into a bitmap in memory. Both benchmarks go
 * through one helper, which paints the same scene again and again and varies just the popup's
 * scale: fixed in one, cycling through four sizes in the other. The scene is painted back to
 * front, so the order of calls decides what covers what. A frame counter that lives as long as the
 * scene moves the fight and changes the numbers, so successive frames differ.
 */
#include <benchmark/benchmark.h>

#include "engine/base/Format.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/RasterCache.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Sprites.h"
#include "engine/graphics/TextLayout.h"
#include "engine/graphics/sprites/SpriteLibrary.h"
#include "tests/support/TestEngine.h"

namespace ember {
namespace {

constexpr int ACTOR_COUNT = 16;
constexpr int DAMAGE_NUMBER_COUNT = 12;
constexpr int ROW_COUNT = 9;
constexpr int SLOTS_PER_ROW = 4;
constexpr Rect CANVAS{0, 0, REFERENCE_CANVAS_SIZE.x, REFERENCE_CANVAS_SIZE.y};
// Centred on the origin, as -490 + 980 / 2 = 0 and -760 + 1520 / 2 = 0, so that scaling the
// popup's painter grows it about its middle.
constexpr Rect POPUP{-490, -760, 980, 1520};

constexpr std::string_view ICONS = R"(
actor  icon=imp fill=#ff9a7a,#a3202a outline=#1a0508 solid=yes
spark  icon=flame fill=#fff0b0,#ff5010 glow=#ff6010
item   icon=two-coins fill=#fff0b0,#d8962b outline=#2a1505
)";

/// About the most that the game shows at once: a fight on three full-screen layers, dimmed, under a popup
/// that is full of slots and text.
class BusyScreen {
public:
    BusyScreen() {
        icons.AddSheet("Icons", "icons", ICONS);
        // The labels get their text once, here, unlike the damage numbers, whose text changes
        // while frames are drawn.
        for (int row = 0; row < ROW_COUNT; ++row) {
            labels[row].SetStyle({.size = 30, .outlineWidth = 2});
            labels[row].SetText(Format("<b>Attack Lv.{0}</b>\n공격력 <color=cyan>+{0}%</color> 攻撃力", row));
        }
        for (TextLayout& number : damageNumbers) {
            number.SetStyle({.size = 56, .bold = true, .wrap = false, .outlineWidth = 4});
        }
    }

    void Draw(Bitmap& frame, float popupScale) {
        ++frameCount;
        RasterCache::Instance().BeginFrame(RasterCache::Quality::Quick);
        frame.Clear(ToPixel(Color::Black()));

        // Everything below is placed in canvas units; this scale alone fits it to the bitmap, so
        // the same scene serves every width.
        const Painter canvas =
            Painter(frame).Transformed(Affine::Scaling(frame.Size().ToVector() / CANVAS.Size()));
        DrawFight(canvas);
        DrawDamageNumbers(canvas);
        canvas.FillRect(CANVAS, Color::Black().WithAlpha(0.6f));
        DrawPopup(canvas.Transformed(Affine::Translation(CANVAS.Center()) *
                                     Affine::Scaling(Vector2::One() * popupScale)));
    }

private:
    void DrawFight(const Painter& canvas) {
        const auto phase = static_cast<float>(frameCount % 360);
        for (const char* layer : {"title_sky", "title_citadel", "title_foreground"}) {
            canvas.DrawSprite(Sprites::Get("TitleAtlas", layer), {-phase, 0, CANVAS.height, CANVAS.height});
        }

        for (int index = 0; index < ACTOR_COUNT; ++index) {
            const Painter place =
                canvas.Transformed(Affine::Translation({static_cast<float>(index) * 60, 1200}));
            // Only the actor turns. The spark is drawn through the unturned painter and stays
            // upright on top of it.
            place.Transformed(Affine::Rotation(phase))
                .DrawSprite(icons.Find("Icons", "actor"), {-110, -110, 220, 220},
                            {.shading = {.redFlash = 0.5f}});
            place.DrawSprite(icons.Find("Icons", "spark"), {-80, 0, 160, 160},
                             {.shading = {.additive = true}});
        }
    }

    void DrawDamageNumbers(const Painter& canvas) {
        // One number changes per frame and the other eleven keep their text. The count is raised
        // before drawing, so the first frame writes 977 into slot 1, and slot 0 waits for the
        // twelfth, with 11,724.
        damageNumbers[frameCount % DAMAGE_NUMBER_COUNT].SetText(Format("{0:N0}", frameCount * 977));
        for (int index = 0; index < DAMAGE_NUMBER_COUNT; ++index) {
            canvas.DrawText(damageNumbers[index], {static_cast<float>(index) * 70, 1400, 300, 80},
                            Color::Yellow());
        }
    }

    void DrawPopup(const Painter& popup) {
        popup.DrawSprite(Sprites::Get("frame_popup"), POPUP);
        for (int index = 0; index < ROW_COUNT; ++index) {
            // Rows are 160 apart and 150 high: the last starts at -760 + 40 + 8 * 160 = 560 and
            // ends at 710, inside the popup's 760. The four slots end at 10 + 3 * 135 + 130 = 545,
            // just before the label at 560.
            const Vector2 corner = POPUP.Min() + Vector2{40, 40 + static_cast<float>(index) * 160};
            const Painter row = popup.Transformed(Affine::Translation(corner));
            row.DrawSprite(Sprites::Get("frame_row"), {0, 0, 900, 150});
            row.DrawText(labels[index], {560, 10, 330, 130}, Color::White());
            for (int slot = 0; slot < SLOTS_PER_ROW; ++slot) {
                const Rect rect{10 + static_cast<float>(slot) * 135, 10, 130, 130};
                row.DrawSprite(Sprites::Get("frame_slot"), rect, {.shading = {.tint = Color::Cyan()}});
                row.DrawSprite(icons.Find("Icons", "item"), rect);
            }
        }
    }

    SpriteLibrary icons;
    std::array<TextLayout, ROW_COUNT> labels;
    std::array<TextLayout, DAMAGE_NUMBER_COUNT> damageNumbers;
    int frameCount = 0;
};

void DrawFrames(benchmark::State& state, const std::vector<float>& popupScales) {
    const TestEngine engine;
    BusyScreen screen;
    const auto width = static_cast<int>(state.range());
    Bitmap frame({width, width * 16 / 9});
    // One untimed frame at full scale, so that first-use work on the sprites and text is not
    // measured. The smaller scales of the growing popup are first met inside the timed loop.
    screen.Draw(frame, 1);

    size_t index = 0;
    for (auto _ : state) {
        screen.Draw(frame, popupScales[index++ % popupScales.size()]);
    }
}

void DrawFullScreen(benchmark::State& state) {
    DrawFrames(state, {1});
}

void DrawFullScreenWhileAPopupGrows(benchmark::State& state) {
    DrawFrames(state, {0.8f, 0.85f, 0.9f, 0.95f});
}

BENCHMARK(DrawFullScreen)->ArgName("width")->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawFullScreenWhileAPopupGrows)->ArgName("width")->Arg(540)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ember

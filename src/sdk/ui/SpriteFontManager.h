#pragma once

#include "core/singletons/SingletonObject.h"
#include "engine/scene/Templates.h"
#include "sdk/ui/SpriteFont.h"

namespace ember::vantel {

class ViewSpriteFont;

/// A font's place among the manager's.
enum class SpriteFontKey {
    Hit0,
    CriticalHit0,
    Hit1,
    CriticalHit1,
};

/// Draws floating numbers in the world on pooled views, and outlasts scenes. Numbers that follow each other
/// quickly at one place are stacked upward.
class SpriteFontManager : public SingletonObject<SpriteFontManager> {
public:
    /// The velocity steers a font that throws.
    void DrawFont(Vector2 worldPos, std::string_view value, Vector2 velocity, SpriteFontKey fontKey);

    /// The next view in turn, even if it is still showing a number.
    ViewSpriteFont& Pop();
    void Push(ViewSpriteFont& view) const;
    void PushAll() const;

    void Allocate();
    void ClearPool();

    void Bind(Bindings& b) override;

private:
    struct DrawRecord {
        double startTime = 0;
        /// Where the number was put, and where it was asked for.
        Vector2 startPos;
        Vector2 oriPos;
    };

    /// The newest first.
    using DrawHistory = std::deque<DrawRecord>;

    static Vector2 PlacementOf(Vector2 worldPos, const DrawHistory& history);

    void OnCreate() override;

    std::vector<SpriteFont> fonts;
    TemplateRef viewPrefab;
    int poolCount = 50;

    std::vector<Ref<ViewSpriteFont>> pool;
    size_t stackIndex = 0;
    std::map<SpriteFontKey, DrawHistory> histories;
};

}  // namespace ember::vantel

#pragma once

#include <cstdint>
#include <vector>

#include "core/singletons/SingletonObject.h"

namespace ember {

class LayoutGroup;
class Text;
class UIResValue;
struct Rect;

/// Which full-screen panel, or tab of one, the top bar is shown for. Each names its title and the resources
/// that the panel spends.
enum class TopBarType {
    EXCHANGE_PANEL = 0,
    COLLECTION_PANEL = 1,
    MYSTERIC_POWER_PANEL = 2,
    DARK_POWER_PANEL = 3,
    RUNE_INFO_PANEL = 4,
    ADVENTURE_PANEL = 5,
    SIEGE_INFO_PANEL = 6,
    TRAINING_MISSION_PANEL = 7,
    BOSS_DOLL_INFO_PANEL_1 = 8,
    BOSS_DOLL_INFO_PANEL_2 = 9,
    BOSS_DOLL_INFO_PANEL_3 = 10,
    BOSS_DOLL_INFO_PANEL_4 = 11,
    DOLL_COLLECTION = 12,
    RUNE_COLLECTION = 13,
    EVENT_PANEL = 14,
    MISSION_PANEL = 15,
    TRAIT_INFO_PANEL = 16,
    BOSS_RAID_PANEL_1 = 17,
    BOSS_RAID_PANEL_2 = 18,
    BOSS_RAID_PANEL_3 = 19,
    BOSS_RAID_PANEL_4 = 20,
    BOSS_RAID_PANEL_5 = 21,
    BOSS_RAID_PANEL_6 = 22,
    SKILL_STONE_PANEL = 23,
    SKILL_STONE_COLLECTION_PANEL = 24,
    RELIC_INFO_PANEL = 25,
    SPECIAL_RELIC_INFO_PANEL = 26,
    BLACK_MARKET_PANEL_BLUE_GEM = 27,
    BLACK_MARKET_PANEL_RED_GEM = 28,
    BLACK_MARKET_PANEL_TOPAZ = 29,
    BLACK_MARKET_PANEL_BLACK_MARKET_GEM = 30,
    AIDE_PANEL = 31,
    AIDE_PANEL_POTION = 32,
    THANKS_GIVING_EVENT_PANEL_1 = 33,
    THANKS_GIVING_EVENT_PANEL_2 = 34,
    THANKS_GIVING_EVENT_PANEL_3 = 35,
    SPECIAL_EQUIPMENT_PANEL = 36,
    ORDEAL_DUNGEON_PANEL = 37,
    SOLDIER_INFO_PANEL = 38,
    SHOWCASE_INFO_PANEL = 39,
    OLD_DUNGEON_PANEL = 40,
    FOOD_INFO_PANEL = 41,
    CHARACTER_AWAKE_PANEL = 42,
    GUILD_PANEL = 43,
    COVENANTOFBLOOD_PANEL = 44,
    BATTLEFIELD_PANEL = 45,
    SOUL_PANEL = 46,
    DEMONDEAL_PANEL = 47,
    SOULTOWER_PANEL = 48,
    SHOCKTROOP_PANEL = 49,
    ARENA_PANEL = 50,
    DEMONWING_PANEL = 51,
    ORB_PANEL = 52,
    WORLD_BATTLEFIELD_PANEL = 53,
    COMMERCE_PANEL = 54,
    HIDDENTEMPLE_PANEL = 55,
    EGODUNGEON_PANEL = 56,
    DEMONEGO_PANEL = 57,
    ALCHEMY_PANEL = 58,
    CARRIAGE_PANEL = 59,
    DEMON_TOWN_PANEL = 60,
    DEMON_TOWN_MAGICLAB = 61,
    DEMON_TOWN_LABYRINTH = 62,
    SERVER_ARENA_PANEL = 63,
    BEAST_DEMON_SUMMON_PANEL = 64,
    FINAL_TOWER_PANEL = 65,
};

inline constexpr int TOP_BAR_TYPE_COUNT = 66;

/// The bar over every full-screen panel: the panel's title and up to three of the resources it spends. Each
/// panel shows it with its own type when it opens and hides it when it closes.
class UITopBar : public SingletonObject<UITopBar> {
public:
    /// The demon town's title is drawn larger.
    static constexpr float DEMON_TOWN_TITLE_SCALE = 1.5f;

    void Show(TopBarType type);
    /// Shown in ascending order of item id, whatever order they come in.
    void SetResValues(std::vector<int64_t> ids);
    void Hide();
    /// The bar itself while it shows, over the top of the window; null while it is hidden.
    Node* ShownBar() const { return RootObj && RootObj->ActiveInHierarchy() ? RootObj.Get() : nullptr; }

    void Bind(Bindings& b) override;

private:
    /// A window's header may show a button of its own after the bar was laid out over it, as the guild's
    /// help once its page is in view: the bar then makes room for it. A count that gains or loses digits
    /// lays the bar out again too, as a fresh opening would.
    void LateUpdate() override;
    /// The widths of the shown counters, first to third.
    std::vector<float> CounterWidths() const;
    bool CountersResized() const;
    /// In the middle of the bar, clear of the counters and of the panel's close button. The counters stand on
    /// its left as far as they leave it the middle, and the others on its right, before the close button; the
    /// title stands to the right of them all when the middle has no room for it.
    void PlaceTitle();
    /// The shown counters, first to third.
    std::vector<UIResValue*> Counters() const;
    /// Where each shown counter stands, from the bar's left.
    std::vector<Rect> CounterPlaces() const;
    /// The counters from that one on stand at the bar's right; none do for the count of counters.
    void PutCountersOnTheRightFrom(size_t first);
    /// What the bar leaves free at its right for the window below it: the close button, and whatever the
    /// window's header puts beside it, as a help button.
    float RightRoom();
    /// Lays the title out over that stretch of the band, from its left, as drawn at the title's scale.
    void SetTitleStretch(LayoutGroup& band, float from, float to);

    Ref<Node> RootObj;
    Ref<Text> NameText;
    Ref<UIResValue> ResValue1;
    Ref<UIResValue> ResValue2;
    Ref<UIResValue> ResValue3;
    Ref<Node> CounterGap;
    /// The room at the right that the bar was last laid out with.
    float placedRightRoom = 0;
    /// The counters' widths that the bar was last laid out with.
    std::vector<float> placedCounterWidths;
    Ref<Node> panelLayer;
};

}  // namespace ember

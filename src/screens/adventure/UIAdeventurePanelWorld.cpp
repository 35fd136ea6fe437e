/*
 * Draws a world as a tile map with a button for each theme, and moves the waves of its sea. The
 * panel's SetUI pairs tile groups, theme ids and buttons by their index, then greys the tiles and
 * sets up the buttons. A press travels from the button through the panel to the callback given to
 * SetUI, as a theme id. Red dots come in a separate call, which relies on the ids that SetUI gave
 * the buttons. The waves run by themselves in Update.
 */
#include "screens/adventure/UIAdeventurePanelWorld.h"

#include <cmath>

#include "core/log/DebugWrapper.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/async/Time.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/sieges/SiegeRules.h"
#include "player/rules/stages/StageRules.h"
#include "tables/TableManager.h"
#include "tables/rows/StageRows.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

using enum ThemeContentsType;

constexpr TextId LOCKED_THEME_NAME{9854};
constexpr const char* GRAY_SUFFIX = "_gray";
constexpr const char* PURPLE_SUFFIX = "_purple";
constexpr int LAST_CASTLE = 3;

std::string Numbered(const char* stem, int number) {
    return std::string(stem) + std::to_string(number);
}

/// The dungeon's icon, with its purple form on the purple difficulty.
std::string PurpleOr(const char* name, int difficulty) {
    // Only the purple difficulty itself gets the suffix: at 4, "dungeon_6" becomes
    // "dungeon_6_purple", while 3 and 5 keep the plain name.
    return UIAdventureStageBtn::IsPurpleColor(difficulty) ? std::string(name) + PURPLE_SUFFIX : name;
}

}  // namespace

REGISTER_COMPONENT(UIAdventureStageBtn);
REGISTER_COMPONENT(UIAdeventurePanelWorld);
REGISTER_COMPONENT(UIAdventurePanelWave);

void ThemeMapTileData::Bind(Bindings& b) {
    b("TileObjList", TileObjList);
}

void UIAdventureStageBtn::Bind(Bindings& b) {
    b("IconImage", IconImage);
    b("ThemeNameText", ThemeNameText);
    b("CrownImage", CrownImage);
    b("Reddot", Reddot);
    b.Handler("OnStageClick", &UIAdventureStageBtn::OnStageClick);
}

// Gives the sprite name without the grey suffix, which SetUI adds for closed themes. The
// difficulty counts only for some contents, and showsBossReady only for the theme boss.
std::string UIAdventureStageBtn::IconNameOf(ThemeContentsType type, int difficulty, bool showsBossReady) {
    switch (type) {
        case ADVENTURE:
            // Difficulties 1 to 3 have icons of their own, "dungeon_1" to "dungeon_3". 4 gives
            // "dungeon_4_purple", and anything above falls back to the plain "dungeon_4".
            if (difficulty < PURPLE_DIFFICULTY) {
                return Numbered("dungeon_", difficulty);
            }
            return difficulty == PURPLE_DIFFICULTY ? "dungeon_4_purple" : "dungeon_4";
        case SIEGE:
            // Castles stop at the third, so difficulty 2 gives "castle_2" and 5 gives "castle_3".
            return Numbered("castle_", std::min(difficulty, LAST_CASTLE));
        case THEME_BOSS:
            // The ready form wins over the difficulty, so a boss that can be attacked has no
            // purple variant.
            if (showsBossReady) {
                return "dungeon_5";
            }
            return PurpleOr("dungeon_9", difficulty);
        case GOLD_DUNGEON:
            return PurpleOr("dungeon_6", difficulty);
        case MATERIAL_DUNGEON:
            return PurpleOr("dungeon_11", difficulty);
        case DARK_TOWER:
        case MIDDLE_BOSS:
        case RUNE_DUNGEON:
        case WORLD_BOSS:
            return PurpleOr("dungeon_10", difficulty);
        case DRAGON_DUNGEON:
            return "dungeon_7";
        case EXP_DUNGEON:
            return "dungeon_3";
        default:
            DebugWrapper::LogErrorFormat("{0} 은 알 수 없는 타입", static_cast<int>(type));
            return {};
    }
}

void UIAdventureStageBtn::SetUI(int64_t newThemeId, std::function<void(UIAdventureStageBtn&)> onClick) {
    // Id and callback are stored before the row is looked up, so ThemeId answers even for an
    // unknown theme. The button then keeps its former look.
    themeId = newThemeId;
    onStageClick = std::move(onClick);
    const ThemeInfoData* theme = TableManager::ThemeInfoTable().TryGetValue(themeId);
    if (!theme) {
        return;
    }
    UserInfoManager& user = UserInfoManager::Instance();
    const bool isActive = user.Stages().IsThemeActivate(themeId);
    // A closed theme counts as ready, so a closed boss theme shows "dungeon_5_gray" and
    // CanAttackThemeBoss is asked only for open ones.
    const bool bossReady = !isActive || user.Stages().CanAttackThemeBoss(themeId);
    std::string icon = IconNameOf(theme->ThemeContentsType, theme->Difficulty, bossReady);
    if (!icon.empty()) {
        if (!isActive) {
            // Added last, after a purple suffix: a closed gold dungeon at difficulty 4 asks the
            // atlas for "dungeon_6_purple_gray".
            icon += GRAY_SUFFIX;
        }
        ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_TILE, icon);
    }
    // The name goes by the row's own IsLock and the grey icon by IsThemeActivate, so a greyed
    // button can still show its real name.
    ThemeNameText->SetText(Localization::Dev(theme->IsLock ? LOCKED_THEME_NAME : theme->Name));
    const bool isSiege = theme->ThemeContentsType == SIEGE;
    if (isSiege) {
        const bool isCleared = user.Sieges().IsClearSiege(themeId);
        ResourceManager::SetSprite(CrownImage, ResourceType::ATLAS_PUBLIC,
                                   isCleared ? "ui_icon_crown_yellow" : "ui_icon_crown_white");
    }
    // Must come after the name is set, because the layout measures the text's width.
    PlaceCrownAndName(isSiege);
}

void UIAdventureStageBtn::PlaceCrownAndName(bool hasCrown) {
    CrownImage->GetNode().SetActive(hasCrown);
    RectTransform& name = RectTransform::Of(ThemeNameText->GetNode());
    if (!hasCrown) {
        name.SetAnchoredPosition({0, 0});
        return;
    }
    RectTransform& crown = RectTransform::Of(CrownImage->GetNode());
    const float nameWidth = ThemeNameText->PreferredWidth();
    const float crownWidth = crown.Width();
    // Centres crown, gap and name as one group around 0. With a name 100 wide, a crown 30 wide and
    // a gap of 10, half is 70: the crown's centre lands at -55 and the name's at 20. With centred
    // pivots the crown spans -70 to -40 and the name -30 to 70.
    const float half = (nameWidth + crownWidth + CROWN_GAP) / 2;
    crown.SetAnchoredPosition({crownWidth / 2 - half, 0});
    name.SetAnchoredPosition({half - nameWidth / 2, 0});
}

void UIAdventureStageBtn::ShowReddot(bool show) {
    Reddot->Show(show);
}

void UIAdventureStageBtn::OnStageClick() {
    if (onStageClick) {
        onStageClick(*this);
    }
}

void UIAdeventurePanelWorld::Bind(Bindings& b) {
    b.Optional("MapTilePurpleObj", MapTilePurpleObj);
    b("StageBtnList", StageBtnList);
    // A list of settings is written as elements, whose names begin in lower case.
    b("mapTileObjList", MapTileObjList);
}

void UIAdeventurePanelWorld::SetUI(int difficulty, const std::vector<int64_t>& themeIdList,
                                   std::function<void(int64_t)> onClick) {
    onThemeBtnClick = std::move(onClick);
    StageRules& stages = UserInfoManager::Instance().Stages();
    // Stops at the shorter of the tile groups and the theme ids: with 6 groups and 4 ids, the last
    // 2 groups and their buttons keep their former state. A button missing for an index leaves its
    // tiles drawn all the same.
    for (size_t i = 0; i < MapTileObjList.size() && i < themeIdList.size(); ++i) {
        const bool isActive = stages.IsThemeActivate(themeIdList[i]);
        for (const Ref<Node>& tile : MapTileObjList[i].TileObjList) {
            // The tile node's own name is its sprite's name, so renaming a node in the scene
            // changes the picture it asks for. A node "tile_a" shows "tile_a" when open and
            // "tile_a_gray" when closed.
            const std::string sprite = tile->Name() + (isActive ? "" : GRAY_SUFFIX);
            ResourceManager::SetSprite(tile->GetComponent<Image>(), ResourceType::ATLAS_TILE, sprite);
        }
        if (i < StageBtnList.size()) {
            StageBtnList[i]->SetUI(themeIdList[i],
                                   [this](UIAdventureStageBtn& btn) { OnAdventureStageBtnClick(btn); });
        }
    }
    if (MapTilePurpleObj) {
        MapTilePurpleObj->SetActive(UIAdventureStageBtn::IsPurpleColor(difficulty));
    }
}

// Call it after SetUI, since the buttons are matched by the theme ids set there. Each button is
// set either way, so a theme gone from the set loses its dot.
void UIAdeventurePanelWorld::ShowStageBtnReddot(const OrderedSet<int64_t>& themeIdSet) {
    for (const Ref<UIAdventureStageBtn>& btn : StageBtnList) {
        btn->ShowReddot(themeIdSet.Contains(btn->ThemeId()));
    }
}

void UIAdeventurePanelWorld::OnAdventureStageBtnClick(UIAdventureStageBtn& btn) {
    // A button can hold an id without a table row, and a press on it is dropped here.
    if (TableManager::ThemeInfoTable().TryGetValue(btn.ThemeId()) && onThemeBtnClick) {
        onThemeBtnClick(btn.ThemeId());
    }
}

void UIAdventurePanelWave::Bind(Bindings& b) {
    b("ScrollEndPos", ScrollEndPos);
    b("JumpAmount", JumpAmount);
    b("MoveSpeed", MoveSpeed);
}

void UIAdventurePanelWave::OnCreate() {
    rect = &RectTransform::Of(GetNode());
    // Taken once, before Update first writes the height. Each frame sets the height from this rest
    // value and not from the last one, so the bobbing can't add up to a drift.
    restY = rect->AnchoredPosition().y;
}

void UIAdventurePanelWave::Update() {
    // Unscaled time keeps the sea moving while the game is paused or sped up. At 3 radians a
    // second one full bob takes about 2.1 seconds.
    const float delta = Time::UnscaledDeltaTime();
    angle += ANGLE_SPEED * delta;
    Vector2 position = rect->AnchoredPosition();
    position.x -= MoveSpeed * delta;
    position.y = restY + BOB_HEIGHT * std::sin(angle) * delta;
    if (position.x <= ScrollEndPos) {
        // Adds the jump and doesn't set a fixed start, which keeps the overshoot and the spacing
        // between waves. With an end at -800 and a jump of 1600, a wave at -803 goes on from 797.
        position.x += JumpAmount;
    }
    rect->SetAnchoredPosition(position);
}

}  // namespace ember

/*
 * Draws a troop's flag from its mark units and, for a ranking entry, picks the frame from the
 * rank. The three SetUI overloads all go through DrawMark. The two for ranking data then call
 * SetFrame, while the one for bare marks turns the background on itself. The name and the click
 * action have their own setters, so SetUI leaves both as they were.
 */
#include "screens/shock_troop/ViewShockTroopFlag.h"

#include <array>

#include "core/resources/ResourceManager.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/arena/RankingMarkLayers.h"
#include "sdk/cloud/battle_field/BattleFieldRecords.h"
#include "sdk/cloud/world_battle_field/WorldBattleFieldRecords.h"

namespace ember {
namespace {

// Indexed by a zero-based rank, so the order is the rule: 0 gives qx_ui_grade_01, 1 gives
// qx_ui_grade_03 and 2 gives qx_ui_grade_02.
constexpr std::array<const char*, 3> PODIUM_FRAMES = {"qx_ui_grade_01", "qx_ui_grade_03", "qx_ui_grade_02"};
constexpr const char* OTHER_FRAME = "qx_ui_grade_04";

}  // namespace

REGISTER_COMPONENT(ViewShockTroopFlag);

void ViewShockTroopFlag::Bind(Bindings& b) {
    b("ImageFlag", ImageFlag);
    b("ImageMarkBackground", ImageMarkBackground);
    b("ImageMarkDeco", ImageMarkDeco);
    b("ImageMark", ImageMark);
    b("_textName", _textName);
    b("_buttonDetail", _buttonDetail);
}

ViewShockTroopFlag& ViewShockTroopFlag::SetTextName(const std::string& name) {
    _textName->SetText(name);
    return *this;
}

ViewShockTroopFlag& ViewShockTroopFlag::SetOnClickDetail(std::function<void()> action) {
    _buttonDetail->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewShockTroopFlag& ViewShockTroopFlag::SetUI(
    const std::vector<vantel::ShockTroopMarkUnitDto>& shockTroopMarks) {
    ImageMarkBackground->GetNode().SetActive(true);
    DrawMark(shockTroopMarks);
    return *this;
}

ViewShockTroopFlag& ViewShockTroopFlag::SetUI(const vantel::BattleFieldRankingData& rankingData) {
    DrawMark(rankingData.shockTroopMarks);
    SetFrame(rankingData.rank);
    return *this;
}

ViewShockTroopFlag& ViewShockTroopFlag::SetUI(const vantel::WorldBattleFieldRankingData& rankingData) {
    DrawMark(rankingData.shockTroopMarks);
    SetFrame(rankingData.rank);
    return *this;
}

std::string ViewShockTroopFlag::FrameSpriteOf(int rank) {
    // Both bounds matter, as the rank indexes the array directly: 0 to 2 pass, while 3 and -1 fall
    // to OTHER_FRAME. The cast keeps the comparison signed.
    const bool isPodium = rank >= 0 && rank < static_cast<int>(PODIUM_FRAMES.size());
    return isPodium ? PODIUM_FRAMES[rank] : OTHER_FRAME;
}

void ViewShockTroopFlag::DrawMark(const std::vector<vantel::ShockTroopMarkUnitDto>& marks) {
    DrawMarkLayers({ImageMarkBackground, ImageMarkDeco, ImageMark}, marks);
}

void ViewShockTroopFlag::SetFrame(int rank) {
    ResourceManager::SetSprite(ImageFlag, ResourceType::ATLAS_PUBLIC, FrameSpriteOf(rank));
}

}  // namespace ember

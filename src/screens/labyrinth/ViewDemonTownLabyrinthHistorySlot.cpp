/*
 * Fills one row of the gate history with texts its owner passes in, and draws a guild mark from up
 * to three layers. SetUI hands each layer to ShowLayer, which uses the layer's enum value as an
 * index into the units, looks up the sprite and tints it with the colour MarkColor finds.
 * SetActiveGuildMark switches the node of the mark separately from its content. The other setters
 * return the slot so that calls can be chained.
 */
#include "screens/labyrinth/ViewDemonTownLabyrinthHistorySlot.h"

#include "core/resources/ResourceManager.h"
#include "engine/base/Color.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/arena/RankingMarkLayers.h"
#include "screens/profiles/ViewProfileSlot.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/GuildRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/ShockTroopRows.h"
#include "tables/wording/Icons.h"

namespace ember {
namespace {

using vantel::GuildMarkType;

/// A colour id counts among the colour rows of the mark table, in their order; an unknown one is none.
std::optional<Color> MarkColor(int colorId) {
    int position = 0;
    for (const vantel::ShockTroopsMarkData& row : SharedData().shockTroopMarkData) {
        if (row.markType != GuildMarkType::Color) {
            continue;
        }
        // The position advances on colour rows only. With rows Color, Mark, Color, id 1 finds the
        // third row: the first counts as 0 and the Mark row is skipped. A negative id matches
        // nothing.
        if (position++ == colorId) {
            return Color::TryParse(row.valueKey);
        }
    }
    return std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(ViewDemonTownLabyrinthHistorySlot);

void ViewDemonTownLabyrinthHistorySlot::Bind(Bindings& b) {
    b("_textTitle", _textTitle);
    b("_textDesc", _textDesc);
    b("_textCreatedTime", _textCreatedTime);
    b("_goGuildMark", _goGuildMark);
    b("ViewProfileSlot", viewProfileSlot);
    b("ImageMarkBackground", imageMarkBackground);
    b("ImageMarkDeco", imageMarkDeco);
    b("ImageMark", imageMark);
}

ViewDemonTownLabyrinthHistorySlot& ViewDemonTownLabyrinthHistorySlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

void ViewDemonTownLabyrinthHistorySlot::SetUI(const std::vector<vantel::GuildMarkUnitDto>& guildMarks) {
    imageMarkBackground->GetNode().SetActive(!guildMarks.empty());
    // The units have to come in the order of GuildMarkType, because the enum value is the position
    // read from the list.
    ShowLayer(*imageMarkBackground, guildMarks, static_cast<size_t>(GuildMarkType::Background));
    ShowLayer(*imageMarkDeco, guildMarks, static_cast<size_t>(GuildMarkType::Deco));
    ShowLayer(*imageMark, guildMarks, static_cast<size_t>(GuildMarkType::Mark));
}

void ViewDemonTownLabyrinthHistorySlot::ShowLayer(Image& image,
                                                  const std::vector<vantel::GuildMarkUnitDto>& guildMarks,
                                                  size_t layer) {
    // A short list hides the layers past its end: with a single unit only index 0 has one.
    const bool hasUnit = layer < guildMarks.size();
    const std::string sprite =
        hasUnit ? MarkLayerSprite(static_cast<GuildMarkType>(layer), guildMarks[layer].markId) : "";
    // A mark this build has no picture of is left out rather than drawn blank.
    const bool shown = hasUnit && ResourceManager::Exists(ResourceType::ATLAS_PUBLIC, sprite);
    image.GetNode().SetActive(shown);
    // Leaving here also protects the read of the unit's colour below, which needs a valid index.
    if (!shown) {
        return;
    }
    ResourceManager::SetSprite(&image, ResourceType::ATLAS_PUBLIC, sprite);
    // An unknown colour id, or a colour key that does not parse, leaves the image in the colour it
    // has.
    if (const std::optional<Color> color = MarkColor(guildMarks[layer].colorId)) {
        image.SetColor(*color);
    }
}

ViewDemonTownLabyrinthHistorySlot& ViewDemonTownLabyrinthHistorySlot::SetTextTitle(const std::string& text) {
    _textTitle->SetText(text);
    return *this;
}

ViewDemonTownLabyrinthHistorySlot& ViewDemonTownLabyrinthHistorySlot::SetTextDesc(const std::string& text) {
    _textDesc->SetText(text);
    return *this;
}

ViewDemonTownLabyrinthHistorySlot& ViewDemonTownLabyrinthHistorySlot::SetTextCreatedTime(
    const std::string& text) {
    _textCreatedTime->SetText(text);
    return *this;
}

ViewDemonTownLabyrinthHistorySlot& ViewDemonTownLabyrinthHistorySlot::SetActiveGuildMark(bool active) {
    _goGuildMark->SetActive(active);
    return *this;
}

}  // namespace ember

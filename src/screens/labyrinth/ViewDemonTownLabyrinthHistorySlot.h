#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "sdk/cloud/labyrinth/LabyrinthRecords.h"

namespace ember {

class Image;
class Text;
class ViewProfileSlot;

/// One event of the labyrinth's gate history: which gate, what happened, how long ago, and either the
/// attacker's picture or the mark of the guild that took the gate.
class ViewDemonTownLabyrinthHistorySlot : public Component {
public:
    ViewDemonTownLabyrinthHistorySlot& SetActive(bool active);
    /// The mark's three layers, each tinted with its unit's colour; layers without a unit are hidden.
    void SetUI(const std::vector<vantel::GuildMarkUnitDto>& guildMarks);
    ViewDemonTownLabyrinthHistorySlot& SetTextTitle(const std::string& text);
    ViewDemonTownLabyrinthHistorySlot& SetTextDesc(const std::string& text);
    ViewDemonTownLabyrinthHistorySlot& SetTextCreatedTime(const std::string& text);
    ViewDemonTownLabyrinthHistorySlot& SetActiveGuildMark(bool active);

    ViewProfileSlot& GetViewProfileSlot() const { return *viewProfileSlot; }

    void Bind(Bindings& b) override;

private:
    void ShowLayer(Image& image, const std::vector<vantel::GuildMarkUnitDto>& guildMarks, size_t layer);

    Ref<Text> _textTitle;
    Ref<Text> _textDesc;
    Ref<Text> _textCreatedTime;
    Ref<Node> _goGuildMark;
    Ref<ViewProfileSlot> viewProfileSlot;
    Ref<Image> imageMarkBackground;
    Ref<Image> imageMarkDeco;
    Ref<Image> imageMark;
};

}  // namespace ember

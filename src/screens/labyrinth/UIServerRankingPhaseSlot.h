#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "sdk/cloud/labyrinth/LabyrinthRecords.h"

namespace ember {

class Button;
class Image;
class Node;
class Text;

/// One place of a podium of servers: the mark of its leading guild, rank, server name and score, and a tap;
/// or an empty place. The ranking list that owns it passes everything in.
class UIServerRankingPhaseSlot : public Component {
public:
    /// Without data the texts are empty and the mark frame hidden; no action leaves the tap doing nothing.
    void SetUI(bool hasData, const std::vector<vantel::GuildMarkUnitDto>& guildMarks, int rank,
               const std::string& name, const std::string& scoreString, std::function<void()> callback);

    void Bind(Bindings& b) override;

    Ref<Image> ImageMarkBackground;
    Ref<Image> ImageMarkDeco;
    Ref<Image> ImageMark;

private:
    Ref<Text> _textRank;
    Ref<Text> _textServerName;
    Ref<Text> _textScore;
    Ref<Node> _goMark;
    Ref<Button> _buttonInfo;
};

}  // namespace ember

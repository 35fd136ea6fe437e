#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "sdk/cloud/labyrinth/LabyrinthRecords.h"

namespace ember {

class Image;
class Text;
class Button;

/// One place of a podium of servers: the mark of its leading guild, rank, server name and score; or an empty
/// place.
class UIServerRankingPhaseSlot : public Component {
public:
    /// Without data the texts are empty and the mark is hidden; no action leaves the place without a tap.
    void SetUI(bool hasData, const std::vector<vantel::GuildMarkUnitDto>& marks, int rank,
               const std::string& serverName, const std::string& scoreText, std::function<void()> onClick);

    void Bind(Bindings& b) override;

private:
    void ShowMarks(const std::vector<vantel::GuildMarkUnitDto>& marks);

    std::vector<Ref<Image>> _imageMarkLayers;
    Ref<Text> _textRank;
    Ref<Text> _textServerName;
    Ref<Text> _textScore;
    Ref<Button> _button;
};

}  // namespace ember

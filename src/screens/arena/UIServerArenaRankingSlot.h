#pragma once

#include "engine/scene/Component.h"
#include "sdk/cloud/arena/ArenaRecords.h"

namespace ember {

class Image;
class Text;
class ViewProfileSlot;

/// One row of the server arena's ranking, or the player's own row below it: rank, server, name, stage and
/// score, with the player's picture.
class UIServerArenaRankingSlot : public Component {
public:
    void SetUI(const vantel::ServerArenaProfileDto& data);
    /// The own row while the player has no rank, from the player's own state.
    void SetDefaultUI();
    void ShowFx();

    int Ranking() const { return _ranking; }
    ViewProfileSlot& Profile() const { return *_viewProfileSlot; }

    void Bind(Bindings& b) override;

private:
    void SetRankingText();

    Ref<Image> GradeImage;
    Ref<Text> RankingtText;
    Ref<Text> ServerText;
    Ref<Text> NameText;
    Ref<Text> StageText;
    Ref<Text> _textScore;
    Ref<ViewProfileSlot> _viewProfileSlot;

    int _ranking = -1;
};

}  // namespace ember

#pragma once

#include "screens/arena/UIArenaPlaceSlot.h"
#include "sdk/cloud/arena/ArenaRecords.h"

namespace ember {

class Text;
class ViewProfileSlot;

/// One row of the server arena's ranking, or the player's own row below it: rank, server, name, stage and
/// score, with the player's picture.
class UIServerArenaRankingSlot : public UIArenaPlaceSlot {
public:
    void SetUI(const vantel::ServerArenaProfileDto& data);
    /// The own row while the player has no rank, from the player's own state.
    void SetDefaultUI();

    ViewProfileSlot& Profile() const { return *_viewProfileSlot; }

    void Bind(Bindings& b) override;

protected:
    void DrawOwnPicture() override;

private:
    Ref<Text> _textScore;
    Ref<ViewProfileSlot> _viewProfileSlot;
};

}  // namespace ember

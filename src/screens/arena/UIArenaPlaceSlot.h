#pragma once

#include <string>

#include "ui/panels/UIStateFollower.h"

namespace ember {

class Image;
class Node;
class Text;

/// What a row of either arena's ranking shows alike: the place, tinted for the first ones, the server, the
/// name and the stage; or, for the player's own row while the player has no place, the player's own.
class UIArenaPlaceSlot : public UIStateFollower {
public:
    /// One of the ranking's rows, as the server sends it: its rank counts from 0.
    struct Place {
        int rank = 0;
        int serverId = 0;
        int characterId = 0;
        bool isBot = false;
        std::string nickname;
        int stage = 0;
    };

    /// Flashes the highlight of the place for a moment.
    void ShowFx();

    int Ranking() const { return _ranking; }

    void Bind(Bindings& b) override;

protected:
    /// The player's own row shows the player as the player is now; a place stays as the server sent it.
    void Redraw() override;

    void ShowPlace(const Place& place);
    void ShowOwnRow();
    /// The player's own picture, as each arena's row draws it.
    virtual void DrawOwnPicture() = 0;
    /// For a row that shows no place.
    void DropFx();

private:
    void SetRankingText();
    void DrawOwnRow();

    Ref<Image> GradeImage;
    Ref<Text> RankingtText;
    Ref<Text> ServerText;
    Ref<Text> NameText;
    Ref<Text> StageText;
    /// Goes with the place: a reused row drops the one of the place it showed before.
    Ref<Node> highlight;

    int _ranking = -1;
    bool showsOwnRow = false;
};

}  // namespace ember

#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Image;
class Node;
class Text;

/// What a row of either arena's ranking shows alike: the place, tinted for the first ones, the server, the
/// name and the stage; or, for the player's own row while the player has no place, the player's own.
class UIArenaPlaceSlot : public Component {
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
    void ShowPlace(const Place& place);
    void ShowOwnRow();
    /// For a row that shows no place.
    void DropFx();

private:
    void SetRankingText();

    Ref<Image> GradeImage;
    Ref<Text> RankingtText;
    Ref<Text> ServerText;
    Ref<Text> NameText;
    Ref<Text> StageText;
    /// Goes with the place: a reused row drops the one of the place it showed before.
    Ref<Node> highlight;

    int _ranking = -1;
};

}  // namespace ember

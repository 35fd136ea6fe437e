#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace ember::vantel {
struct BattleFieldRankingData;
struct WorldBattleFieldRankingData;
}  // namespace ember::vantel

namespace ember {

class Button;
class Image;
class Text;

/// One row of the live ranking that the HUD shows during a battle field fight: the rank with its badge and
/// crown, the score, and a mark on the player's own row (the player's troop's, against a boss). The HUD
/// passes the rank; the row reads only the entry's id and score.
class UIRankingBattleFieldRankingSlot : public Component {
public:
    void SetUI(int ranking, const vantel::BattleFieldRankingData& data, bool isBoss);
    void SetUI(int ranking, const vantel::WorldBattleFieldRankingData& data, bool isBoss);
    /// Flashes the highlight in the colour of the rank for a moment, over the own mark on the player's row.
    void ShowFx();
    /// Replaces every earlier handler of the detail button.
    void OnClickDetail(std::function<void()> callback);

    /// The rank last bound; 0 for an entry without a score.
    int Ranking() const { return ranking; }
    bool IsMyRanking() const { return isMyRanking; }

    void Bind(Bindings& b) override;

private:
    void SetEntry(int shownRanking, int characterId, int score, bool isBoss);

    Ref<Node> CrownObj;
    Ref<Image> GradeImage;
    Ref<Text> RankingText;
    Ref<Text> ValueText;
    Ref<Node> RankObj;
    Ref<Node> _goMyBackground;
    Ref<Image> _imageMyGrade;
    Ref<Button> _buttonDetail;
    Ref<Node> highlight;
    Ref<Node> highlightHost;
    int ranking = 0;
    bool isMyRanking = false;
};

}  // namespace ember

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "sdk/cloud/shock_troop/ShockTroopRecords.h"

namespace ember::vantel {
struct BattleFieldRankingData;
struct WorldBattleFieldRankingData;
}  // namespace ember::vantel

namespace ember {

class Button;
class Image;
class Text;

/// A troop's flag: its three-layer mark, its name and, for a ranking place, a frame by rank. The battle
/// field screens put one on every region a troop holds.
class ViewShockTroopFlag : public Component {
public:
    ViewShockTroopFlag& SetTextName(const std::string& name);
    ViewShockTroopFlag& SetOnClickDetail(std::function<void()> action);
    /// Shows the background even where the caller had hidden it; the frame stays as it was.
    ViewShockTroopFlag& SetUI(const std::vector<vantel::ShockTroopMarkUnitDto>& shockTroopMarks);
    ViewShockTroopFlag& SetUI(const vantel::BattleFieldRankingData& rankingData);
    ViewShockTroopFlag& SetUI(const vantel::WorldBattleFieldRankingData& rankingData);

    /// The frame of a ranking place; the second place takes the third frame and the third the second.
    static std::string FrameSpriteOf(int rank);

    void Bind(Bindings& b) override;

private:
    void DrawMark(const std::vector<vantel::ShockTroopMarkUnitDto>& marks);
    void SetFrame(int rank);

    Ref<Image> ImageFlag;
    Ref<Image> ImageMarkBackground;
    Ref<Image> ImageMarkDeco;
    Ref<Image> ImageMark;
    Ref<Text> _textName;
    Ref<Button> _buttonDetail;
};

}  // namespace ember

#pragma once

#include "engine/scene/Component.h"
#include "screens/demon_town/IDemonTownPanel.h"

namespace ember {

/// The panel of a building without a screen of its own: showing it only records the building, and the
/// forge's reloads the map at once.
class DemonTownBuildingPlain : public Component, public IDemonTownPanel {
public:
    int TargetBuildingId() const override { return targetBuildingId; }
    bool InitOnce() const { return initOnce; }

    void Show(int buildingId) override;
    void Hide() override;
    void Close() override;
    void SetUI() override {}
    void OnReset() override {}

protected:
    void Record(int buildingId);

private:
    bool initOnce = false;
    int targetBuildingId = 0;
};

/// The forge has no content: a tap on the built forge reloads the map.
class DemonTownBuildingForge : public DemonTownBuildingPlain {
public:
    DemonTownBuildingType TargetContentType() const override { return DemonTownBuildingType::Forge; }
    void Show(int buildingId) override;
};

/// Never in front: a tap on the lumber mill opens its popup above the map.
class DemonTownBuildingLumberMill : public DemonTownBuildingPlain {
public:
    DemonTownBuildingType TargetContentType() const override { return DemonTownBuildingType::LumberMill; }
};

}  // namespace ember

#pragma once

#include "game/gui/common/ScreenSet.h"
#include "game/states/BaseState.h"

namespace vrombo {

class MapGUI;

/// The map of one zone, on which the player chooses a level.
class MapState : public BaseState {
public:
    void start() override;
    void stop() override;

    /// Tells the player that a level could not be loaded, as soon as the map is on show.
    void reportLoadFailure();

protected:
    explicit MapState(int zoneId) : zoneId_(zoneId) {}

    virtual void enqueueArt(ScreenSet& set) const = 0;
    virtual std::shared_ptr<MapGUI> createGUI(const ScreenArt& art) = 0;

    /// What a button to another screen does.
    void goTo(std::string state);

private:
    void handleKeys(KeyEvent& event) override;

    void showMap(const ScreenArt& art);
    void playLevel(int raceId);

    int zoneId_;
    ScreenSet assets_;
    std::shared_ptr<MapGUI> gui_;
    bool failureToReport_ = false;
    bool stopping_ = false;
};

class LevelMapState : public MapState {
public:
    LevelMapState();

private:
    void enqueueArt(ScreenSet& set) const override;
    std::shared_ptr<MapGUI> createGUI(const ScreenArt& art) override;
};

class CyberLevelMapState : public MapState {
public:
    CyberLevelMapState();

private:
    void enqueueArt(ScreenSet& set) const override;
    std::shared_ptr<MapGUI> createGUI(const ScreenArt& art) override;
};

} // namespace vrombo

#pragma once

#include "game/states/BaseState.h"

namespace vrombo {

/// Follows every race, however it ended. After a finish it stores the result and shows the results screen; in the end
/// it hands over to the world's `nextState`, and releases the world unless that is a restart. One object serves the
/// whole run.
class PostRaceState : public BaseState {
public:
    void start() override;
    void stop() override;

private:
    void celebrate();
    void storeResult();
    void showInterstitial();
    void askForRating();
    void showResults();
    void showCyberPopup();
    Sprite& dialogs();

    void restartLevel();
    void nextLevel();
    void exitToMap();
    void leaveLevel(std::string nextState);
    void handOver(std::string nextState);

    /// Owns the stepping of the world behind the results.
    Scope stepping_;
    /// Holds this finish's dialogs, in the view's gui layer.
    std::shared_ptr<Sprite> dialogs_;
    /// This finish has earned the cyber bike.
    bool checkEventPopup_ = false;
};

} // namespace vrombo

#pragma once

#include "engine/display/Touch.h"

#include <memory>
#include <vector>

namespace vrombo {

class Stage;

/// Delivers the touches of one stage. The route of a touch, from its target up to the stage, is fixed when it begins.
class TouchRouter {
public:
    /// Starts a touch on whatever lies at `position`, or on the stage itself.
    void begin(Stage& stage, int id, Vec2 position);
    /// These two ignore a touch that did not begin here.
    void move(int id, Vec2 position);
    void end(int id, Vec2 position);

    /// Ends every touch where it is, as cancelled.
    void cancelAll();

private:
    using Route = std::vector<std::weak_ptr<DisplayObject>>;

    struct Finger {
        int id;
        Vec2 position;
        std::shared_ptr<const Route> route; ///< shared with a delivery, during which the finger may be lifted
    };

    std::vector<Finger>::iterator find(int id);
    void lift(std::vector<Finger>::iterator finger, Vec2 position, bool cancelled);
    static void deliver(Touch touch, const Route& route);

    std::vector<Finger> fingers_;
};

} // namespace vrombo

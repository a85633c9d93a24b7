#pragma once

namespace vrombo {

/// A position between two bounds that follows a finger and glides on when the finger lets go.
class Swipe {
public:
    Swipe(double min, double max);

    double position() const { return position_; }
    void moveTo(double position);

    void grab();
    void drag(double dx);
    void letGo();
    /// The finger that is down has moved sideways, however little, so that its touch is no tap.
    bool dragged() const { return dragged_; }

    /// Once a frame: measures the speed of the finger, or glides.
    void advance(double seconds);

private:
    double min_;
    double max_;
    double position_;
    double swipeX_ = 0;     ///< The position in the last frame.
    double swipeSpeed_ = 0; ///< px/s
    bool held_ = false;
    bool dragged_ = false;
};

} // namespace vrombo

#pragma once

#include "framework/gamecore/Contracts.h"
#include "framework/gamecore/GameObject.h"
#include "game/race/bike/DriverPartObject.h"
#include "game/race/bike/LimbJoint.h"

#include <array>
#include <optional>

namespace vrombo {

struct CarParams;

/// The rider. His weight is `body`, an unseen box that is welded to the frame and shifts with the tilt; what the
/// player sees is a light figure of jointed parts that holds on by one hand and one foot.
class DriverObject : public GameObject, public IRestarted {
public:
    enum Part { HEAD, TORSO, HIP, SHIN, ARM, FOREARM, PART_COUNT };
    using Parts = std::array<std::shared_ptr<DriverPartObject>, PART_COUNT>;

    /// Sits on the upright `frame` and joins its compound.
    DriverObject(const CarParams& params, const BikeGeometry& geometry, physics::Body& frame);

    /// The head, the torso and the near limbs.
    Parts parts;
    /// The far limbs, from `HIP` on. They are simulated and shown only after a crash.
    Parts parts_mirror;

    const physics::Body& head() const { return *parts[HEAD]->body; }

    /// Shifts the weight by `comPos` and bends the figure by `bodyPos`: each -1 back, 0 or 1 forward.
    void move(int comPos, int bodyPos);

    /// The weld and the joints between the near parts.
    void connect(bool value);
    /// The hand and the foot.
    void connectDriver(bool value);
    void disableMuscle();
    /// On, the far limbs appear where the near ones are.
    void activateMirrorParts(bool value);

    void stop();
    /// Takes the riding pose on an upright frame at `framePos`.
    void review(Vec2 framePos);

    /// Cries out, once in a life.
    void processSpikes();

    void restart() override { spiked_ = false; }
    void release() override;

private:
    void createMass(const CarParams& params, physics::Body& frame);
    static void createLimbs(Parts& side, const DriverPartObject& torso, const BikeGeometry& geometry,
                            physics::Body& frame);

    double dx_;
    double dy_;
    std::optional<physics::WeldJoint> weld_;
    std::optional<LimbJoint> hand_;
    std::optional<LimbJoint> foot_;
    bool spiked_ = false;
};

} // namespace vrombo

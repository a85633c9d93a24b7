#pragma once

#include <cstdint>

namespace vrombo::physics {

/// How two shapes meet. A sensor shape only senses and a fluid shape only buoys; both feel solid shapes alone.
enum class InteractionType { Collision, Sensor, Fluid };

/// Two shapes interact when the group of each has a bit in common with the mask of the other.
struct GroupMask {
    static constexpr std::uint32_t ALL = ~std::uint32_t{0};

    std::uint32_t group = 1;
    std::uint32_t mask = ALL;

    constexpr bool accepts(GroupMask other) const { return (group & other.mask) != 0 && (other.group & mask) != 0; }

    bool operator==(const GroupMask&) const = default;
};

/// One group and mask for each type of interaction.
struct Filter {
    GroupMask collision{};
    GroupMask sensor{};
    GroupMask fluid{};

    constexpr bool accepts(const Filter& other, InteractionType type) const {
        switch (type) {
        case InteractionType::Sensor: return sensor.accepts(other.sensor);
        case InteractionType::Fluid: return fluid.accepts(other.fluid);
        case InteractionType::Collision: break;
        }
        return collision.accepts(other.collision);
    }

    bool operator==(const Filter&) const = default;
};

/// A set of the labels by which listeners pick bodies. The game numbers its labels from 0 to 30.
class Tags {
public:
    constexpr Tags() = default;

    static constexpr Tags single(int number) { return Tags(std::uint32_t{1} << number); }

    /// For listeners: matches every body, tagged or not.
    static constexpr Tags anyBody() { return single(31); }

    constexpr Tags operator|(Tags other) const { return Tags(bits_ | other.bits_); }

    /// Whether a body that carries `carried` has one of these tags.
    constexpr bool matches(Tags carried) const { return (bits_ & (carried | anyBody()).bits_) != 0; }

    bool operator==(const Tags&) const = default;

private:
    constexpr explicit Tags(std::uint32_t bits) : bits_(bits) {}

    std::uint32_t bits_ = 0;
};

} // namespace vrombo::physics

#pragma once

#include "engine/render/Mesh.h"

namespace vrombo {

/// No mitre reaches further from its corner than this many half thicknesses.
constexpr double MAX_MITRE = 2.2;

/// Adds a band centred on `path`, in which no point may repeat the one before it. The texture runs across it from left
/// to right and repeats along it every `period`. Round a gentle bend the texture flows; a corner is mitred like a
/// picture frame, and a hairpin is rounded.
void addStroke(Mesh& mesh, std::span<const Vec2> path, double thickness, double period);

} // namespace vrombo

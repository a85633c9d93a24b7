#pragma once

#include "game/race/world/LevelObject.h"

#include <cstddef>
#include <memory>

namespace vrombo {

/// The kind of object that a record of that layer stands for, not yet created; null for a class name without a rule.
std::shared_ptr<LevelObject> objectFor(const ObjectRecord& record, std::size_t layer);

} // namespace vrombo

#pragma once

#include "game/race/decor/DecorObject.h"

namespace vrombo {

/// The works with two smoking chimneys, always behind the bike.
class DecorMultiObject : public DecorObject {
public:
    DecorMultiObject() : DecorObject(true) {}

    void create(const ObjectRecord& record) override;
};

} // namespace vrombo

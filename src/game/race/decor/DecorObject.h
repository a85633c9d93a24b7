#pragma once

#include "game/race/world/LevelObject.h"

namespace vrombo {

/// A picture or a looping animation that is seen and never touched.
class DecorObject : public LevelObject {
public:
    /// Behind the bike, or in front of it. Some decoration moves itself further back when it is created.
    explicit DecorObject(bool isBack);

    void create(const ObjectRecord& record) override;
};

/// Decoration that is hidden while its group is switched on. A restart leaves it as it is.
class DecorActObject : public DecorObject, public IActivatable {
public:
    using DecorObject::DecorObject;

    void create(const ObjectRecord& record) override;
    void activate(bool value) override { setVisible(!value); }
};

} // namespace vrombo

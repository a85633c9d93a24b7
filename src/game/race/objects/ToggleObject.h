#pragma once

#include "game/race/world/LevelObject.h"

namespace vrombo {

/// An invisible trigger that switches groups when the bike's frame or a wheel enters it. A one-shot trigger is then
/// spent; a hold trigger stays, and switches its group off again when the last of them has left. It is `active` once
/// its sound has played.
class ToggleObject : public LevelObject, public IRestarted, public ISafed {
public:
    void create(const ObjectRecord& record) override;
    void restart() override;
    void review() override { restart(); }

private:
    void enter(bool riderDead);
    void leave();
    void letGo();

    int id_ = 0;      ///< the group that an entry switches on
    int id_off_ = -1; ///< and the one that it switches off
    int sndId_ = 0;
    bool deactivated_ = false; ///< a hold trigger: leaving it deactivates `id_` again
    /// Bodies of the bike that have switched the group on and are still inside.
    int sensCount_ = 0;
    /// All bodies of the bike inside, and those whose leave is yet to be reported from before the last restart.
    int inside_ = 0;
    int staleLeaves_ = 0;
};

} // namespace vrombo

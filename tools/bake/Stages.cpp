/*
 * Ties the name of each stage to its code stamp and to the function that plans its jobs; a stage
 * that is not listed here is not among those that callers get.
 */
#include "bake/Stages.h"

#include "CodeStamps.h"
#include "bake/art/ArtStage.h"
#include "bake/builtin/BuiltInStage.h"
#include "bake/data/DataStage.h"
#include "bake/levels/LevelStage.h"
#include "bake/sounds/SoundStage.h"

namespace vrombo::bake {

std::vector<Stage> allStages() {
    return {
        {"builtin", CODE_STAMP_BUILTIN, planBuiltIn},
        {"sounds", CODE_STAMP_SOUNDS, planSounds},
        {"art", CODE_STAMP_ART, planArt},
        {"data", CODE_STAMP_DATA, planData},
        {"house-ads", CODE_STAMP_HOUSE_ADS, planHouseAds},
        {"levels", CODE_STAMP_LEVELS, planLevels},
    };
}

} // namespace vrombo::bake

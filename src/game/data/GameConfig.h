#pragma once

#include <string>

namespace vrombo {

/// What the size of a device's screen decides.
struct ScreenRules {
    int displayW = 0;        // device pixels, the longer side
    int displayH = 0;        // device pixels
    double scaleAspect = 1;  // device pixels per logical pixel
    int gameW = 0;           // logical pixels
    double guiDx = 0;        // logical pixels
    bool lowQuality = false; // "sd" art is enough
};

/// The rules for a screen of that many pixels, in either orientation. Throws for a screen without area.
ScreenRules screenRulesFor(int width, int height);

/// Screen, art and step settings: fixed at start-up and read everywhere.
struct GameConfig {
    static constexpr int GAME_H = 480;   // logical pixels, on every device
    static constexpr int DESIGN_W = 720; // logical pixels: the width that screens are laid out for

    /// Width of the logical stage.
    static inline int GAME_W = 640;
    /// How far each side of the stage lies outside the design width; negative on narrow stages.
    static inline double GUI_DX = 0;
    static inline double scaleAspect = 1;
    static inline int DISPLAY_W = 0;
    static inline int DISPLAY_H = 0;

    static inline bool lowQuality = false;
    /// "sd" or "hd": the first folder of every art path.
    static inline std::string artType = "sd";
    /// Texture pixels per logical pixel.
    static inline double scaleFactor = 1;

    /// The fixed step by which a race advances on every frame, whatever time really passed.
    static const double frameTime; // s

    /// Whether the rate prompt may still be offered.
    static inline bool RATE = false;
    static inline std::string APP_VERSION;

    static void apply(const ScreenRules& rules);
};

} // namespace vrombo

#pragma once

#include "game/assets/GraphicUtil.h"

// The small change of every screen. Screens have their origin at the centre of the stage.

namespace vrombo {

Vec2 stageCenter();
/// The same on a whole pixel, for screens whose pictures must stay sharp.
Vec2 wholeStageCenter();

/// `place` anchored to that edge of the stage, however wide the stage is.
LayoutEntry atLeft(LayoutEntry place);
LayoutEntry atRight(LayoutEntry place);
LayoutEntry moved(LayoutEntry place, double dx, double dy = 0);

/// A little more than the stage, so that no sliver shows beside a screen that stands half a pixel off centre.
Vec2 coverSize();
/// Black over the whole stage. Even at alpha 0 it takes every touch.
void addCover(Sprite& parent, double alpha = 1);

/// The dark plate behind dialogs, the pause panel and the results.
std::shared_ptr<Image> addPanel(Sprite& parent);

/// A blank button of the GUI set, centred on `place`.
std::shared_ptr<Button> addPlainButton(Sprite& parent, const LayoutEntry& place);
std::shared_ptr<Button> addBackButton(Sprite& parent, const LayoutEntry& place);

/// A text that takes no touches.
std::shared_ptr<TextField> addText(Sprite& parent, const LayoutEntry& box, std::string_view text,
                                   const TextStyle& style);

/// The game's kinds of lettering.
TextStyle plainText(double size, HAlign align = HAlign::Center);
TextStyle shadowedText(double size, HAlign align = HAlign::Center);
/// Orange and outlined, in the bold font and in the plain one.
TextStyle titleText(double size, HAlign align = HAlign::Center);
TextStyle signText(double size, HAlign align = HAlign::Center);
/// The bold font in white with a shadow.
TextStyle boldText(double size);
TextStyle cyberText(double size);

} // namespace vrombo

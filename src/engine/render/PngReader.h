#pragma once

#include "engine/render/Bitmap.h"

namespace vrombo {

/// Hands over the pixels of a PNG file, their colours not yet multiplied by their alpha. Throws if it is damaged.
void readPng(ByteView file, const StripSink& sink);

} // namespace vrombo

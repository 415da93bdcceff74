#pragma once

#include <QRect>

namespace platform {

// The windows are laid out in twips, fifteen to a pixel at the design's
// 96 dots per inch.
inline constexpr int TwipsPerPixel = 15;

constexpr int Pixels(int twips) { return twips / TwipsPerPixel; }

// A control's rectangle given in twips.
constexpr QRect Twips(int left, int top, int width, int height) {
  return {Pixels(left), Pixels(top), Pixels(width), Pixels(height)};
}

}  // namespace platform

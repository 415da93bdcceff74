#pragma once

#include <cmath>

namespace crossword {

// To the nearest integer, halves to the even neighbour (62.5 -> 62, 44.5 -> 44).
inline int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace crossword

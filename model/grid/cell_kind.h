#pragma once

namespace crossword {

// A cell carries a number exactly when it is KindAcross, KindDown or KindBoth.
// KindBlack is zero so that cells never reached by a rebuild count as black.
enum CellKind : int {
  KindBlack = 0,
  KindWhite = 1,   // white, starts no word
  KindAcross = 2,  // starts an across word only
  KindDown = 3,    // starts a down word only
  KindBoth = 4,    // starts an across and a down word
};

inline bool StartsAcross(CellKind kind) { return kind == KindAcross || kind == KindBoth; }
inline bool StartsDown(CellKind kind) { return kind == KindDown || kind == KindBoth; }
inline bool IsStartCell(CellKind kind) { return StartsAcross(kind) || StartsDown(kind); }

}  // namespace crossword

#pragma once

#include "model/fill/word_extraction.h"

namespace platform {
class PersistentCanvas;
}

namespace editor {

// The main window's side of the automatic extraction: the busy pointer, and
// each placed letter drawn on the window image at once, centred in its cell
// on a small white square.
class WindowExtractionHost : public crossword::ExtractionHost {
 public:
  // `canvas` must show the grid drawn with the program's current geometry.
  WindowExtractionHost(crossword::Program& program, platform::PersistentCanvas& canvas)
      : program_(program), canvas_(canvas) {}

  void SetBusy(bool busy) override;
  void ShowPlacedWord(int col, int row, int dir, std::string_view word) override;

 private:
  crossword::Program& program_;
  platform::PersistentCanvas& canvas_;
};

}  // namespace editor

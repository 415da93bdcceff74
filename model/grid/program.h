#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/base/capacity.h"
#include "model/base/message_port.h"
#include "model/files/disk_stamp.h"
#include "model/grid/cell_arrays.h"
#include "model/grid/cell_kind.h"
#include "model/grid/grid_view.h"
#include "model/history/commit_observer.h"
#include "model/vocabulary/vocabulary_format.h"
#include "model/vocabulary/vocabulary_level.h"
#include "model/vocabulary/word_scores.h"

namespace crossword {

class VocabStore;

enum class ProgramKind { Editor, Solver };

// The main window's mode, a 16-bit number in the files of old.
enum class ToolMode : std::int16_t {
  Preview = -1,  // the print preview is on the window
  None = 0,      // editor: no tool; solver: no crossword opened yet
  Words = 1,     // editor: word editing; solver: answers can be entered
  // The editor's last grid command; each only means word editing is off.
  AddColumn = 3,
  RemoveColumn = 4,
  AddRow = 5,
  RemoveRow = 6,
  BlackCells = 7,
  WhiteCells = 8,
  WordsTable = 20,  // the editor's words table is open
};

// The one crossword of a running program and the state every window shares.
// Strings that come from a layout file hold its Windows-1252 bytes; paths and
// CurrentFile are the host's file names.
struct Program {
  Program(ProgramKind kind, MessagePort& messages) : Kind(kind), Messages(messages) {}
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  const ProgramKind Kind;
  MessagePort& Messages;
  // The window that draws the grid; must be set before the first commit.
  GridView* View = nullptr;
  // Told of every commit (the editor's undo history); may stay null.
  CommitObserver* Commits = nullptr;

  // Text image of the layout file, unscrambled: 1-4 header, 5..GridRows+4
  // grid lines of exactly 2 * GridCols characters; index 0 unused.
  std::array<std::string, MaxLayoutLines + 1> LayoutLines;
  int GridCols = 0;  // equals the numbers of header line 4 whenever a crossword is open
  int GridRows = 0;
  SlotArray<std::string> Definitions;

  // Derived from LayoutLines by every redraw; valid inside the grid only.
  CellArray<char> CellLetters;
  CellArray<CellKind> CellKinds;
  CellArray<int> CellNumbers;
  SlotArray<std::string> SlotWords;

  // "" no crossword open, "NUOVOSCH.TVG" a new one without a name yet.
  std::string CurrentFile;
  bool Modified = false;
  // The committed working copy of the crossword, private to this instance.
  std::filesystem::path ScratchFile;
  // The user's file as this program last read or wrote it; a save over a
  // file that changed since then asks first.
  std::optional<DiskStamp> CurrentFileStamp;
  // The user's file last opened damaged (read only as far as it goes), ""
  // when none: saving the crossword over it would put the rest out of
  // reach, so the first save of it asks where. Cleared once written.
  std::string DamagedFile;

  // Drawing state, set by every redraw (pixels of the main window).
  int CellSize = 0;
  int GridLeft = 0;
  int GridTop = 0;
  std::string GridFontName = "Arial";
  // Style of the grid letters in the window and on paper, chosen in the
  // font dialog; plain at start-up. The name is GridFontName on both.
  bool WindowFontBold = false;
  bool WindowFontItalic = false;
  bool PrinterFontBold = false;
  bool PrinterFontItalic = false;

  // Screen-wide pointer shape, part of the editor's state: 0 default,
  // 2 cross (white-cell tool), 4 small square (black-cell tool), 7 up-down
  // and 9 left-right arrow (word under the pointer), 11 hourglass.
  int MousePointer = 0;

  crossword::ToolMode ToolMode = crossword::ToolMode::None;
  int EditCol = 0;
  int EditRow = 0;
  int EditDir = 0;

  // Vocabulary: the file, and its directory read at start-up (indexes 3..15).
  std::filesystem::path VocabFile = "LESSICO.DAT";
  std::array<int, MaxWordLength + 1> VocabStart{};
  std::array<int, MaxWordLength + 1> VocabCount{};
  // Where each tier ends inside each length block; every tier ends at
  // VocabCount when the file carries no tiers (all one tier).
  TierEndTable VocabTierEnds{};
  // Score of every word, from the side file LESSICO.PUN; every vector empty
  // when it is missing or belongs to another vocabulary.
  WordScoreTable VocabScores;
  // The level chosen in the Vocabolario menu; lasts until the program ends.
  VocabLevel VocabularyLevel = VocabLevel::Extended;
  // The blocks in memory, set by LoadVocabIndex and kept for the program's life.
  std::shared_ptr<const VocabStore> VocabWords;
  // Editor: ordinals (1-based within their length) found by the last
  // CollectCandidates, ascending; CandidateList[0] is the first of them.
  std::vector<int> CandidateList;
  int CandidateCount() const { return static_cast<int>(CandidateList.size()); }

  // Solver only: the answers being entered, and when the clock started.
  SlotArray<std::string> AnswerWords;
  std::chrono::steady_clock::time_point StartTime{};
};

// Title of the fatal "not found" message: the editor's keeps its trailing blank.
const char* ProgramTitle(ProgramKind kind);

// Empties every definition; done before a different crossword is loaded so
// that none of the previous one shows through.
void ClearDefinitions(Program& program);

}  // namespace crossword

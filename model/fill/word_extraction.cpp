/*
 * Fills the grid with random vocabulary words, longest slots first and without backtracking:
 * within a pass, a filled slot is not visited again. Letters are kept in two places that Place
 * writes together, CellLetters for the running pass and LayoutLines for the commit. FillAll hands
 * each slot to Fill, which draws a candidate, looks up the crossings and places the word. The
 * resulting Step travels back up to Run, where Restart clears the grid and begins a new pass.
 * ReloadThroughScratch runs inside every clear and once more after the run, while the host is
 * still busy.
 */
#include "model/fill/word_extraction.h"

#include <algorithm>
#include <string>

#include "model/history/commit.h"
#include "model/vocabulary/vocabulary.h"

namespace crossword {
namespace {

// The texts of the extraction, as the user sees them (UTF-8).
constexpr const char* ConfirmText =
    "L'estrazione automatica delle parole dal vocabolario, azzera il cruciverba corrente ed inoltre richiede "
    "un "
    "processore molto veloce, è possibile interrompere questa operazione solamente durante i messaggi di "
    "errore "
    "sulla estrazione, si desidera comunque procedere?";
constexpr const char* ConfirmTitle = "Estrazione automatica parole";
constexpr const char* AcrossNotFound = "Parola orizzontale ";
constexpr const char* DownNotFound = "Parola verticale ";
constexpr const char* AtCoordinates = " alle coordinate ";
constexpr const char* NotInVocabulary = " non trovata nel vocabolario: '";
constexpr const char* AcrossCrossing = "Sulla parola orizzontale alla posizione ";
constexpr const char* DownCrossing = "Sulla parola verticale alla posizione ";
constexpr const char* CrossingDown = " c'è un incrocio verticale non trovato nel vocabolario: '";
constexpr const char* CrossingAcross = " c'è un incrocio orizzontale non trovato nel vocabolario: '";

// Next goes on to the following slot; Restart and Stop leave FillAll at once, and Run then clears
// the grid for the first and ends for the second.
enum class Step { Next, Restart, Stop };

// A run of `length` cells from its start cell (col, row), both counted from 1.
struct Slot {
  int col;
  int row;
  int dir;
  int length;
};

struct Cell {
  int col;
  int row;
};

// Cell k (0-based) of a slot.
Cell CellOf(const Slot& slot, int k) {
  return slot.dir == Across ? Cell{slot.col + k, slot.row} : Cell{slot.col, slot.row + k};
}

// Only crossing words of 4 to 15 letters with both placed and free cells
// are looked up: one without a free cell is already complete, one without a
// letter always fits, and the vocabulary has no words of other lengths. A
// 3-letter crossing could never raise a question, and its failure would
// stop the check before a longer crossing further on is examined.
bool NeedsLookup(const std::string& letters) {
  if (letters.size() <= 3 || letters.size() > MaxWordLength) {
    return false;
  }
  // A blank is a free cell here, as Clear leaves it: "C SA" is looked up, while "CASA" and four
  // blanks are not.
  const bool hasFree = letters.find(' ') != std::string::npos;
  const bool hasLetter = letters.find_first_not_of(' ') != std::string::npos;
  return hasFree && hasLetter;
}

// Keeps references to the program, host and random source, so all three must outlive the run. The
// closing question is built once and reused in every message.
class ExtractionRun {
 public:
  ExtractionRun(Program& program, ExtractionHost& host, RandomSource& random)
      : program_(program), host_(host), random_(random), question_(ExtractionQuestion()) {}

  // Clears and fills until the grid is done or the user stops.
  ExtractionEnd Run() {
    Step step;
    do {
      // Also runs before the first pass, so letters already in the grid never restrict the words
      // drawn.
      Clear();
      step = FillAll();
    } while (step == Step::Restart);
    return step == Step::Stop ? ExtractionEnd::Interrupted : ExtractionEnd::Completed;
  }

 private:
  void Clear() {
    Program& p = program_;
    for (int r = 1; r <= p.GridRows; ++r) {
      std::string& line = p.LayoutLines[r + HeaderLineCount];
      // Each cell takes two characters and its letter is the first, hence the steps of 2; the
      // second character is left alone.
      for (std::size_t j = 0; j < line.size(); j += 2) {
        if (line[j] != '*' && line[j] != '.') {
          line[j] = '.';
        }
      }
    }
    for (int r = 1; r <= p.GridRows; ++r) {
      for (int c = 1; c <= p.GridCols; ++c) {
        if (IsStartCell(p.CellKinds(c, r))) {
          p.Definitions(c, r, Across).clear();
          p.Definitions(c, r, Down).clear();
        }
      }
    }
    ReloadThroughScratch(p);
    // Must follow the reload: whatever that leaves in CellLetters, white cells have to read as
    // blanks, the mark for "free" in the masks and in NeedsLookup. The layout text marks the same
    // cells with '.'.
    for (int r = 1; r <= p.GridRows; ++r) {
      for (int c = 1; c <= p.GridCols; ++c) {
        if (p.CellLetters(c, r) != '*') {
          p.CellLetters(c, r) = ' ';
        }
      }
    }
  }

  // Scans the whole grid once per length, so long slots are filled while few letters are fixed and
  // short ones must fit around them. At a cell starting two words of equal length, across goes
  // first.
  Step FillAll() {
    Program& p = program_;
    for (int length = MaxWordLength; length >= MinWordLength; --length) {
      for (int r = 1; r <= p.GridRows; ++r) {
        for (int c = 1; c <= p.GridCols; ++c) {
          const CellKind kind = p.CellKinds(c, r);
          for (int dir : {Across, Down}) {
            const bool starts = dir == Across ? StartsAcross(kind) : StartsDown(kind);
            // The size of the SlotWords entry is the slot's length even before a word is placed.
            // Fill accepts only words of exactly that size, so Place can overwrite the entry
            // without upsetting this test or CrossingLetters.
            if (starts && static_cast<int>(p.SlotWords(c, r, dir).size()) == length) {
              const Step step = Fill({c, r, dir, length});
              if (step != Step::Next) {
                return step;
              }
            }
          }
        }
      }
    }
    return Step::Next;
  }

  // Next covers both a placed word and a slot left as it was; Restart and Stop come only from the
  // user's answer.
  Step Fill(const Slot& slot) {
    Program& p = program_;
    std::string mask(static_cast<std::size_t>(slot.length), ' ');
    // Letters of words already placed stay fixed and the rest are blanks: five cells with R in the
    // first and E in the fourth give "R  E ".
    for (int k = 0; k < slot.length; ++k) {
      const Cell cell = CellOf(slot, k);
      mask[k] = p.CellLetters(cell.col, cell.row);
    }
    CollectCandidates(p, mask);
    if (p.CandidateCount() == 0) {
      // Slots of up to three cells are passed over without a question when nothing fits.
      if (slot.length <= 3) {
        return Step::Next;
      }
      const std::string text = (slot.dir == Across ? AcrossNotFound : DownNotFound) +
                               std::to_string(p.CellNumbers(slot.col, slot.row)) + AtCoordinates +
                               Position(slot) + NotInVocabulary + DottedMask(mask) + "'" + question_;
      return Ask(text, Step::Next);
    }
    // Pick needs a count of at least 1, which the return above ensures. It counts from 1 while
    // CandidateList is indexed from 0, hence pick - 1.
    const int pick = random_.Pick(p.CandidateCount());
    const std::string word = ReadVocabWord(p, p.CandidateList[pick - 1], slot.length);
    if (static_cast<int>(word.size()) != slot.length) {
      return Step::Next;  // a damaged vocabulary entry: leave the slot as it is
    }
    for (int k = 0; k < slot.length; ++k) {
      const std::string crossing = CrossingLetters(CellOf(slot, k), slot.dir == Across ? Down : Across);
      // A cell without a crossing word gives "", which NeedsLookup turns down by its length.
      if (NeedsLookup(crossing) && !MaskHasMatch(p, crossing)) {
        const std::string text = (slot.dir == Across ? AcrossCrossing : DownCrossing) + Position(slot) +
                                 (slot.dir == Across ? CrossingDown : CrossingAcross) + DottedMask(crossing) +
                                 "'" + question_;
        const Step step = Ask(text, Step::Next);
        if (step != Step::Next) {
          return step;
        }
        // After a Yes the other crossings are not looked up, so one word raises at most one
        // question, and the word is still placed.
        break;
      }
    }
    Place(slot, word);
    return Step::Next;
  }

  // The letters of the word in direction `dir` through `cell`, from its
  // start cell on; "" when the cell belongs to no such word.
  std::string CrossingLetters(Cell cell, int dir) const {
    const Program& p = program_;
    Cell start = cell;
    if (dir == Down) {
      // The row test comes first, so row 0 is never read; the walk ends just below a black cell or
      // in row 1.
      while (start.row > 1 && p.CellLetters(start.col, start.row - 1) != '*') {
        --start.row;
      }
    } else {
      while (start.col > 1 && p.CellLetters(start.col - 1, start.row) != '*') {
        --start.col;
      }
    }
    const CellKind kind = p.CellKinds(start.col, start.row);
    if (!(dir == Down ? StartsDown(kind) : StartsAcross(kind))) {
      return {};
    }
    const Slot crossing{start.col, start.row, dir,
                        static_cast<int>(p.SlotWords(start.col, start.row, dir).size())};
    std::string letters(static_cast<std::size_t>(crossing.length), ' ');
    for (int k = 0; k < crossing.length; ++k) {
      const Cell at = CellOf(crossing, k);
      letters[k] = p.CellLetters(at.col, at.row);
    }
    return letters;
  }

  // CellLetters feeds the masks of later slots, LayoutLines the commit, and SlotWords the record
  // of the slot. In the layout only the letter character changes: column 3 is at index 2 * 3 - 2 =
  // 4.
  void Place(const Slot& slot, const std::string& word) {
    Program& p = program_;
    for (int k = 0; k < slot.length; ++k) {
      const Cell cell = CellOf(slot, k);
      p.CellLetters(cell.col, cell.row) = word[k];
      p.LayoutLines[cell.row + HeaderLineCount][2 * static_cast<std::size_t>(cell.col) - 2] = word[k];
    }
    p.SlotWords(slot.col, slot.row, slot.dir) = word;
    host_.ShowPlacedWord(slot.col, slot.row, slot.dir, word);
  }

  static std::string Position(const Slot& slot) {
    return std::to_string(slot.col) + "," + std::to_string(slot.row);
  }

  // Yes gives `onYes`, No starts over, Cancel stops.
  Step Ask(const std::string& text, Step onYes) {
    switch (program_.Messages.Show({text, "", MessageIcon::None, MessageButtons::YesNoCancel})) {
      case MessageAnswer::Yes:
        return onYes;
      case MessageAnswer::No:
        return Step::Restart;
      // Cancel and any answer other than Yes or No end the run.
      default:
        return Step::Stop;
    }
  }

  Program& program_;
  ExtractionHost& host_;
  RandomSource& random_;
  const std::string question_;
};

}  // namespace

std::string ExtractionQuestion() {
  return "\r<Si> per accettare\r<No> per iniziare l'estrazione da capo\r<Annulla> per interrompere "
         "l'estrazione\rVa bene ?\r";
}

ExtractionEnd AutoExtractWords(Program& program, ExtractionHost& host, RandomSource& random) {
  const MessageBox confirmation{ConfirmText, ConfirmTitle, MessageIcon::None, MessageButtons::OkCancel};
  if (program.Messages.Show(confirmation) == MessageAnswer::Cancel) {
    return ExtractionEnd::NotConfirmed;
  }
  program.ToolMode = ToolMode::None;
  program.Modified = true;
  host.SetBusy(true);
  const ExtractionEnd end = ExtractionRun(program, host, random).Run();
  // Needed after an interruption too: Place changes only the arrays and text in memory, so the
  // words placed so far still have to be committed.
  ReloadThroughScratch(program);
  host.SetBusy(false);
  return end;
}

}  // namespace crossword

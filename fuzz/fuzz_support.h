#pragma once

// What every fuzz target shares: a message port that answers nothing and
// turns the end of the program into an exception, a scratch folder of this
// process, and the checks that a crossword survives our own round trips.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "model/base/message_port.h"
#include "model/exchange/crossword_exchange.h"
#include "model/exchange/ipuz_format.h"
#include "model/exchange/puz_format.h"
#include "model/files/layout_file.h"
#include "model/grid/program.h"
#include "model/grid/word_slots.h"

namespace fuzz {

using namespace crossword;

struct Ended {};

class SilentPort : public MessagePort {
 public:
  MessageAnswer Show(const MessageBox&) override { return MessageAnswer::Ok; }
  std::optional<std::string> Input(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  [[noreturn]] void EndProgram() override { throw Ended{}; }
};

inline SilentPort& Port() {
  static SilentPort port;
  return port;
}

// A folder of this process under the temporary folder, made once.
inline const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("cruciverba-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A finding: libFuzzer keeps the input that reached it.
[[noreturn]] inline void Fail(const char* what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

inline void Require(bool condition, const char* what) {
  if (!condition) {
    Fail(what);
  }
}

inline bool IsContent(char ch) { return ch == '*' || ch == '.' || (ch >= 'A' && ch <= 'Z'); }

// The model holds a whole, well-formed grid of the size its header gives.
inline void CheckWholeGrid(const Program& program) {
  Require(program.GridCols >= MinCols && program.GridCols <= MaxCols && program.GridRows >= MinRows &&
              program.GridRows <= MaxRows,
          "grid size out of range");
  for (int r = 1; r <= program.GridRows; ++r) {
    const std::string& line = program.LayoutLines[r + HeaderLineCount];
    Require(line.size() == 2u * static_cast<unsigned>(program.GridCols), "grid line of the wrong length");
    for (std::size_t j = 0; j < line.size(); j += 2) {
      Require(IsContent(line[j]), "a cell that is not black, white or a letter");
    }
  }
}

// The definitions that carry text: an empty one is no definition at all.
inline std::map<int, std::string> Written(const std::map<int, std::string>& clues) {
  std::map<int, std::string> kept;
  for (const auto& [number, text] : clues) {
    if (!text.empty()) {
      kept.emplace(number, text);
    }
  }
  return kept;
}

inline void RequireSameGrid(const ExchangeCrossword& a, const ExchangeCrossword& b, const char* what) {
  Require(a.cols == b.cols && a.rows == b.rows && a.cells == b.cells, what);
}

// What differs, for the report of a finding.
inline void PrintClues(const char* name, const std::map<int, std::string>& clues) {
  for (const auto& [number, text] : clues) {
    std::string shown;
    for (const char ch : text) {
      const auto byte = static_cast<unsigned char>(ch);
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += byte >= 0x20 && byte < 0x7F ? std::string(1, ch) : std::string(escaped);
    }
    std::fprintf(stderr, "  %s %d: [%s]\n", name, number, shown.c_str());
  }
}

inline void RequireSameCrossword(const ExchangeCrossword& a, const ExchangeCrossword& b, const char* what) {
  RequireSameGrid(a, b, what);
  Require(a.answers == b.answers, what);
  if (Written(a.across) != Written(b.across) || Written(a.down) != Written(b.down)) {
    std::fprintf(stderr, "first:\n");
    PrintClues("across", Written(a.across));
    PrintClues("down", Written(a.down));
    std::fprintf(stderr, "then:\n");
    PrintClues("across", Written(b.across));
    PrintClues("down", Written(b.down));
    Fail(what);
  }
}

// What an import keeps of what a reader gave: tidied as every import is
// (controls become blanks, long definitions are cut), nothing when the
// crossword cannot become one of ours.
inline std::optional<ExchangeCrossword> Imported(ImportResult result) {
  if (!result.crossword) {
    return std::nullopt;
  }
  TidyImported(*result.crossword, result);
  if (CheckExchange(*result.crossword)) {
    return std::nullopt;
  }
  return std::move(result.crossword);
}

// A crossword an import accepted: opened as the solver opens an import, it
// must read back from its scratch copy without a complaint and hold the same
// crossword; exported as ipuz and as .puz by our writers, it must be
// imported again with the same grid (and, in ipuz, the same definitions and
// answers).
inline void CheckOpensAndRoundTrips(const ExchangeCrossword& accepted) {
  Program program{ProgramKind::Solver, Port()};
  program.ScratchFile = Folder() / "_travo_.tmp";
  try {
    OpenAsNewCrossword(program, accepted);
    Require(LoadCrossword(program, program.ScratchFile), "the scratch copy of an import does not read back");
  } catch (const Ended&) {
    Fail("an accepted crossword ends the program");
  }
  CheckWholeGrid(program);
  RebuildDerivedArrays(program);
  const ExchangeCrossword opened = ExchangeFromProgram(program);
  RequireSameCrossword(accepted, opened, "the opened crossword differs from the one read");

  const std::optional<ExchangeCrossword> ipuz = Imported(ReadIpuz(WriteIpuz(opened, "fuzz")));
  Require(ipuz.has_value(), "our own ipuz is refused");
  RequireSameCrossword(opened, *ipuz, "our own ipuz reads back different");

  const std::optional<ExchangeCrossword> puz = Imported(ReadPuz(WritePuz(opened)));
  Require(puz.has_value(), "our own .puz is refused");
  RequireSameGrid(opened, *puz, "our own .puz reads back a different grid");
  Require(opened.answers == puz->answers, "our own .puz reads back different answers");
}

// One input of an exchange reader's target: at most `maxBytes` are read; a
// refusal must give its reason; what it accepts must open and round-trip.
inline int CheckReader(const std::uint8_t* data, std::size_t size, std::size_t maxBytes,
                       ImportResult (*read)(std::string_view)) {
  if (size > maxBytes) {
    return 0;
  }
  const ImportResult result = read(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!result.crossword) {
    Require(!result.refusal.empty(), "a refusal without a reason");
    return 0;
  }
  // As an import goes on: tidied, checked, then opened.
  if (const std::optional<ExchangeCrossword> accepted = Imported(result)) {
    CheckOpensAndRoundTrips(*accepted);
  }
  return 0;
}

}  // namespace fuzz

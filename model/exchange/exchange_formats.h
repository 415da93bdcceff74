#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/exchange/crossword_exchange.h"

namespace crossword {

enum class ExchangeFormat { Layout, Ipuz, Puz, Xd, Jpz, WebPage };

// What a written file could not keep, one sentence each (UTF-8).
using ExportNotes = std::vector<std::string>;

using FormatReader = ImportResult (*)(std::string_view bytes);
using FormatRecogniser = bool (*)(std::string_view bytes);
using FormatWriter = std::string (*)(const ExchangeCrossword& crossword, const std::string& origin,
                                     ExportNotes& notes);

// One exchange format: how files of it are named, read and written, and what
// of a crossword of ours it can hold. A new format is a reader and/or a
// writer in a file of its own and one row of ExchangeFormats().
struct FormatInfo {
  ExchangeFormat format;
  // Extensions in lower case with the dot; the first is the one proposed.
  std::vector<std::string> extensions;
  // Largest file read; the reader is null for a format that is only written.
  std::size_t maxBytes = 0;
  FormatReader read = nullptr;
  // Null for a format that is only read.
  FormatWriter write = nullptr;
  // What a file of the format holds beyond grid, letters and definitions.
  bool holdsDate = false;
  bool holdsPlayersLetters = false;
  // An incomplete grid: told with this warning after writing it; when null
  // the grid is refused with `incompleteRefusal` (null: written silently).
  const char* incompleteWarning = nullptr;
  const char* incompleteRefusal = nullptr;
  // True for the content of a file of the format, read as one whatever
  // its name; null when files are known by their extension only.
  FormatRecogniser recognise = nullptr;
};

// Every format but the layout file, which the programs open and save.
const std::vector<FormatInfo>& ExchangeFormats();

// The format that `bytes` show they are in, whatever the file's name;
// nothing when the content does not tell.
std::optional<ExchangeFormat> FormatOfContent(std::string_view bytes);

// The row of `format`; the layout file has none.
const FormatInfo* InfoOf(ExchangeFormat format);

}  // namespace crossword

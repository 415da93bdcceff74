/*
 * Moves crosswords between files and the open program, taking what differs between formats from
 * the format table. An import reads bounded bytes, picks a row by content or else by name, and
 * passes the reader's result through TidyImported and CheckExchange before OpenAsNewCrossword
 * touches the program. An export takes a copy with ExchangeFromProgram, turns it into one string
 * and writes that in a single step. Both tell a refusal and return false, or save up their remarks
 * for one message after success.
 */
#include "model/exchange/crossword_transfer.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>

#include "model/exchange/crossword_exchange.h"
#include "model/exchange/exchange_texts.h"
#include "model/files/atomic_file.h"
#include "model/files/write_failure.h"

namespace crossword {
namespace {

namespace fs = std::filesystem;
namespace texts = exchange_texts;

// The whole file, or the message that refuses it. Bounded before anything
// is read, and again while reading in case the file grows meanwhile.
std::optional<std::string> ReadBounded(const fs::path& path, std::size_t limit, std::string& refusal) {
  // The error_code forms of these calls report failure without throwing. A folder or a device
  // fails this test too and is told as a missing file.
  std::error_code error;
  if (!fs::is_regular_file(path, error)) {
    refusal = texts::NoSuchFile;
    return std::nullopt;
  }
  const auto size = fs::file_size(path, error);
  if (error) {
    refusal = texts::ReadError;
    return std::nullopt;
  }
  if (size > limit) {
    refusal = texts::TooLarge;
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  // One byte more than measured, so that growth shows: with a limit and a size of 100, a file that
  // has grown yields 101 bytes and is refused below.
  std::string bytes(static_cast<std::size_t>(size) + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Reading an unchanged file stops at its end before the buffer is full, which sets failbit; only
  // badbit therefore counts as an error here.
  if (in.bad() || static_cast<std::size_t>(in.gcount()) > limit) {
    refusal = in.bad() ? texts::ReadError : texts::TooLarge;
    return std::nullopt;
  }
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

std::string JoinDropped(const std::vector<std::string>& dropped) {
  std::string list;
  for (const auto& name : dropped) {
    if (list.find(name) == std::string::npos) {
      list += (list.empty() ? "" : ", ") + name;
    }
  }
  return list;
}

// One message for everything an import or an export has to tell.
std::string Joined(const std::vector<std::string>& sentences) {
  std::string text;
  for (const auto& sentence : sentences) {
    text += (text.empty() ? "" : "\n") + sentence;
  }
  return text;
}

}  // namespace

std::optional<ExchangeFormat> FormatOfPath(const fs::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  // The layout has no row in the table, so InfoOf gives null for it and both import and export
  // refuse the name.
  if (extension == ".tvg") {
    return ExchangeFormat::Layout;
  }
  for (const auto& info : ExchangeFormats()) {
    if (std::find(info.extensions.begin(), info.extensions.end(), extension) != info.extensions.end()) {
      return info.format;
    }
  }
  return std::nullopt;
}

std::string ExchangeOrigin(ProgramKind kind) {
  return std::string(kind == ProgramKind::Editor ? "Quadrivo" : "Dipanero") + " " + ExchangeVersion;
}

bool ImportCrossword(Program& program, const fs::path& path) {
  const auto named = FormatOfPath(path);
  const FormatInfo* namedInfo = named ? InfoOf(*named) : nullptr;
  // A file whose name says nothing readable is looked into only if some
  // format knows its files by their content.
  std::size_t limit = 0;
  // InfoOf returns a pointer into the vector looped over here, so comparing addresses works. For a
  // .puz name the limit is the larger of MaxPuzBytes and MaxJpzBytes, as the content may prove to
  // be JPZ.
  for (const auto& info : ExchangeFormats()) {
    if (info.read != nullptr && (info.recognise != nullptr || &info == namedInfo)) {
      limit = std::max(limit, info.maxBytes);
    }
  }
  const auto refuseName = [&] {
    program.Messages.Tell(named == ExchangeFormat::WebPage ? texts::CannotImportWebPage : texts::UnknownFormat);
    return false;
  };
  const bool readableName = namedInfo != nullptr && namedInfo->read != nullptr;
  std::string refusal;
  const auto bytes = ReadBounded(path, limit, refusal);
  if (!bytes) {
    if (!readableName) {
      return refuseName();
    }
    program.Messages.Tell(refusal);
    return false;
  }
  // The content tells the format before the name does: an editor's XML
  // named .xml is a JPZ.
  const auto recognised = FormatOfContent(*bytes);
  const auto format = recognised ? recognised : named;
  const FormatInfo* info = format ? InfoOf(*format) : nullptr;
  if (info == nullptr || info->read == nullptr) {
    return refuseName();
  }
  // The first limit may have come from a roomier format, so the chosen one's own limit is applied
  // now.
  if (bytes->size() > info->maxBytes) {
    program.Messages.Tell(texts::TooLarge);
    return false;
  }
  ImportResult result = info->read(*bytes);
  if (result.crossword) {
    // Tidying comes first so that the check sees the crossword in the form that is opened; a
    // failed check becomes a refusal and shares the branch below.
    TidyImported(*result.crossword, result);
    if (auto problem = CheckExchange(*result.crossword)) {
      result = ImportResult::Refused(*problem);
    }
  }
  if (!result.crossword) {
    program.Messages.Tell(result.refusal);
    return false;
  }
  OpenAsNewCrossword(program, *result.crossword);
  std::vector<std::string> told;
  if (!result.dropped.empty()) {
    told.push_back(texts::DroppedBefore + JoinDropped(result.dropped) + texts::DroppedAfter);
  }
  told.insert(told.end(), result.notes.begin(), result.notes.end());
  if (!told.empty()) {
    program.Messages.Tell(Joined(told));
  }
  return true;
}

bool ExportCrossword(const Program& program, const fs::path& path) {
  const auto format = FormatOfPath(path);
  const FormatInfo* info = format ? InfoOf(*format) : nullptr;
  if (info == nullptr || info->write == nullptr) {
    program.Messages.Tell(format == ExchangeFormat::Jpz ? texts::CannotExportJpz : texts::UnknownFormat);
    return false;
  }
  const ExchangeCrossword crossword = ExchangeFromProgram(program);
  const bool complete = crossword.IsComplete();
  // Only the web page row has a refusal; leaving here keeps an existing file at the path
  // untouched.
  if (!complete && info->incompleteRefusal != nullptr) {
    program.Messages.Tell(info->incompleteRefusal);
    return false;
  }
  ExportNotes notes;
  const std::string content = info->write(crossword, ExchangeOrigin(program.Kind), notes);
  std::error_code cause;
  if (!WriteFileAtomically(path, content, cause)) {
    program.Messages.Tell(WriteErrorMessage(path, cause));
    return false;
  }
  if (!complete && info->incompleteWarning != nullptr) {
    notes.insert(notes.begin(), info->incompleteWarning);
  }
  // A page is solved afresh; a file to be read again would lose them unsaid.
  if (crossword.HasAnswers() && !info->holdsPlayersLetters && info->read != nullptr) {
    // Of the present rows only XD gets here: ipuz and .puz keep the letters, and the web page has
    // no reader.
    notes.push_back(texts::AnswersNotKept);
  }
  if (!notes.empty()) {
    program.Messages.Tell(Joined(notes));
  }
  return true;
}

}  // namespace crossword

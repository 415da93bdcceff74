#include "model/exchange/crossword_transfer.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>

#include "model/files/atomic_file.h"
#include "model/exchange/crossword_exchange.h"
#include "model/exchange/exchange_texts.h"
#include "model/exchange/ipuz_format.h"
#include "model/exchange/puz_format.h"
#include "model/exchange/web_page.h"

namespace crossword {
namespace {

namespace fs = std::filesystem;
namespace texts = exchange_texts;

// The whole file, or the message that refuses it. Bounded before anything
// is read, and again while reading in case the file grows meanwhile.
std::optional<std::string> ReadBounded(const fs::path& path, std::size_t limit, std::string& refusal) {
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
  std::string bytes(static_cast<std::size_t>(size) + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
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

}  // namespace

std::optional<ExchangeFormat> FormatOfPath(const fs::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  if (extension == ".tvg") {
    return ExchangeFormat::Layout;
  }
  if (extension == ".ipuz") {
    return ExchangeFormat::Ipuz;
  }
  if (extension == ".puz") {
    return ExchangeFormat::Puz;
  }
  if (extension == ".html" || extension == ".htm") {
    return ExchangeFormat::WebPage;
  }
  return std::nullopt;
}

std::string ExchangeOrigin(ProgramKind kind) {
  return std::string(kind == ProgramKind::Editor ? "Quadrivo" : "Dipanero") + " " + ExchangeVersion;
}

bool ImportCrossword(Program& program, const fs::path& path) {
  const auto format = FormatOfPath(path);
  if (format != ExchangeFormat::Ipuz && format != ExchangeFormat::Puz) {
    program.Messages.Tell(format == ExchangeFormat::WebPage ? texts::CannotImportWebPage
                                                            : texts::UnknownFormat);
    return false;
  }
  std::string refusal;
  const auto bytes = ReadBounded(path, format == ExchangeFormat::Ipuz ? MaxIpuzBytes : MaxPuzBytes, refusal);
  if (!bytes) {
    program.Messages.Tell(refusal);
    return false;
  }
  ImportResult result = format == ExchangeFormat::Ipuz ? ReadIpuz(*bytes) : ReadPuz(*bytes);
  if (result.crossword) {
    if (auto problem = CheckExchange(*result.crossword)) {
      result = ImportResult::Refused(*problem);
    }
  }
  if (!result.crossword) {
    program.Messages.Tell(result.refusal);
    return false;
  }
  OpenAsNewCrossword(program, *result.crossword);
  if (!result.dropped.empty()) {
    program.Messages.Tell(texts::DroppedBefore + JoinDropped(result.dropped) + texts::DroppedAfter);
  }
  return true;
}

bool ExportCrossword(const Program& program, const fs::path& path) {
  const auto format = FormatOfPath(path);
  if (format != ExchangeFormat::Ipuz && format != ExchangeFormat::Puz && format != ExchangeFormat::WebPage) {
    program.Messages.Tell(texts::UnknownFormat);
    return false;
  }
  const ExchangeCrossword crossword = ExchangeFromProgram(program);
  const bool complete = crossword.IsComplete();
  if (format == ExchangeFormat::WebPage && !complete) {
    program.Messages.Tell(texts::IncompleteWebPage);
    return false;
  }
  const std::string origin = ExchangeOrigin(program.Kind);
  const std::string content = format == ExchangeFormat::Ipuz  ? WriteIpuz(crossword, origin)
                              : format == ExchangeFormat::Puz ? WritePuz(crossword)
                                                              : WriteWebPage(crossword, origin);
  if (!WriteFileAtomically(path, content)) {
    program.Messages.Tell(texts::WriteError);
    return false;
  }
  if (!complete) {
    program.Messages.Tell(format == ExchangeFormat::Ipuz ? texts::IncompleteIpuz : texts::IncompletePuz);
  }
  return true;
}

}  // namespace crossword

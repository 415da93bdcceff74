// cruciverba converti INGRESSO USCITA: converts a crossword between the
// layout file and the exchange formats (ipuz, .puz, XD, JPZ read only, the
// web page written only), by the files' extensions (and the input's
// content, which tells a JPZ whatever its name), with
// the checks and messages of the programs' menus. The output is written
// all at once or not at all.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include <QFile>
#include <QStringList>

#include "console_port.h"
#include "model/exchange/crossword_transfer.h"
#include "model/exchange/exchange_texts.h"
#include "model/files/layout_file.h"
#include "model/grid/program.h"
#include "model/grid/word_slots.h"
#include "platform/scratch_folders.h"
#include "subcommand.h"

namespace cli {
namespace {

namespace fs = std::filesystem;
using crossword::ExchangeFormat;


constexpr std::string_view FolderPrefix = "cruciverba-converti-";
constexpr const char* OwnerFile = "owner";

// The folders of conversions that were killed: this user's, whose owner no
// longer runs, or that never recorded one and are more than a minute old.
void RemoveAbandonedFolders(const fs::path& temporary) {
  std::error_code error;
  const auto now = fs::file_time_type::clock::now();
  for (const fs::directory_entry& entry : fs::directory_iterator(temporary, error)) {
    const std::string name = entry.path().filename().string();
    struct stat info {};
    if (!name.starts_with(FolderPrefix) || name.size() != FolderPrefix.size() + 6 ||
        ::lstat(entry.path().c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) {
      continue;
    }
    long long pid = 0;
    std::ifstream owner(entry.path() / OwnerFile);
    if (owner >> pid) {
      // A pid taken over by another program does not keep the folder.
      std::string running;
      std::ifstream(fs::path("/proc") / std::to_string(pid) / "comm") >> running;
      const bool alive = pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
      if (alive && (running.empty() || running == "cruciverba")) {
        continue;
      }
    } else if (now - fs::last_write_time(entry.path(), error) < std::chrono::minutes(1)) {
      continue;
    }
    fs::remove_all(entry.path(), error);
  }
}

bool Convert(crossword::Program& program, const fs::path& input, std::optional<ExchangeFormat> from,
             const fs::path& output, ExchangeFormat to) {
  if (from == ExchangeFormat::Layout) {
    if (!crossword::LoadCrossword(program, input)) {
      return false;
    }
  } else if (!crossword::ImportCrossword(program, input)) {
    return false;
  }
  crossword::RebuildDerivedArrays(program);
  // The input's name is the title of what is written.
  program.CurrentFile = input.string();
  if (to == ExchangeFormat::Layout) {
    return crossword::SaveCrossword(program, output);
  }
  return crossword::ExportCrossword(program, output);
}

}  // namespace

int RunConvert(const std::vector<std::string>& arguments) {
  if (arguments.size() != 2) {
    std::fputs("Uso: cruciverba converti INGRESSO USCITA\n", stderr);
    return ExitBadInput;
  }
  const fs::path input = arguments[0];
  const fs::path output = arguments[1];
  ConsolePort port("converti");
  // The input is known by its content too (see ImportCrossword); the output
  // only by its name, told before anything is read.
  const auto from = crossword::FormatOfPath(input);
  const auto to = crossword::FormatOfPath(output);
  if (!to) {
    port.Tell(crossword::exchange_texts::UnknownFormat);
    return ExitBadInput;
  }
  if (*to != ExchangeFormat::Layout && crossword::InfoOf(*to)->write == nullptr) {
    port.Tell(crossword::exchange_texts::CannotExportJpz);
    return ExitBadInput;
  }
  // Where the programs keep theirs: TMPDIR first, then the runtime folder
  // and the cache, so that an unusable TMPDIR is passed over.
  const QStringList locations = platform::ScratchLocations();
  for (const QString& location : locations) {
    RemoveAbandonedFolders(QFile::encodeName(location).toStdString());
  }
  platform::ScratchFolder scratch(QString::fromLatin1(FolderPrefix.data(), FolderPrefix.size() - 1), locations);
  if (!scratch.isValid()) {
    port.Tell(platform::ScratchFolderMissingText);
    return ExitBadInput;
  }
  crossword::Program program(crossword::ProgramKind::Solver, port);
  crossword::HeadlessGridView view(program);
  program.View = &view;
  program.ScratchFile = QFile::encodeName(scratch.filePath("_travo_.tmp")).toStdString();
  try {
    return Convert(program, input, from, output, *to) ? ExitDone : ExitBadInput;
  } catch (const ProgramEnded&) {
    return ExitBadInput;
  }
}

}  // namespace cli

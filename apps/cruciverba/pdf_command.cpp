// cruciverba pdf INGRESSO.tvg USCITA.pdf [--schema | --soluzione | --entrambi]
// Writes the printed page of a crossword as a PDF file: the puzzle to hand
// out, the page with the solution (the default, as the editor prints it),
// or the puzzle followed by a sheet with the solution.
#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "console_port.h"
#include "model/base/message_port.h"
#include "model/files/layout_file.h"
#include "model/files/write_failure.h"
#include "model/grid/program.h"
#include "model/grid/word_slots.h"
#include "render/pdf_file.h"
#include "subcommand.h"

namespace cli {
namespace {


// Gives nothing for an unknown option, which lets RunPdf name it in the message.
std::optional<render::PageChoice> ChoiceOf(const std::string& option) {
  if (option == "--schema") {
    return render::PageChoice::Puzzle;
  }
  if (option == "--soluzione") {
    return render::PageChoice::Solution;
  }
  if (option == "--entrambi") {
    return render::PageChoice::PuzzleAndSolution;
  }
  return std::nullopt;
}

// Returns the exit code, so that RunPdf can print the usage and leave in one statement.
int Usage() {
  std::fputs("Uso: cruciverba pdf INGRESSO.tvg USCITA.pdf [--schema | --soluzione | --entrambi]\n", stderr);
  return ExitBadInput;
}

int WritePdf(const std::string& input, const std::string& output, render::PageChoice choice) {
  if (!std::filesystem::is_regular_file(input)) {
    std::fprintf(stderr, "cruciverba pdf: il file %s non esiste o non è un file\n", input.c_str());
    return ExitBadInput;
  }
  ConsolePort port("pdf");
  crossword::Program program(crossword::ProgramKind::Editor, port);
  try {
    if (!crossword::LoadCrossword(program, input)) {
      std::fprintf(stderr, "cruciverba pdf: %s non è un cruciverba leggibile\n", input.c_str());
      return ExitBadInput;
    }
  } catch (const ProgramEnded&) {
    std::fprintf(stderr, "cruciverba pdf: %s non è un cruciverba leggibile\n", input.c_str());
    return ExitBadInput;
  }
  program.CurrentFile = input;
  crossword::RebuildDerivedArrays(program);

  int argc = 1;
  char name[] = "cruciverba";
  char* argv[] = {name, nullptr};
  // No window is shown: fonts and the PDF writer need no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QGuiApplication application(argc, argv);
  const QString target = QFileInfo(QString::fromStdString(output)).absoluteFilePath();
  std::error_code cause;
  if (!render::WritePdfFile(program, target, QDate::currentDate(), choice, &cause)) {
    const std::string why = crossword::WriteFailureCause(cause);
    std::fprintf(stderr, "cruciverba pdf: impossibile scrivere il file %s (nessun file è stato modificato)%s%s\n",
                 output.c_str(), why.empty() ? "" : ": ", why.c_str());
    return ExitBadInput;
  }
  return ExitDone;
}

}  // namespace

int RunPdf(const std::vector<std::string>& arguments) {
  std::vector<std::string> files;
  std::optional<render::PageChoice> choice;
  for (const std::string& argument : arguments) {
    if (argument.rfind("--", 0) != 0) {
      files.push_back(argument);
      continue;
    }
    const auto chosen = ChoiceOf(argument);
    if (!chosen) {
      std::fprintf(stderr, "cruciverba pdf: opzione sconosciuta: %s\n", argument.c_str());
      return Usage();
    }
    if (choice && *choice != *chosen) {
      std::fputs("cruciverba pdf: scegliere una sola tra --schema, --soluzione e --entrambi\n", stderr);
      return Usage();
    }
    choice = chosen;
  }
  if (files.size() != 2) {
    return Usage();
  }
  // A PDF under another extension would open in no viewer, and "a.tvg"
  // is more likely the arguments swapped than a wish.
  if (!QString::fromStdString(files[1]).endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
    std::fprintf(stderr, "cruciverba pdf: il file d'uscita deve finire in .pdf: %s\n", files[1].c_str());
    return Usage();
  }
  return WritePdf(files[0], files[1], choice.value_or(render::PageChoice::Solution));
}

}  // namespace cli

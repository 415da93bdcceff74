// The definitions archive on 1,000 layout files of 25 x 15 (about 90
// defined words each): the first index, an update with nothing changed,
// one with ten files changed, and a lookup; beside them, as the baseline
// of the same run, reading the same files' bytes and nothing more. Then a
// whole suggestion (archive, thesaurus, inflections, conventions) for
// words of the generated vocabulary, with the installed thesaurus and the
// built FORME.DAT.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "model/definitions/archive.h"
#include "model/definitions/conventions.h"
#include "model/definitions/suggestions.h"
#include "model/definitions/thesaurus.h"
#include "model/definitions/word_forms.h"
#include "model/files/layout_file.h"
#include "model/grid/program.h"
#include "model/grid/word_slots.h"
#include "printing_port.h"

namespace {

namespace fs = std::filesystem;
using namespace crossword;
using definitions::DefinitionArchive;

constexpr int FileCount = 1000;

// A folder of FileCount crosswords: random letters, a black cell in every
// fifth place, every word defined with one of a few hundred texts.
const fs::path& ArchiveFolder() {
  static const fs::path folder = [] {
    fs::path path = fs::temp_directory_path() / ("definitions-bench-" + std::to_string(::getpid()));
    fs::create_directories(path);
    PrintingPort port;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> letter(0, 25);
    std::uniform_int_distribution<int> text(0, 299);
    for (int f = 0; f < FileCount; ++f) {
      Program program(ProgramKind::Editor, port);
      program.LayoutLines[1] = "Autore     : Prova";
      program.LayoutLines[2] = "Data       : 01-02-2026";
      program.LayoutLines[3] = "Tipo       : Crociate Normale";
      program.LayoutLines[4] = "Dimensioni : 25x15";
      program.GridCols = 25;
      program.GridRows = 15;
      for (int r = 1; r <= 15; ++r) {
        std::string line;
        for (int c = 1; c <= 25; ++c) {
          const bool black = (c + 3 * r + f) % 5 == 0;
          line += black ? '*' : static_cast<char>('A' + letter(random));
          line += black ? '*' : '.';
        }
        program.LayoutLines[4 + r] = line;
      }
      RebuildDerivedArrays(program);
      for (int r = 1; r <= 15; ++r) {
        for (int c = 1; c <= 25; ++c) {
          for (int d : {Across, Down}) {
            program.Definitions(c, r, d) = "Definizione numero " + std::to_string(text(random));
          }
        }
      }
      SaveCrossword(program, path / ("schema" + std::to_string(f) + ".tvg"));
    }
    return path;
  }();
  return folder;
}

fs::path FreshIndex() {
  const fs::path index = ArchiveFolder().parent_path() / ("definitions-bench-index-" + std::to_string(::getpid()));
  fs::remove(index);
  return index;
}

void BM_ReadFilesOnly(benchmark::State& state) {
  const fs::path& folder = ArchiveFolder();
  for (auto _ : state) {
    std::size_t bytes = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      bytes += text.size();
    }
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_ReadFilesOnly)->Unit(benchmark::kMillisecond);

void BM_ArchiveFirstIndex(benchmark::State& state) {
  const fs::path& folder = ArchiveFolder();
  for (auto _ : state) {
    DefinitionArchive archive(FreshIndex());
    const auto update = archive.Update({folder});
    if (update.filesRead != FileCount) {
      state.SkipWithError("not every file was read");
    }
  }
}
BENCHMARK(BM_ArchiveFirstIndex)->Unit(benchmark::kMillisecond);

// The program's start: the stored index read back, every file found as it was.
void BM_ArchiveUnchangedUpdate(benchmark::State& state) {
  const fs::path index = FreshIndex();
  DefinitionArchive(index).Update({ArchiveFolder()});
  for (auto _ : state) {
    DefinitionArchive archive(index);
    const auto update = archive.Update({ArchiveFolder()});
    if (update.filesKept != FileCount) {
      state.SkipWithError("files were read again");
    }
  }
}
BENCHMARK(BM_ArchiveUnchangedUpdate)->Unit(benchmark::kMillisecond);

void BM_ArchiveLookup(benchmark::State& state) {
  DefinitionArchive archive(FreshIndex());
  archive.Update({ArchiveFolder()});
  PrintingPort port;
  Program program(ProgramKind::Editor, port);
  LoadCrossword(program, ArchiveFolder() / "schema0.tvg");
  RebuildDerivedArrays(program);
  std::vector<std::string> words;
  for (int c = 1; c <= 25; ++c) {
    if (StartsAcross(program.CellKinds(c, 1))) {
      words.push_back(program.SlotWords(c, 1, Across));
    }
  }
  std::size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(archive.Lookup(words[k++ % words.size()]).size());
  }
}
BENCHMARK(BM_ArchiveLookup)->Unit(benchmark::kMicrosecond);

// A whole suggestion as the word dialog asks for it.
void BM_SuggestWord(benchmark::State& state) {
  static const auto thesaurus =
      definitions::Thesaurus::Load("/usr/share/mythes/th_it_IT_v2.idx", "/usr/share/mythes/th_it_IT_v2.dat");
  static const auto forms = definitions::WordForms::Load(fs::path(GENERATED_VOCABULARY).parent_path() / "FORME.DAT");
  if (!thesaurus || !forms) {
    state.SkipWithError("thesaurus or FORME.DAT missing");
    return;
  }
  static const definitions::WordPlayIndex play(*forms);
  static DefinitionArchive archive(FreshIndex());
  static const bool read = (archive.Update({ArchiveFolder()}), true);
  benchmark::DoNotOptimize(read);
  definitions::SuggestionSources sources{&archive, &*thesaurus, &*forms, &play, {}};
  const std::vector<std::string> words = {"CASE", "TO", "ROSSE", "ANDIAMO", "FAR", "ARONA", "MARE", "QZ"};
  std::size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(definitions::Suggest(sources, words[k++ % words.size()]).size());
  }
}
BENCHMARK(BM_SuggestWord)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  fs::remove_all(ArchiveFolder(), ignored);
  fs::remove(FreshIndex(), ignored);
  return 0;
}

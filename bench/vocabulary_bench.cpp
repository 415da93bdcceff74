// Lookups on the generated vocabulary at the default level ("Esteso") and at
// "Completo" beside a plain scan of the same words already in memory (the
// practical limit), and a per-position letter bitset index as the
// alternative, at lengths 5, 9 and 13. Masks: all blank; 1, 2, 3 fixed
// letters; a has-match that fails and one that finds a word. The third
// argument is the level (1 "Esteso", 2 "Completo").
#include <benchmark/benchmark.h>

#include <bit>
#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/vocabulary/vocabulary.h"
#include "model/vocabulary/vocabulary_block.h"
#include "model/vocabulary/vocabulary_store.h"
#include "printing_port.h"

namespace {

using namespace crossword;

Program& Vocabulary(VocabLevel level = VocabLevel::Extended) {
  static PrintingPort port;
  static Program program{ProgramKind::Editor, port};
  static bool loaded = false;
  if (!loaded) {
    program.VocabFile = GENERATED_VOCABULARY;
    LoadVocabIndex(program);
    loaded = true;
  }
  program.VocabularyLevel = level;
  return program;
}

VocabLevel LevelOf(const benchmark::State& state) { return static_cast<VocabLevel>(state.range(2)); }

// The words a lookup at `level` sees, copied out of the file.
const std::string& WordsInMemory(int n, VocabLevel level) {
  static std::map<std::pair<int, VocabLevel>, std::string> blocks;
  auto& block = blocks[{n, level}];
  if (block.empty()) {
    const Program& program = Vocabulary(level);
    std::ifstream in(program.VocabFile, std::ios::binary);
    in.seekg(program.VocabStart[n] - 1);
    block.resize(static_cast<std::size_t>(LevelWordCount(program, n)) * n);
    in.read(block.data(), static_cast<std::streamsize>(block.size()));
  }
  return block;
}

// A mask of length n: `kind` 0 all blank, 1..3 fixed letters taken from a
// word in the middle of the level, 4 no word fits, 5 a word in the last
// tier seen (a has-match that finds a word late in file order), 6 and 7 one
// and two fixed letters with the first letter free.
std::string MaskOf(int n, int kind, VocabLevel level) {
  const std::string& words = WordsInMemory(n, level);
  const std::size_t count = words.size() / n;
  std::string mask(static_cast<std::size_t>(n), ' ');
  const std::string_view middle(words.data() + count / 2 * n, static_cast<std::size_t>(n));
  const std::string_view last(words.data() + (count - 1) * n, static_cast<std::size_t>(n));
  const int positions[] = {0, n / 2, n - 1};
  if (kind >= 1 && kind <= 3) {
    for (int k = 0; k < kind; ++k) {
      mask[positions[k]] = middle[positions[k]];
    }
  } else if (kind == 4) {
    mask[0] = 'Q';
    mask[n - 1] = 'Q';
  } else if (kind == 5) {
    mask[0] = last[0];
    mask[n / 2] = last[n / 2];
  } else if (kind >= 6) {
    for (int k = 1; k <= kind - 5; ++k) {
      mask[positions[k]] = middle[positions[k]];
    }
  }
  return mask;
}

const char* const KindNames[] = {"all_blank",      "one_letter",     "two_letters",
                                 "three_letters",  "hasmatch_fails", "hasmatch_finds",
                                 "inner_letter",   "inner_two_letters"};
constexpr int KindCount = 8;

bool IsHasMatch(int kind) { return kind == 4 || kind == 5; }

// Every word compared at the fixed positions only (found once, before the
// loop), bytes already in memory, the ordinal of each fit kept as a collect
// keeps it; stops at the first fit for has-match.
int Scan(const std::string& words, int n, const std::string& mask, bool stopAtFirst, std::vector<int>& fits) {
  int positions[MaxWordLength];
  int fixed = 0;
  for (int j = 0; j < n; ++j) {
    if (mask[j] != ' ') {
      positions[fixed++] = j;
    }
  }
  fits.clear();
  int ordinal = 0;
  for (std::size_t at = 0; at + n <= words.size(); at += n) {
    ++ordinal;
    bool fit = true;
    for (int k = 0; k < fixed && fit; ++k) {
      fit = mask[positions[k]] == words[at + positions[k]];
    }
    if (fit) {
      fits.push_back(ordinal);
      if (stopAtFirst) {
        break;
      }
    }
  }
  return static_cast<int>(fits.size());
}

void PlainScan(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int kind = static_cast<int>(state.range(1));
  const std::string& words = WordsInMemory(n, LevelOf(state));
  const std::string mask = MaskOf(n, kind, LevelOf(state));
  std::vector<int> fits;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Scan(words, n, mask, IsHasMatch(kind), fits));
  }
  state.SetLabel(KindNames[kind]);
}

void Lookup(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int kind = static_cast<int>(state.range(1));
  const std::string mask = MaskOf(n, kind, LevelOf(state));
  Program& program = Vocabulary(LevelOf(state));
  VocabBlock warm(program, n);  // the first use reads the block; measured apart
  for (auto _ : state) {
    if (IsHasMatch(kind)) {
      benchmark::DoNotOptimize(MaskHasMatch(program, mask));
    } else {
      CollectCandidates(program, mask);
      benchmark::DoNotOptimize(program.CandidateList.data());
    }
  }
  state.SetLabel(KindNames[kind]);
}

void Search(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int kind = static_cast<int>(state.range(1));
  const std::string mask = MaskOf(n, kind, LevelOf(state));
  const Program& program = Vocabulary(LevelOf(state));
  for (auto _ : state) {
    benchmark::DoNotOptimize(SearchVocabulary(program, n, mask, nullptr).Count());
  }
  state.SetLabel(KindNames[kind]);
}

// First use of a length: reading its block from the file into memory.
void FirstRead(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const Program& program = Vocabulary();
  for (auto _ : state) {
    const VocabStore store(program.VocabFile, program.VocabStart, program.VocabCount, program.VocabTierEnds);
    benchmark::DoNotOptimize(store.Get(n).count);
  }
}

// The alternative: for each position and letter a bitset of the words
// having that letter there; a lookup ANDs the bitsets of the fixed letters.
struct BitsetIndex {
  int n = 0;
  std::size_t wordsOf64 = 0;
  std::vector<std::uint64_t> bits;  // [position][letter][wordsOf64]
  const std::uint64_t* Row(int position, char letter) const {
    return bits.data() + (static_cast<std::size_t>(position) * 26 + (letter - 'A')) * wordsOf64;
  }
};

const BitsetIndex& IndexOf(int n, VocabLevel level) {
  static std::map<std::pair<int, VocabLevel>, BitsetIndex> indexes;
  BitsetIndex& index = indexes[{n, level}];
  if (index.n == 0) {
    const std::string& words = WordsInMemory(n, level);
    const std::size_t count = words.size() / n;
    index.n = n;
    index.wordsOf64 = (count + 63) / 64;
    index.bits.assign(static_cast<std::size_t>(n) * 26 * index.wordsOf64, 0);
    for (std::size_t i = 0; i < count; ++i) {
      for (int j = 0; j < n; ++j) {
        const std::size_t row =
            (static_cast<std::size_t>(j) * 26 + (words[i * n + j] - 'A')) * index.wordsOf64;
        index.bits[row + i / 64] |= std::uint64_t{1} << (i % 64);
      }
    }
  }
  return index;
}

void Bitset(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int kind = static_cast<int>(state.range(1));
  const VocabLevel level = LevelOf(state);
  const BitsetIndex& index = IndexOf(n, level);
  const std::size_t count = WordsInMemory(n, level).size() / n;
  const std::string mask = MaskOf(n, kind, level);
  std::vector<const std::uint64_t*> rows;
  for (int j = 0; j < n; ++j) {
    if (mask[j] != ' ') {
      rows.push_back(index.Row(j, mask[j]));
    }
  }
  std::vector<int> found;
  for (auto _ : state) {
    found.clear();
    for (std::size_t w = 0; w < index.wordsOf64; ++w) {
      std::uint64_t word = ~std::uint64_t{0};
      for (const std::uint64_t* row : rows) {
        word &= row[w];
      }
      if (rows.empty() && w + 1 == index.wordsOf64 && count % 64 != 0) {
        word &= (std::uint64_t{1} << (count % 64)) - 1;
      }
      for (; word != 0; word &= word - 1) {
        found.push_back(static_cast<int>(w * 64 + std::countr_zero(word)));
      }
      if (IsHasMatch(kind) && !found.empty()) {
        break;
      }
    }
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["index_MB"] = static_cast<double>(index.bits.size() * 8) / 1e6;
  state.SetLabel(KindNames[kind]);
}

void Cases(benchmark::internal::Benchmark* b) {
  for (VocabLevel level : {VocabLevel::Extended, VocabLevel::Complete}) {
    for (int n : {5, 9, 13}) {
      for (int kind = 0; kind < KindCount; ++kind) {
        b->Args({n, kind, static_cast<int>(level)});
      }
    }
  }
}

}  // namespace

BENCHMARK(PlainScan)->Apply(Cases)->Unit(benchmark::kMicrosecond);
BENCHMARK(Lookup)->Apply(Cases)->Unit(benchmark::kMicrosecond);
BENCHMARK(Search)->Apply(Cases)->Unit(benchmark::kMicrosecond);
BENCHMARK(Bitset)->Apply(Cases)->Unit(benchmark::kMicrosecond);
BENCHMARK(FirstRead)->Arg(5)->Arg(9)->Arg(13)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

// Lookups on the generated vocabulary, length 13 (the largest block), beside
// a plain scan of the same bytes already in memory: the practical limit.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <string_view>

#include "model/vocabulary.h"

namespace {

using namespace crossword;

class NullPort : public MessagePort {
 public:
  MessageAnswer Show(const MessageBox& box) override {
    std::fprintf(stderr, "%s\n", box.text.c_str());
    return MessageAnswer::Ok;
  }
  std::optional<std::string> Input(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  [[noreturn]] void EndProgram() override { std::exit(1); }
};

constexpr int Length = 13;
// Masks of 13 positions: every position free, one fixed letter, no word at all.
const std::string AllBlank(Length, ' ');
const std::string OneLetter = "      A      ";
const std::string NoMatch = "QZQZQZQZQZQZQ";

Program& Vocabulary() {
  static NullPort port;
  static Program program{ProgramKind::Editor, port};
  static bool loaded = false;
  if (!loaded) {
    program.VocabFile = GENERATED_VOCABULARY;
    LoadVocabIndex(program);
    loaded = true;
  }
  return program;
}

const std::string& BlockInMemory() {
  static const std::string block = [] {
    const Program& program = Vocabulary();
    std::ifstream in(program.VocabFile, std::ios::binary);
    in.seekg(program.VocabStart[Length] - 1);
    std::string bytes(static_cast<std::size_t>(program.VocabCount[Length]) * Length, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
  }();
  return block;
}

void CollectAllBlank(benchmark::State& state) {
  Program& program = Vocabulary();
  for (auto _ : state) {
    CollectCandidates(program, AllBlank);
    benchmark::DoNotOptimize(program.CandidateList.data());
  }
  state.counters["words"] = program.VocabCount[Length];
  state.counters["found"] = program.CandidateCount();
}

void CollectOneLetter(benchmark::State& state) {
  Program& program = Vocabulary();
  for (auto _ : state) {
    CollectCandidates(program, OneLetter);
    benchmark::DoNotOptimize(program.CandidateList.data());
  }
  state.counters["found"] = program.CandidateCount();
}

void MaskHasMatchFullScan(benchmark::State& state) {
  const Program& program = Vocabulary();
  for (auto _ : state) {
    benchmark::DoNotOptimize(MaskHasMatch(program, NoMatch));
  }
}

void SearchOneLetter(benchmark::State& state) {
  const Program& program = Vocabulary();
  std::size_t found = 0;
  for (auto _ : state) {
    found = static_cast<std::size_t>(SearchVocabulary(program, Length, OneLetter, nullptr).Count());
    benchmark::DoNotOptimize(found);
  }
  state.counters["found"] = static_cast<double>(found);
}

// Every word compared with every mask position, bytes already in memory.
void InMemoryScan(benchmark::State& state, const std::string& mask) {
  const std::string& block = BlockInMemory();
  for (auto _ : state) {
    int found = 0;
    for (std::size_t at = 0; at + Length <= block.size(); at += Length) {
      bool fits = true;
      for (int j = 0; j < Length; ++j) {
        fits &= mask[j] == ' ' || mask[j] == block[at + j];
      }
      found += fits;
    }
    benchmark::DoNotOptimize(found);
  }
}

}  // namespace

BENCHMARK(CollectAllBlank)->Unit(benchmark::kMillisecond);
BENCHMARK(CollectOneLetter)->Unit(benchmark::kMillisecond);
BENCHMARK(MaskHasMatchFullScan)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchOneLetter)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(InMemoryScan, all_blank, AllBlank)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(InMemoryScan, one_letter, OneLetter)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(InMemoryScan, no_match, NoMatch)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

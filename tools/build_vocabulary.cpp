// build_vocabulary OUTPUT INPUT...: writes LESSICO.DAT from UTF-8 word lists,
// one word per line; an INPUT of "-" is standard input.

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "model/vocabulary_writer.h"
#include "tools/chunked_line_reader.h"
#include "tools/vocabulary_collector.h"

namespace {

using crossword::VocabularyWords;

constexpr std::string_view Title =
    "LESSICO.DAT - vocabolario italiano per Quadrivo e Dipanero, parole da 3 a 15 lettere\r\n";
constexpr std::string_view LineEnd = "\r\n";

std::string Today() {
  const std::chrono::year_month_day day{
      std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()),
                static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
  return text;
}

// The readers show the first 200 bytes as text: keep them printable ASCII and
// let the line end survive the cut.
std::string Description(char** inputs, int count) {
  std::string sources = "Fonti:";
  for (int i = 0; i < count; ++i) {
    sources += i == 0 ? " " : ", ";
    sources += std::strcmp(inputs[i], "-") == 0 ? "stdin" : inputs[i];
  }
  for (char& ch : sources) {
    if (ch < ' ' || ch > '~') {
      ch = '?';
    }
  }
  const std::string date = "; creato il " + Today();
  const std::size_t room = crossword::VocabDescriptionBytes - Title.size() - date.size() - LineEnd.size();
  if (sources.size() > room) {
    sources.resize(room - 3);
    sources += "...";
  }
  return std::string(Title) + sources + date + std::string(LineEnd);
}

bool Collect(const char* name, crossword::VocabularyCollector& collector) {
  const bool isStdin = std::strcmp(name, "-") == 0;
  std::FILE* in = isStdin ? stdin : std::fopen(name, "rb");
  if (in == nullptr) {
    std::fprintf(stderr, "build_vocabulary: cannot read %s: %s\n", name, std::strerror(errno));
    return false;
  }
  crossword::ChunkedLineReader reader(in);
  for (std::string_view line; reader.Next(line);) {
    collector.Add(line);
  }
  const int error = errno;
  if (!isStdin) {
    std::fclose(in);
  }
  if (reader.Failed()) {
    std::fprintf(stderr, "build_vocabulary: cannot read %s: %s\n", isStdin ? "stdin" : name,
                 std::strerror(error));
    return false;
  }
  return true;
}

void PrintCounts(const VocabularyWords& words) {
  std::size_t total = 0;
  for (int n = crossword::MinWordLength; n <= crossword::MaxWordLength; ++n) {
    std::printf("%2d letters: %9zu\n", n, words[n].size());
    total += words[n].size();
  }
  std::printf("total:      %9zu\n", total);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: build_vocabulary OUTPUT INPUT...  (an INPUT of - is standard input)\n");
    return 2;
  }
  crossword::VocabularyCollector collector;
  for (int i = 2; i < argc; ++i) {
    if (!Collect(argv[i], collector)) {
      return 1;
    }
  }
  const VocabularyWords words = collector.Take();
  if (!crossword::WriteVocabulary(argv[1], Description(argv + 2, argc - 2), words)) {
    std::fprintf(stderr, "build_vocabulary: cannot write %s\n", argv[1]);
    return 1;
  }
  PrintCounts(words);
  return 0;
}

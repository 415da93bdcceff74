// build_vocabulary OUTPUT [--KIND] INPUT...: writes LESSICO.DAT and its tier
// and score side files from UTF-8 sources. A --KIND option names the kind of every INPUT
// after it (see Kinds below); INPUTs before any option are plain lists of
// other words. An INPUT of "-" is standard input.

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <fstream>
#include <iterator>

#include "model/files/atomic_file.h"
#include "model/files/templates.h"
#include "model/vocabulary/vocabulary_tiers.h"
#include "model/vocabulary/vocabulary_writer.h"
#include "model/vocabulary/word_scores.h"
#include "tools/chunked_line_reader.h"
#include "tools/reading_list.h"
#include "tools/source_readers.h"
#include "tools/vocabulary_collector.h"

namespace {

using crossword::Fact;
using crossword::TieredVocabulary;
using crossword::VocabularyCollector;

// Chooses how Collect reads an input. Lines are streamed, Models and Reading have functions of
// their own, and the rest are loaded whole and handed to a parser. A new value needs a branch in
// Collect and a row in Kinds.
enum class Format {
  Lines,
  Thesaurus,
  JsonArray,
  RankedArray,
  EncyclopediaArray,
  JsonInflections,
  JsonVerbs,
  PlaceNames,
  Headwords,
  Models,
  Reading
};

// One row of the option table. The option text is also printed with %s through data(), so it must
// stay a string literal, which ends in a null character.
struct Kind {
  std::string_view option;
  Fact fact;  // for the formats that do not tell each word's own
  Format format;
};

// The lists of our own (tools/lists) are plain lines, one fact each.
constexpr Kind Kinds[] = {
    {"--dictionary", Fact::Dictionary, Format::Lines},
    {"--expansion", Fact::Expansion, Format::Lines},
    {"--headwords", Fact::Headword, Format::Headwords},
    {"--thesaurus", Fact::Thesaurus, Format::Thesaurus},
    {"--frequent", Fact::Frequent, Format::RankedArray},
    {"--encyclopedia", Fact::Other, Format::EncyclopediaArray},
    {"--first-names", Fact::FirstName, Format::JsonArray},
    {"--nouns", Fact::NounOrAdjective, Format::JsonInflections},
    {"--adjectives", Fact::NounOrAdjective, Format::JsonInflections},
    {"--verbs", Fact::PlainVerbForm, Format::JsonVerbs},
    {"--places", Fact::Municipality, Format::PlaceNames},
    {"--countries", Fact::Country, Format::Lines},
    {"--world-capitals", Fact::WorldCapital, Format::Lines},
    {"--famous", Fact::FamousPerson, Format::Lines},
    {"--famous-places", Fact::FamousPlace, Format::Lines},
    {"--sigle", Fact::Sigla, Format::Lines},
    {"--phrases", Fact::Phrase, Format::Lines},
    {"--poetic", Fact::PoeticInfinitive, Format::Lines},
    {"--models", Fact::ModelWord, Format::Models},
    {"--reading", Fact::Other, Format::Reading},
};
// In force until the first option appears. Its empty option text keeps it out of the table that
// options are looked up in.
constexpr Kind PlainList{"", Fact::Other, Format::Lines};

constexpr std::string_view Title =
    "LESSICO.DAT - vocabolario italiano per Quadrivo e Dipanero, parole da 3 a 15 lettere\r\n";
constexpr std::string_view LineEnd = "\r\n";

// The date is in UTC, as system_clock counts it, so near midnight it can differ from the local
// day. The text takes ten characters for a four-digit year.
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
    // Only the file name is kept, so the directories of the build machine do not end up in the
    // output.
    sources +=
        std::strcmp(inputs[i], "-") == 0 ? "stdin" : std::filesystem::path(inputs[i]).filename().string();
  }
  for (char& ch : sources) {
    if (ch < ' ' || ch > '~') {
      ch = '?';
    }
  }
  const std::string date = "; creato il " + Today();
  // Only the list of sources may shrink; title, date and line end are always whole. With 200
  // bytes, 86 go to the title, 22 to the date and 2 to the line end, leaving 90: a longer list is
  // cut to 87 and gets "...". The subtraction is unsigned, so a longer title must still leave at
  // least 3 bytes.
  const std::size_t room = crossword::VocabDescriptionBytes - Title.size() - date.size() - LineEnd.size();
  if (sources.size() > room) {
    sources.resize(room - 3);
    sources += "...";
  }
  return std::string(Title) + sources + date + std::string(LineEnd);
}

// Reads in binary mode, so line ends reach the parsers unchanged. An empty file counts as read; if
// the file cannot be opened, text is left as it was.
bool ReadWhole(const char* name, std::string& text) {
  std::ifstream in(name, std::ios::binary);
  if (!in) {
    return false;
  }
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// Adds the words placed in each model of a template file. Any status but Ok is refused before the
// first Add, and the caller prints the message.
bool CollectModels(const char* name, VocabularyCollector& collector) {
  const crossword::TemplateFile file = crossword::ReadTemplateModels(name);
  if (file.status != crossword::TemplateStatus::Ok) {
    return false;
  }
  for (const crossword::TemplateModel& model : file.models) {
    for (const std::string& word : crossword::PlacedWords(model)) {
      collector.Add(word, Fact::ModelWord);
    }
  }
  return true;
}

// Every line must be a reading: a mistyped code would silently leave a word
// unread.
bool CollectReadings(const char* name, VocabularyCollector& collector) {
  std::string text;
  if (!ReadWhole(name, text)) {
    std::fprintf(stderr, "build_vocabulary: cannot read %s\n", name);
    return false;
  }
  std::string_view rest = text;
  for (int number = 1; !rest.empty(); ++number) {
    // Without a newline find returns npos, so the minimum makes the last line end at the end of
    // the text. For "ab\ncd" the first pass takes "ab" and drops three bytes; the second takes
    // "cd", and the clamp below keeps remove_prefix within the two bytes left.
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    crossword::ReadWord entry;
    const crossword::ReadLineKind kind = crossword::ParseReadingLine(rest.substr(0, end), entry);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    if (kind == crossword::ReadLineKind::Malformed) {
      std::fprintf(stderr, "build_vocabulary: %s line %d: not a word and one of G A O N V\n", name, number);
      return false;
    }
    // AddReading runs only for entries; lines that are neither entries nor malformed are skipped
    // but still counted, so the number in a message matches the file. A word may recur, but not
    // with a different code.
    if (kind == crossword::ReadLineKind::Entry && !collector.AddReading(entry.word, entry.reading)) {
      std::fprintf(stderr, "build_vocabulary: %s line %d: %s was read before with another code\n", name, number,
                   entry.word.c_str());
      return false;
    }
  }
  return true;
}

// Reads one input into the collector and returns false after printing why it failed. Words added
// before a failure stay in the collector, which does no harm because main then stops without
// writing.
bool Collect(const char* name, const Kind& kind, VocabularyCollector& collector) {
  // Returns at once because CollectReadings prints its own messages, with line numbers; the
  // general one below would only repeat the failure.
  if (kind.format == Format::Reading) {
    return CollectReadings(name, collector);
  }
  if (kind.format == Format::Models) {
    const bool readable = CollectModels(name, collector);
    if (!readable) {
      std::fprintf(stderr, "build_vocabulary: cannot read %s as %s\n", name, kind.option.data());
    }
    return readable;
  }
  if (kind.format != Format::Lines) {
    std::string text;
    bool readable = ReadWhole(name, text);
    // Two callbacks for two sorts of parser: take gives every word the fact of the option,
    // takeFact lets the parser name the fact for each word.
    const auto take = [&](std::string_view word) { collector.Add(word, kind.fact); };
    const auto takeFact = [&](std::string_view word, Fact fact) { collector.Add(word, fact); };
    // Raised before use, so the first word has rank 1. It is local to the call, so each ranked
    // input starts counting afresh.
    int rank = 0;
    switch (kind.format) {
      case Format::Thesaurus:
        readable = readable && crossword::ReadThesaurusHeadwords(text, take);
        break;
      case Format::JsonArray:
        readable = readable && crossword::ReadJsonWordArray(text, take);
        break;
      case Format::RankedArray:
        readable = readable && crossword::ReadJsonWordArray(
                                   text, [&](std::string_view word) { collector.AddRanked(word, ++rank); });
        break;
      case Format::EncyclopediaArray:
        readable = readable && crossword::ReadJsonWordArray(text, [&](std::string_view word) {
                     collector.AddEncyclopediaRank(word, ++rank);
                   });
        break;
      case Format::JsonInflections:
        readable = readable && crossword::ReadJsonInflections(text, takeFact);
        break;
      case Format::JsonVerbs:
        // The verb parser also fills the collector's verb lexicon, besides adding the forms as
        // words.
        readable = readable && crossword::ReadJsonVerbs(text, takeFact, collector.Verbs());
        break;
      // For this format and for Headwords only ReadWhole decides success. If it fails to open the
      // file, the parser runs on an empty text and the error is still reported below.
      case Format::PlaceNames:
        crossword::ReadPlaceNames(text, takeFact);
        break;
      case Format::Headwords:
        crossword::ReadHeadwords(text, takeFact);
        break;
      // These formats were dealt with elsewhere and never get here. Naming them instead of writing
      // a default lets the compiler warn when a new Format is left out of the switch.
      case Format::Lines:
      case Format::Models:
      case Format::Reading:
        break;
    }
    if (!readable) {
      std::fprintf(stderr, "build_vocabulary: cannot read %s as %s\n", name, kind.option.data());
    }
    return readable;
  }
  const bool isStdin = std::strcmp(name, "-") == 0;
  std::FILE* in = isStdin ? stdin : std::fopen(name, "rb");
  if (in == nullptr) {
    std::fprintf(stderr, "build_vocabulary: cannot read %s: %s\n", name, std::strerror(errno));
    return false;
  }
  crossword::ChunkedLineReader reader(in);
  for (std::string_view line; reader.Next(line);) {
    collector.Add(line, kind.fact);
  }
  // Saved before fclose, which may change errno, so that the message below gives the reason the
  // read failed.
  const int error = errno;
  if (!isStdin) {
    std::fclose(in);
  }
  // Next returns false both at the end of the input and on an error; only Failed tells them apart.
  if (reader.Failed()) {
    std::fprintf(stderr, "build_vocabulary: cannot read %s: %s\n", isStdin ? "stdin" : name,
                 std::strerror(error));
    return false;
  }
  return true;
}

// Words per length and tier.
void PrintCounts(const TieredVocabulary& vocabulary) {
  std::printf("letters");
  for (const crossword::VocabTierName& tier : crossword::VocabTierNames) {
    std::printf(" %10s", tier.label.data());
  }
  std::printf("     total\n");
  // One slot for each tier and a last one for the grand total.
  std::array<long long, crossword::VocabTierCount + 1> sums{};
  for (int n = crossword::MinWordLength; n <= crossword::MaxWordLength; ++n) {
    const auto& ends = vocabulary.ends[n];
    std::printf("%7d", n);
    int from = 0;
    for (int t = 0; t < crossword::VocabTierCount; ++t) {
      // The ends are cumulative, so each count is the difference from the previous end: 2, 3, 4, 6
      // prints as 2, 1, 1, 2. After the loop, from holds the last end, which is the total for that
      // length.
      std::printf(" %10d", ends[t] - from);
      sums[t] += ends[t] - from;
      from = ends[t];
    }
    std::printf(" %9d\n", from);
    sums.back() += from;
  }
  std::printf("  total");
  for (long long sum : sums) {
    std::printf(" %10lld", sum);
  }
  std::printf("\n");
}

}  // namespace

// Arguments are handled from left to right and each input is read as soon as it is met, so an
// option affects only the inputs after it. Returns 2 for wrong usage, 1 when reading or writing
// fails and 0 on success.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: build_vocabulary OUTPUT [--KIND] INPUT...  (an INPUT of - is standard input)\n"
                 "kinds:");
    for (const Kind& kind : Kinds) {
      std::fprintf(stderr, " %s", kind.option.data());
    }
    std::fprintf(stderr, "\n");
    return 2;
  }
  VocabularyCollector collector;
  std::vector<char*> inputs;
  const Kind* kind = &PlainList;
  for (int i = 2; i < argc; ++i) {
    // Two characters are compared, so a lone "-" is not taken for an option and goes on as an
    // input.
    if (std::strncmp(argv[i], "--", 2) == 0) {
      kind = nullptr;
      for (const Kind& known : Kinds) {
        if (known.option == argv[i]) {
          kind = &known;
        }
      }
      if (kind == nullptr) {
        std::fprintf(stderr, "build_vocabulary: unknown option %s\n", argv[i]);
        return 2;
      }
      continue;
    }
    inputs.push_back(argv[i]);
    // The first failing input ends the run before any output is written, so a vocabulary from an
    // earlier run stays as it was.
    if (!Collect(argv[i], *kind, collector)) {
      return 1;
    }
  }
  const TieredVocabulary vocabulary = collector.Take();
  const std::filesystem::path output = argv[1];
  const auto bytes = crossword::VocabularyBytes(Description(inputs.data(), static_cast<int>(inputs.size())),
                                                vocabulary.words);
  // Both side files receive the size in bytes of the vocabulary, so the bytes must be built first.
  // The vocabulary itself is written last, and the chain stops at the first failure, so it is
  // replaced only after both side files were written.
  if (!bytes ||
      !crossword::WriteTierFile(crossword::TierFilePath(output), vocabulary.ends,
                                static_cast<long long>(bytes->size())) ||
      !crossword::WriteScoreFile(crossword::ScoreFilePath(output), vocabulary.scores,
                                 static_cast<long long>(bytes->size())) ||
      !crossword::WriteFileAtomically(output, *bytes)) {
    std::fprintf(stderr, "build_vocabulary: cannot write %s\n", argv[1]);
    // After a failure both side files are removed, since they may describe a vocabulary that was
    // never written. The error_code overloads keep remove from throwing, and a file that does not
    // exist is no problem.
    std::error_code ignored;
    std::filesystem::remove(crossword::TierFilePath(output), ignored);
    std::filesystem::remove(crossword::ScoreFilePath(output), ignored);
    return 1;
  }
  PrintCounts(vocabulary);
  return 0;
}

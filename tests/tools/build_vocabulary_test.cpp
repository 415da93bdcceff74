/*
 * Runs the vocabulary builder as a separate process through the shell, so that arguments,
 * redirected input, exit codes and written files are tested together. Each test writes small word
 * sources into a temporary folder and passes their quoted paths to RunBuilder. Successful builds
 * are judged by the exact bytes of the output or by loading it with LoadVocabIndex and asking
 * where words landed. Failed builds are judged by exit code, message and the absence of output.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "fake_message_port.h"
#include "model/vocabulary/vocabulary.h"
#include "temp_dir.h"

namespace crossword {
namespace {

using testing::FakeMessagePort;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

struct BuilderRun {
  // -1 stands for a pipe that did not open or a shell that did not exit normally, so a plain check
  // for non-zero passes on it too.
  int exitCode;
  std::string output;  // stdout and stderr together
};

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// `arguments` reaches the shell as it is, which lets callers write redirections such as `- <
// file`; paths in it must go through Quoted first. The pipe is checked with EXPECT and a return
// because gtest's ASSERT macros need a function returning void.
BuilderRun RunBuilder(const std::string& arguments) {
  const std::string command = Quoted(BUILD_VOCABULARY_PATH) + " " + arguments + " 2>&1";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  EXPECT_NE(pipe, nullptr) << command;
  if (pipe == nullptr) {
    return {-1, ""};
  }
  std::string output;
  char chunk[4096];
  // Reads to the end of the stream before pclose, so the builder can finish writing and its whole
  // output is kept.
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) {
    output.append(chunk, n);
  }
  const int status = ::pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// The ten input lines leave five words: perché and perche fold into PERCHE, casa comes twice, and
// re, l'uomo and 3d are dropped. The second file, with CRLF line ends, comes through standard
// input.
TEST(BuildVocabularyTest, FilesAndStandardInputMergeIntoOneSortedVocabulary) {
  TempDir dir;
  WriteBytes(dir / "first.txt", "zio\ncasa\nperché\nl'uomo\nre\n");
  WriteBytes(dir / "second.txt", "perche\r\nAPE\r\nparticolarmente\r\n3d\r\ncasa\r\n");

  const BuilderRun run = RunBuilder(Quoted(dir / "LESSICO.DAT") + " " + Quoted(dir / "first.txt") + " - < " +
                                    Quoted(dir / "second.txt"));

  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Plain lists carry no tier: every word is rare.
  EXPECT_NE(run.output.find("      3          0          0          0          2         2\n"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("  total          0          0          0          5          5\n"),
            std::string::npos)
      << run.output;
  // The side file repeats the size of LESSICO.DAT, 439 bytes. The 34 bytes compared are 13 + 2 for
  // the first line, 14 + 2 for the second and 3 for the start of the next.
  EXPECT_EQ(ReadBytes(dir / "LESSICO.LIV").substr(0, 34), "LESSICO.LIV 1\r\ndimensione 439\r\n 3 ");
  // One score per word, in block order; words only plain lists know score low.
  const std::string scores = ReadBytes(dir / "LESSICO.PUN");
  const std::string header = "LESSICO.PUN 1\r\ndimensione 439\r\n";
  ASSERT_EQ(scores.size(), header.size() + 5) << scores;
  EXPECT_EQ(scores.substr(0, header.size()), header);
  for (std::size_t k = header.size(); k < scores.size(); ++k) {
    EXPECT_GE(scores[k], 1);
    EXPECT_LE(scores[k], 20);
  }
  const std::string bytes = ReadBytes(dir / "LESSICO.DAT");
  ASSERT_EQ(bytes.size(), 439u);
  const std::string description = bytes.substr(0, 200);
  EXPECT_TRUE(description.starts_with("LESSICO.DAT - ")) << description;
  EXPECT_TRUE(std::all_of(description.begin(), description.end(), [](char ch) {
    return (ch >= ' ' && ch <= '~') || ch == '\r' || ch == '\n';
  })) << description;
  // Thirteen rows of 16 characters, for lengths 3 to 15, follow the 200-byte description, so the
  // words begin at byte 409, counted from 1. A row holds a start and the position just past the
  // end: 409 to 415 is two words of 3 letters, and an empty length repeats one number. The last
  // end, 440, is one past the file's 439 bytes.
  EXPECT_EQ(bytes.substr(200),
            "     409     415"  // 3: APE ZIO
            "     415     419"  // 4: CASA
            "     419     419"
            "     419     425"  // 6: PERCHE
            "     425     425"
            "     425     425"
            "     425     425"
            "     425     425"
            "     425     425"
            "     425     425"
            "     425     425"
            "     425     425"
            "     425     440"  // 15: PARTICOLARMENTE
            "APEZIOCASAPERCHEPARTICOLARMENTE");
}

// A builder that did not start would give a non-zero code as well, hence the check for a message
// with the failing path. A folder is a case of its own because opening one may succeed and only
// the reading fail.
TEST(BuildVocabularyTest, AnUnreadableInputOrUnwritableOutputFailsWithoutAFile) {
  TempDir dir;
  WriteBytes(dir / "words.txt", "casa\n");
  std::filesystem::create_directory(dir / "folder");
  struct Case {
    const char* name;
    std::filesystem::path output;
    std::filesystem::path input;
    std::string message;
  } cases[] = {
      {"missing input", dir / "out.dat", dir / "missing.txt",
       "cannot read " + (dir / "missing.txt").string()},
      {"input is a folder", dir / "out.dat", dir / "folder", "cannot read " + (dir / "folder").string()},
      {"output folder missing", dir / "no" / "out.dat", dir / "words.txt",
       "cannot write " + (dir / "no" / "out.dat").string()},
  };
  for (const auto& c : cases) {
    const BuilderRun run = RunBuilder(Quoted(c.output) + " " + Quoted(c.input));
    EXPECT_NE(run.exitCode, 0) << c.name;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.name << ": " << run.output;
    EXPECT_FALSE(std::filesystem::exists(c.output)) << c.name;
  }
}

}  // namespace
}  // namespace crossword

namespace crossword {
namespace {

TEST(BuildVocabularyTest, EachKindOfSourceLiftsItsWordsToTheirTier) {
  TempDir dir;
  WriteBytes(dir / "dictionary.txt", "casa\nbuttarglielo\nmmm\n");
  WriteBytes(dir / "expansion.txt", "casa\nmele\npilotarono\npilotargli\nRoma\nkmq\nDVD\nmcmxc\n");
  WriteBytes(dir / "thesaurus.dat",
             "UTF-8\nabate|1\n(s.m.)|priore|superiore\nbarca|2\n(s.f.)|nave\n(s.f.)|a b\n");
  WriteBytes(dir / "frequent.json", R"(["cosa","mele","non"])");
  WriteBytes(dir / "names.json", R"(["agostina","aamedeo"])");
  WriteBytes(dir / "encyclopedia.json", R"(["roma","wikipedia"])");
  WriteBytes(dir / "nouns.json", R"({"mela":{"G":"F","P":"mele"}})");
  WriteBytes(dir / "verbs.json", R"({"pilotare":{"inf":{"pres":"pilotare"},"ger":{"pres":"pilotando"}}})");
  WriteBytes(dir / "places.js", "x: { name: \"Vottignasco\", y: 1 }, { name: 'Ala di Stura' }, return 'La Spezia';");

  const BuilderRun run =
      RunBuilder(Quoted(dir / "LESSICO.DAT") + " --dictionary " + Quoted(dir / "dictionary.txt") +
                 " --expansion - < " + Quoted(dir / "expansion.txt") + " --thesaurus " +
                 Quoted(dir / "thesaurus.dat") + " --frequent " + Quoted(dir / "frequent.json") +
                 " --first-names " + Quoted(dir / "names.json") + " --nouns " + Quoted(dir / "nouns.json") +
                 " --verbs " + Quoted(dir / "verbs.json") + " --places " + Quoted(dir / "places.js") +
                 " --encyclopedia " + Quoted(dir / "encyclopedia.json"));
  ASSERT_EQ(run.exitCode, 0) << run.output;

  FakeMessagePort port;
  Program program{ProgramKind::Editor, port};
  program.VocabFile = dir / "LESSICO.DAT";
  LoadVocabIndex(program);
  // Words count from 1 within a length, and VocabTierEnds holds the last index of each tier. With
  // ends 2, 2, 3, 5, word 3 passes two ends and gets tier 2. The walk relies on the last end
  // reaching the word count.
  const auto tierOf = [&](const std::string& word) {
    const int n = static_cast<int>(word.size());
    for (int i = 1; i <= program.VocabCount[n]; ++i) {
      if (ReadVocabWord(program, i, n) == word) {
        int tier = 0;
        while (i > program.VocabTierEnds[n][tier]) {
          ++tier;
        }
        return tier;
      }
    }
    return -1;
  };
  // -1 means absent: PRIORE is only a synonym in the thesaurus, and WIKIPEDIA is only in the
  // encyclopedia list, which adds no word by itself. BUTTARGLIELO is in the dictionary, yet its
  // two pronouns put it in the last tier.
  const struct {
    const char* word;
    int tier;
  } expected[] = {{"CASA", 0},       {"ABATE", 0},        {"BARCA", 0},      {"NON", 3},
                  {"COSA", 3},       {"MELE", 0},         {"MELA", 0},       {"PILOTARONO", 1},
                  {"PILOTARGLI", 3}, {"ROMA", 2},         {"KMQ", 3},        {"DVD", 1},        {"MCMXC", 3},
                  {"MMM", 3},        {"BUTTARGLIELO", 3}, {"AGOSTINA", 3},   {"VOTTIGNASCO", 3},
                  {"PILOTANDO", 3},  {"PRIORE", -1},      {"ALADISTURA", -1},  {"LASPEZIA", 2},    {"WIKIPEDIA", -1}};
  for (const auto& e : expected) {
    EXPECT_EQ(tierOf(e.word), e.tier) << e.word;
  }
}

TEST(BuildVocabularyTest, OurReadingDecidesATierAndAMistypedOneFailsTheBuild) {
  TempDir dir;
  WriteBytes(dir / "dictionary.txt", "casa\ncasso\nideo\nabside\n");
  WriteBytes(dir / "reading.txt", "# a comment\nCASSO\tV\nABSIDE A  # a church's apse\nNESSUNA G\n\n");
  const BuilderRun run = RunBuilder(Quoted(dir / "LESSICO.DAT") + " --dictionary " + Quoted(dir / "dictionary.txt") +
                                    " --reading " + Quoted(dir / "reading.txt"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  FakeMessagePort port;
  Program program{ProgramKind::Editor, port};
  program.VocabFile = dir / "LESSICO.DAT";
  LoadVocabIndex(program);
  EXPECT_EQ(program.VocabCount[4], 2);  // CASA, IDEO: a reading adds no word
  // CASSO, a dictionary word, is for "Completo" only; ABSIDE, read A, stays
  // in "Comune".
  ASSERT_EQ(program.VocabCount[5], 1);
  // The first three tiers hold no word of 5 letters, so the single one must be in the last.
  EXPECT_EQ(program.VocabTierEnds[5][2], 0);
  EXPECT_EQ(ReadVocabWord(program, 1, 5), "CASSO");
  EXPECT_EQ(program.VocabTierEnds[6][0], 1);

  // In order: a code that does not exist, a word read twice with different codes, and a word not
  // in capitals.
  for (const char* broken : {"CASA\tX\n", "CASA G\nCASA O\n", "casa G\n"}) {
    WriteBytes(dir / "broken.txt", broken);
    const BuilderRun failed = RunBuilder(Quoted(dir / "out.dat") + " --dictionary " +
                                         Quoted(dir / "dictionary.txt") + " --reading " + Quoted(dir / "broken.txt"));
    EXPECT_EQ(failed.exitCode, 1) << broken;
    EXPECT_NE(failed.output.find("line "), std::string::npos) << failed.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "out.dat")) << broken;
  }
}

TEST(BuildVocabularyTest, ASourceNotInItsFormatFailsWithoutAFile) {
  TempDir dir;
  WriteBytes(dir / "broken.json", "[\"casa\", ");
  for (const char* option : {"--frequent", "--nouns", "--verbs", "--thesaurus"}) {
    const BuilderRun run =
        RunBuilder(Quoted(dir / "out.dat") + " " + option + " " + Quoted(dir / "broken.json"));
    EXPECT_EQ(run.exitCode, 1) << option;
    EXPECT_NE(run.output.find("cannot read"), std::string::npos) << option << ": " << run.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "out.dat")) << option;
    // Side files take the output's name with their own extension, so a build to out.dat would
    // leave out.LIV and out.PUN.
    EXPECT_FALSE(std::filesystem::exists(dir / "out.LIV")) << option;
    EXPECT_FALSE(std::filesystem::exists(dir / "out.PUN")) << option;
  }
  // A wrong option exits with 2, a source that cannot be used with 1.
  EXPECT_EQ(RunBuilder(Quoted(dir / "out.dat") + " --unknown x").exitCode, 2);
}

}  // namespace
}  // namespace crossword

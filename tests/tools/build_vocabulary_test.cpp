#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "temp_dir.h"

namespace crossword {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

struct BuilderRun {
  int exitCode;
  std::string output;  // stdout and stderr together
};

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

BuilderRun RunBuilder(const std::string& arguments) {
  const std::string command = Quoted(BUILD_VOCABULARY_PATH) + " " + arguments + " 2>&1";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  EXPECT_NE(pipe, nullptr) << command;
  if (pipe == nullptr) {
    return {-1, ""};
  }
  std::string output;
  char chunk[4096];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) {
    output.append(chunk, n);
  }
  const int status = ::pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(BuildVocabularyTest, FilesAndStandardInputMergeIntoOneSortedVocabulary) {
  TempDir dir;
  WriteBytes(dir / "first.txt", "zio\ncasa\nperché\nl'uomo\nre\n");
  WriteBytes(dir / "second.txt", "perche\r\nAPE\r\nparticolarmente\r\n3d\r\ncasa\r\n");

  const BuilderRun run = RunBuilder(Quoted(dir / "LESSICO.DAT") + " " + Quoted(dir / "first.txt") + " - < " +
                                    Quoted(dir / "second.txt"));

  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output,
            " 3 letters:         2\n"
            " 4 letters:         1\n"
            " 5 letters:         0\n"
            " 6 letters:         1\n"
            " 7 letters:         0\n"
            " 8 letters:         0\n"
            " 9 letters:         0\n"
            "10 letters:         0\n"
            "11 letters:         0\n"
            "12 letters:         0\n"
            "13 letters:         0\n"
            "14 letters:         0\n"
            "15 letters:         1\n"
            "total:              5\n");
  const std::string bytes = ReadBytes(dir / "LESSICO.DAT");
  ASSERT_EQ(bytes.size(), 439u);
  const std::string description = bytes.substr(0, 200);
  EXPECT_TRUE(description.starts_with("LESSICO.DAT - ")) << description;
  EXPECT_TRUE(std::all_of(description.begin(), description.end(), [](char ch) {
    return (ch >= ' ' && ch <= '~') || ch == '\r' || ch == '\n';
  })) << description;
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

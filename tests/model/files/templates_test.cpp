/*
 * Checks the ways a new crossword starts: from a size, or from a grid model out of a template
 * file. ReadTemplateModels turns the file into a list of models and a status that tells a missing
 * file from an invalid one. NewFromSize and NewFromTemplate fill the Program and write its scratch
 * file, which the tests compare byte for byte or load again.
 */
#include "model/files/templates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_message_port.h"
#include "layout_text.h"
#include "model/files/layout_file.h"
#include "model/grid/new_crossword.h"
#include "temp_dir.h"

namespace crossword {
namespace {

using testing::FakeMessagePort;
using testing::ReadBytes;
using testing::StoredRow;
using testing::TempDir;
using testing::WriteBytes;

std::string Model(const std::vector<std::string>& rows, const char* separator = "-") {
  std::string text;
  for (const auto& row : rows) {
    text += row + "\r\n";
  }
  return text + separator + "\r\n";
}

class TemplatesTest : public ::testing::Test {
 protected:
  TemplatesTest() { program.ScratchFile = dir / "_travo_.tmp"; }
  TempDir dir;
  std::filesystem::path file = dir / "TRAVONEW.DAT";
  FakeMessagePort port;
  Program program{ProgramKind::Editor, port};
};

// The characters '-', 'x' and even '*', which is also a grid character, all end a model when they
// stand alone on a line.
TEST_F(TemplatesTest, ModelsEndAtALineOfOneCharacter) {
  WriteBytes(file, Model({"*A..", "....", "..B*"}) + Model({".....", ".....", "....."}, "x") +
                       Model({"...", "...", "..."}, "*"));
  const TemplateFile read = ReadTemplateModels(file);
  ASSERT_EQ(read.status, TemplateStatus::Ok);
  ASSERT_EQ(read.models.size(), 3u);
  EXPECT_EQ(read.models[0].rows, (std::vector<std::string>{"*A..", "....", "..B*"}));
  EXPECT_EQ(read.models[1].Cols(), 5);
  EXPECT_EQ(read.models[2].Rows(), 3);
}

// The first five models are passed over. Of the 14 usable ones the first 12 are kept, with 3 + i %
// 10 rows each: the first has 3, and the twelfth, i = 11, has 3 + 1 = 4.
TEST_F(TemplatesTest, UnusableModelsArePassedOverAndTwelveAreKept) {
  std::string text = Model({"..", "..", ".."}) +                   // 2 columns
                     Model({"...", "..."}) +                       // 2 rows
                     Model(std::vector<std::string>(16, "...")) +  // 16 rows
                     Model(std::vector<std::string>(25, "...")) +  // more than 20 rows
                     Model({std::string(26, '.'), std::string(26, '.'), std::string(26, '.')});
  text += "\r\n";  // an empty line is ignored
  for (int i = 0; i < 14; ++i) {
    text += Model(std::vector<std::string>(3 + i % 10, "...."));
  }
  WriteBytes(file, text);
  const TemplateFile read = ReadTemplateModels(file);
  ASSERT_EQ(read.status, TemplateStatus::Ok);
  ASSERT_EQ(read.models.size(), 12u);
  EXPECT_EQ(read.models[0].Rows(), 3);
  EXPECT_EQ(read.models[11].Rows(), 4);
}

// A wrong size only skips its model, but a wrong character, even a trailing blank, or rows of
// different widths reject the whole file, although its first model is good.
TEST_F(TemplatesTest, ABadCharacterOrARaggedModelMakesTheFileInvalid) {
  const std::string cases[] = {Model({"..a", "...", "..."}), Model({"...", "..", "..."}),
                               Model({"...", "... ", "..."})};
  for (const auto& text : cases) {
    WriteBytes(file, Model({"...", "...", "..."}) + text);
    EXPECT_EQ(ReadTemplateModels(file).status, TemplateStatus::Invalid) << text;
  }
  EXPECT_EQ(ReadTemplateModels(dir / "manca.dat").status, TemplateStatus::Missing);
}

TEST_F(TemplatesTest, ANewCrosswordFromSizeIsWhiteEmptyAndWithoutDefinitions) {
  program.Definitions(1, 1, Across) = "del cruciverba di prima";
  program.Modified = true;
  NewFromSize(program, 16, 13, "20-12-2026");
  EXPECT_EQ(program.CurrentFile, "NUOVOSCH.TVG");
  EXPECT_FALSE(program.Modified);
  EXPECT_EQ(program.Definitions(1, 1, Across), "");
  std::string expected =
      "Autore     : Anonimo\r\nData       : 20-12-2026\r\nTipo       : Crociate Normale\r\n"
      "Dimensioni : 16x13\r\n";
  // Two characters for each of the 16 columns make 32.
  for (int r = 0; r < 13; ++r) {
    expected += StoredRow(std::string(32, '.')) + "\r\n";
  }
  EXPECT_EQ(ReadBytes(program.ScratchFile), expected);
}

// In memory the model's A also stands in the answer slot. Saving and loading in the editor empties
// that slot, so "AA" comes back as "A.".
TEST_F(TemplatesTest, ANewCrosswordFromAModelKeepsItsLettersAndBlackCells) {
  NewFromTemplate(program, TemplateModel{{"*A..", "....", "...."}}, "20-12-2026");
  EXPECT_EQ(program.LayoutLines[5], "**AA....");
  ASSERT_TRUE(LoadCrossword(program, program.ScratchFile));
  EXPECT_EQ(program.LayoutLines[4], "Dimensioni : 04x03");
  EXPECT_EQ(program.LayoutLines[5], "**A.....");
}

TEST(TodayDateTest, IsDayMonthYearWithHyphens) {
  const std::string today = TodayDate();
  ASSERT_EQ(today.size(), 10u);
  EXPECT_EQ(today[2], '-');
  EXPECT_EQ(today[5], '-');
  // The last four characters are the year; the check for 20 holds from 2000 to 2099.
  EXPECT_EQ(today.substr(6, 2), "20");
}

}  // namespace
}  // namespace crossword

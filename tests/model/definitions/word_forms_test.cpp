/*
 * Tests the reader of the inflection table and the text keys that words are looked up by. A line
 * of the table becomes a Paradigm whose slot 0 is the lemma, and Analyse goes the other way, from
 * a word in grid spelling to paradigm and slot. The last test covers GridKey, Capitalised and
 * RevealsWord, which work on plain text without a table.
 */
#include "model/definitions/word_forms.h"

#include <gtest/gtest.h>

#include <sstream>

#include "model/definitions/text_key.h"

namespace crossword::definitions {
namespace {

WordForms FromText(const std::string& text) {
  std::istringstream in(text);
  return WordForms::Read(in);
}

TEST(WordFormsTest, ExpandsSharedPrefixesAndReadsFormsBackToTheirSlots) {
  // Shared prefixes are counted in UTF-8 bytes: città has five letters but six bytes, so "6:"
  // repeats the whole word as its plural. A "-" holds the place of a missing form, so the slots
  // after it keep their numbers, and "0:xyz" shares nothing with the lemma.
  const WordForms forms = FromText(
      "# commento\n"
      "N città F 120 6:\n"
      "A rosso 300 4:i 4:a 4:e\n"
      "V amare 50 2:o 2:i - 0:xyz\n");
  ASSERT_EQ(forms.Paradigms().size(), 3u);
  const Paradigm& city = forms.Paradigms()[0];
  EXPECT_EQ(city.wordClass, WordClass::Noun);
  EXPECT_EQ(city.gender, 'F');
  EXPECT_EQ(city.rank, 120);
  EXPECT_EQ(city.forms, (std::vector<std::string>{"città", "città"}));
  EXPECT_EQ(forms.Paradigms()[1].forms, (std::vector<std::string>{"rosso", "rossi", "rossa", "rosse"}));
  EXPECT_EQ(forms.Paradigms()[2].forms, (std::vector<std::string>{"amare", "amo", "ami", "", "xyz"}));

  ASSERT_EQ(forms.Analyse("ROSSE").size(), 1u);
  EXPECT_EQ(forms.Analyse("ROSSE")[0].paradigm, 1);
  EXPECT_EQ(forms.Analyse("ROSSE")[0].slot, 3);
  // A form equal to the lemma is read at slot 0 only.
  ASSERT_EQ(forms.Analyse("CITTA").size(), 1u);
  EXPECT_EQ(forms.Analyse("CITTA")[0].slot, 0);
  EXPECT_TRUE(forms.Analyse("VERDE").empty());
  EXPECT_EQ(forms.LemmaParadigms("AMARE", WordClass::Verb), (std::vector<int>{2}));
  EXPECT_TRUE(forms.LemmaParadigms("AMO", WordClass::Verb).empty()) << "a form, not a lemma";
  EXPECT_TRUE(forms.LemmaParadigms("AMARE", WordClass::Noun).empty());
}

TEST(WordFormsTest, SkipsEveryLineThatDoesNotParse) {
  // Each bad line has one defect and is skipped without stopping the reader. "9:e" asks for nine
  // bytes of the four in casa. The good line comes last, so it also proves that reading went on.
  const WordForms forms = FromText(
      "N casa X 1 3:e\n"     // no gender
      "N casa F uno 3:e\n"   // rank not a number
      "N casa F 1 9:e\n"     // more shared bytes than the lemma has
      "N casa F 1 3e\n"      // no colon
      "Q casa 1\n"           // unknown class
      "A\n"
      "\n"
      "N mela F 1 3:e\r\n");  // the one good line, CR LF ended
  ASSERT_EQ(forms.Paradigms().size(), 1u);
  EXPECT_EQ(forms.Paradigms()[0].forms, (std::vector<std::string>{"mela", "mele"}));
}

// A text with a blank, an apostrophe or a digit cannot be one grid word and gets an empty key, the
// same result as empty text.
TEST(TextKeyTest, GridKeyDropsAccentsAndRefusesPhrases) {
  struct Case {
    const char* text;
    const char* key;
  } cases[] = {
      {"città", "CITTA"}, {"Perché", "PERCHE"}, {"falsa speranza", ""}, {"l'ala", ""},
      {"4x4", ""},        {"ÀÈÌÒÙ", "AEIOU"},   {"", ""},               {"naïf", "NAIF"},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(GridKey(test.text), test.key) << test.text;
  }
  EXPECT_EQ(Capitalised("abitazione"), "Abitazione");
  EXPECT_EQ(Capitalised("èra"), "Èra");
  // CASETTA begins with all of CASE, so the phrase gives the answer away.
  EXPECT_TRUE(RevealsWord("Una casetta", "CASE"));
  EXPECT_FALSE(RevealsWord("Una abitazione", "CASA"));
}

}  // namespace
}  // namespace crossword::definitions

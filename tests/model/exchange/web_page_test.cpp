/*
 * Checks the single HTML page WriteWebPage makes from a crossword: its text, its escaping and the
 * JSON block its script works on. The expected values rest on the fixture crossword of
 * SmallCrossword, 5 columns by 4 rows. DataOf cuts the JSON block out of the page and parses it,
 * and Decode turns the encoded solution in that block back into cells using the key stored beside
 * it. Decode is a second implementation of the scheme, so a change to the encoding or to the key
 * sequence has to be made here as well.
 */
#include "model/exchange/web_page.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

#include "ipuz_exchange_fixtures.h"

namespace crossword {
namespace {

using testing::SmallCrossword;

// The data block the page's script reads.
nlohmann::json DataOf(const std::string& page) {
  const std::string open = "<script type=\"application/json\" id=\"dati\">";
  // The tag must match the page character for character, attribute order included, because the
  // JSON is taken from right after it up to the next closing tag.
  const std::size_t start = page.find(open) + open.size();
  return nlohmann::json::parse(page.substr(start, page.find("</script>", start) - start));
}

// Undoes EncodeSolution as the page's script does, written here on its own.
std::string Decode(const std::string& base64, std::uint32_t key) {
  const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string bytes;
  std::uint32_t bits = 0;
  int count = 0;
  for (char ch : base64) {
    if (ch == '=') {
      break;
    }
    // Old bits fall off the top of the 32-bit value, which does no harm since fewer than 8 bits
    // are still waiting when a digit comes in. Four digits give three bytes: the count goes 6, 12
    // to 4, 10 to 2, 8 to 0.
    bits = (bits << 6) | static_cast<std::uint32_t>(digits.find(ch));
    count += 6;
    if (count >= 8) {
      count -= 8;
      bytes += static_cast<char>((bits >> count) & 0xFF);
    }
  }
  std::string letters;
  for (char ch : bytes) {
    // The key moves on before it is used, so the first letter is masked with the second state, not
    // with the stored key. From key 1 the next state is 1103527590, whose bits 16 to 23 give the
    // mask 198.
    key = static_cast<std::uint32_t>((static_cast<std::uint64_t>(key) * 1103515245u + 12345u) % 0x80000000u);
    letters += static_cast<char>(static_cast<unsigned char>(ch) ^ ((key >> 16) & 0xFF));
  }
  return letters;
}

TEST(WebPageTest, ThePageNeedsNothingFromTheNetwork) {
  const std::string page = WriteWebPage(SmallCrossword(), "Quadrivo 0.1");
  // A search backwards from position 0 can match at the very start only, so this is a "starts
  // with" test.
  EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_EQ(page.find("<link"), std::string::npos);
  EXPECT_EQ(page.find("src="), std::string::npos);
  EXPECT_EQ(page.find("http"), std::string::npos);
  EXPECT_EQ(page.find("@import"), std::string::npos);
  EXPECT_NE(page.find("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"),
            std::string::npos);
}

TEST(WebPageTest, TheSolutionCannotBeReadInTheSource) {
  const ExchangeCrossword crossword = SmallCrossword();
  const std::string page = WriteWebPage(crossword, "x");
  for (const char* word : {"CANE", "ARIAS", "SOLE", "CASA", "NILO", "EAER", "ORO"}) {
    EXPECT_EQ(page.find(word), std::string::npos) << word;
  }
  const auto data = DataOf(page);
  EXPECT_EQ(Decode(data["soluzione"].get<std::string>(), data["chiave"].get<std::uint32_t>()),
            crossword.cells);
}

TEST(WebPageTest, WordsCarryOurNumbersTheirCellsAndDefinitions) {
  const auto data = DataOf(WriteWebPage(SmallCrossword(), "x"));
  EXPECT_EQ(data["colonne"], 5);
  EXPECT_EQ(data["righe"], 4);
  // One character per cell, row after row: index 14 is row 2, column 4, counting from 0 in a grid
  // 5 wide.
  EXPECT_EQ(data["nere"], "....#.........#.#...");
  const auto& words = data["parole"];
  // Words come by number, across before down: 1 across, 1 down, 2, 3 and 4 down, then 5, 6 and 7
  // across. That puts 4 down at index 4 and 7 across at index 7.
  ASSERT_EQ(words.size(), 8u);
  EXPECT_EQ(words[0], nlohmann::json::parse(R"({"n":1,"d":1,"celle":[0,1,2,3],"def":"Animale fedele"})"));
  EXPECT_EQ(words[1], nlohmann::json::parse(R"({"n":1,"d":2,"celle":[0,5,10,15],"def":"Abitazione"})"));
  EXPECT_EQ(words[4]["def"], "Più che aria") << "Windows-1252 shown as UTF-8";
  EXPECT_EQ(words[7], nlohmann::json::parse(R"({"n":7,"d":1,"celle":[17,18,19],"def":"Metallo giallo"})"));
}

TEST(WebPageTest, TextsAreItalianAndEscaped) {
  ExchangeCrossword crossword = SmallCrossword();
  crossword.title = "<b>Sfida</b> & co";
  crossword.across[1] = "</script><script>alert(1)</script>";
  const std::string page = WriteWebPage(crossword, "Quadrivo 0.1");
  for (const char* text :
       {"Orizzontali", "Verticali", "Controlla", "di Prova", "Bravo! hai risolto il cruciverba in ",
        "Mi spiace ma ci sono ancora ", "<html lang=\"it\">"}) {
    EXPECT_NE(page.find(text), std::string::npos) << text;
  }
  EXPECT_NE(page.find("<title>&lt;b&gt;Sfida&lt;/b&gt; &amp; co</title>"), std::string::npos);
  EXPECT_EQ(page.find("</script><script>alert"), std::string::npos);
  // DataOf stops at the first closing tag, so an unescaped one inside the definition would cut the
  // JSON short and make the parse throw.
  EXPECT_EQ(DataOf(page)["parole"][0]["def"], "</script><script>alert(1)</script>");
}

TEST(WebPageTest, WithoutTitleThePageIsCalledCruciverba) {
  ExchangeCrossword crossword = SmallCrossword();
  crossword.title.clear();
  crossword.author.reset();
  const std::string page = WriteWebPage(crossword, "x");
  EXPECT_NE(page.find("<title>Cruciverba</title>"), std::string::npos);
  EXPECT_EQ(page.find("class=\"autore\""), std::string::npos);
}

}  // namespace
}  // namespace crossword

/*
 * Runs NormaliseWord over a table of raw lines and checks that each comes back as plain capitals
 * or is dropped, whether for its length, its characters or its broken UTF-8.
 */
#include "tools/word_normaliser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace crossword {
namespace {

TEST(WordNormaliserTest, AWordBecomesItsUnaccentedCapitalsOrIsDropped) {
  // An empty optional is the expected result for dropped lines, which keeps "no word" distinct
  // from an empty string.
  const std::optional<std::string> dropped;
  struct Case {
    // Names the case in a failure message, since some lines hold bytes that do not print.
    const char* name;
    // The limits of 3 and 15 count letters, not bytes: "né" takes three bytes and is still dropped
    // as two letters.
    std::string line;
    std::optional<std::string> word;
  } cases[] = {
      {"lower case", "casa", "CASA"},
      {"mixed case", "Roma", "ROMA"},
      {"grave accents", "àèìòù", "AEIOU"},
      {"acute accents", "áéíóú", "AEIOU"},
      {"circumflexes", "âêîôû", "AEIOU"},
      {"diaereses", "äëïöü", "AEIOU"},
      {"upper-case accents", "ÀÉÎÖÙ", "AEIOU"},
      {"cedilla and tilde", "Çeñaç", "CENAC"},
      {"accented final letter", "perché", "PERCHE"},
      {"central European letters", "Łódź", "LODZ"},
      {"trailing CR", "casa\r", "CASA"},
      {"surrounding blanks", " \tcasa \t", "CASA"},
      {"3 letters", "tre", "TRE"},
      {"15 letters", "particolarmente", "PARTICOLARMENTE"},
      {"2 letters", "re", dropped},
      {"2 letters with an accent", "né", dropped},
      {"16 letters, one accented", "internazionalità", dropped},
      {"apostrophe", "l'uomo", dropped},
      {"final apostrophe", "dell'", dropped},
      {"typographic apostrophe", "l’uomo", dropped},
      {"hyphen", "anglo-sassone", dropped},
      {"digit", "casa2", dropped},
      {"dot", "ecc.", dropped},
      {"inner blank", "ad hoc", dropped},
      {"ligatures", "cæsar", dropped},
      {"ligature of Latin Extended-A", "œuvre", dropped},
      {"Greek", "ἀγάπη", dropped},
      {"Cyrillic", "дом", dropped},
      {"Latin-1 byte", "citt\xE0", dropped},
      {"lone continuation byte", "ca\x80sa", dropped},
      {"truncated sequence", "citt\xC3", dropped},
      {"overlong A", "\xC1\x81mo", dropped},
      {"empty", "", dropped},
      {"only a CR", "\r", dropped},
  };
  for (const auto& c : cases) {
    // Two empty optionals compare equal, while a word never equals an empty one, so one check
    // serves both outcomes.
    EXPECT_EQ(NormaliseWord(c.line), c.word) << c.name;
  }
}

}  // namespace
}  // namespace crossword

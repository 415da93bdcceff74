/*
 * Pins down which clue texts Suggest offers for a word in grid spelling, in what order and from
 * which source. The fixture builds a tiny thesaurus, an inflection table and a word play index in
 * memory and hangs their addresses on one SuggestionSources; single tests then add a vocabulary
 * predicate or an archive, or pass an empty set of sources. Results go through Texts, which joins
 * text and source name, so wording, capitals, order and origin are compared at once. The expected
 * lists depend on the sample words in Data and Forms, so a change to either can shift several
 * tests.
 */
#include "model/definitions/suggestions.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "fake_message_port.h"
#include "layout_text.h"
#include "model/definitions/archive.h"
#include "model/definitions/conventions.h"
#include "model/definitions/thesaurus.h"
#include "model/definitions/word_forms.h"
#include "model/files/layout_file.h"
#include "temp_dir.h"

namespace crossword::definitions {
namespace {

using crossword::testing::TempDir;

// After the encoding line each headword gives its number of senses, and that many lines follow: a
// bracketed part of speech with an optional gloss, then the synonyms. "casetta" is there to be
// suppressed for CASA, and "edificio a schiera" to be a synonym of several words.
const std::string Data =
    "UTF-8\n"
    "casa|2\n"
    "(s.f. Edificio per abitare)|abitazione|dimora|casetta|villa|edificio a schiera\n"
    "(s.f.)|famiglia\n"
    "rosso|1\n"
    "(agg.)|vermiglio|scarlatto\n"
    "andare|1\n"
    "(v.)|recarsi|muoversi\n"
    "presto|1\n"
    "(avv.)|subito\n";

std::string Index() {
  std::string index = "UTF-8\n4\n";
  for (const char* head : {"casa|", "rosso|", "andare|", "presto|"}) {
    // The bar in each search text makes find stop at the headword line; it is cut off and put back
    // around the offset. "casa|" is found at byte 6, just after "UTF-8\n", which gives the line
    // "casa|6".
    index += std::string(head).substr(0, std::string(head).size() - 1) + "|" + std::to_string(Data.find(head)) + "\n";
  }
  return index;
}

// In each form the number says how many leading bytes of the lemma are kept and the rest is the
// ending: "3:iamo" on andare gives andiamo, "3:hiamo" on recarsi gives rechiamo. Slot positions
// must agree between words of a class, since an inflected word is matched with the synonym's form
// in the same slot.
WordForms Forms() {
  std::istringstream text(
      "N casa F 10 3:e\n"
      "N abitazione F 0 9:i\n"
      "N dimora F 0 5:e\n"
      "N villa F 0 4:e\n"
      "N famiglia F 0 7:e\n"
      "N tetto M 5 0:tetti\n"
      "A rosso 0 4:i 4:a 4:e\n"
      "A vermiglio 0 8: 8:a 8:e\n"
      "V andare 1 0:vado 3:iamo\n"
      "V recarsi 0 3:o 3:hiamo\n"
      "V fare 2 1:accio 1:acciamo\n");
  return WordForms::Read(text);
}

std::vector<std::string> Texts(const std::vector<Suggestion>& suggestions) {
  std::vector<std::string> texts;
  for (const Suggestion& suggestion : suggestions) {
    texts.push_back(suggestion.text + " (" + SourceName(suggestion.source) + ")");
  }
  return texts;
}

// Google Test builds a new fixture for each test, so a test may set isWord or archive on sources
// without touching the others.
class SuggestTest : public ::testing::Test {
 protected:
  // Dereferencing FromText's result relies on Index and Data being well formed; a broken sample
  // would fail here, before any test body runs.
  SuggestTest() : thesaurus(*Thesaurus::FromText(Index(), Data)), forms(Forms()), play(forms) {
    sources.thesaurus = &thesaurus;
    sources.forms = &forms;
    sources.wordPlay = &play;
  }
  // Members are initialised in the order declared here, whatever the constructor's list says: play
  // is built from forms, so forms must stay above it. sources points at all three.
  Thesaurus thesaurus;
  WordForms forms;
  WordPlayIndex play;
  SuggestionSources sources;
};

// "casetta" is missing from the result because it gives CASA away. The gloss of a sense follows
// its synonyms, and the second sense, whose gloss is empty, adds just "Famiglia".
TEST_F(SuggestTest, ALemmaGetsItsSynonymsAndGlossFirstSenseFirstButNoneThatGivesItAway) {
  EXPECT_EQ(Texts(Suggest(sources, "CASA")),
            (std::vector<std::string>{"Abitazione (sinonimi)", "Dimora (sinonimi)", "Villa (sinonimi)",
                                      "Edificio a schiera (sinonimi)", "Edificio per abitare (sinonimi)",
                                      "Famiglia (sinonimi)"}));
}

// CASE is casa in slot 1, so each synonym is wanted in slot 1 too: "9:i" turns abitazione into
// abitazioni. ROSSE is slot 3 of rosso and picks vermiglie, while scarlatto drops out because
// Forms has no line for it.
TEST_F(SuggestTest, AnInflectedFormGetsTheSynonymsInTheSameForm) {
  struct Case {
    const char* word;
    std::vector<std::string> expected;
  } cases[] = {
      // Plural: only synonyms whose plural is known, multi-word ones left out.
      {"CASE",
       {"Abitazioni (sinonimi)", "Dimore (sinonimi)", "Ville (sinonimi)", "Famiglie (sinonimi)",
        "Plurale di casa (convenzione)"}},
      {"ROSSE", {"Vermiglie (sinonimi)", "Plurale di rossa (convenzione)"}},
      {"ROSSA", {"Vermiglia (sinonimi)", "Femminile di rosso (convenzione)"}},
      {"ANDIAMO", {"Rechiamo (sinonimi)", "Voce del verbo andare (convenzione)"}},
      // No inflection data for the adverb: the thesaurus as it stands.
      {"PRESTO", {"Subito (sinonimi)"}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(Texts(Suggest(sources, test.word)), test.expected) << test.word;
  }
}

// None of these words is a headword in Data, so what comes back rests on fixed conventions and on
// word play with the lemmas in Forms. TO is the first and last letter of tetto, AS the middle of
// casa, FAR is fare without its last vowel. QZ matches nothing, and C.SA, which has a dot among
// its letters, gets no suggestion either.
TEST_F(SuggestTest, ConventionsCoverTheWordsNoDictionaryDefines) {
  struct Case {
    const char* word;
    std::vector<std::string> expected;
  } cases[] = {
      {"TO", {"Sigla di Torino (convenzione)", "Gli estremi del tetto (convenzione)"}},
      {"NA", {"Sigla di Napoli (convenzione)", "Simbolo del sodio (convenzione)"}},
      {"LA",
       {"Articolo femminile (convenzione)", "Pronome femminile (convenzione)",
        "Simbolo del lantanio (convenzione)", "Nota musicale (convenzione)",
        "Nota tra il sol e il si (convenzione)"}},
      {"AS", {"Simbolo dell'arsenico (convenzione)", "Il centro della casa (convenzione)"}},
      {"FAR", {"Fare, in breve (convenzione)"}},
      {"QZ", {}},
      {"C.SA", {}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(Texts(Suggest(sources, test.word)), test.expected) << test.word;
  }
}

TEST_F(SuggestTest, TheVocabularyFindsTheLemmaOfFormsTheInflectionDataLacks) {
  // The transparent comparator std::less<> lets count take a string_view directly, without
  // building a string for each question.
  const std::set<std::string, std::less<>> vocabulary = {"EQUINO", "FIORAIA", "OMAGGIARE", "SGELARE",
                                                         "ANCORA", "URICA",  "STRITOLATORE",
                                                         "RAVVALORO", "RAVVALORARE", "CASARE", "DALLO", "GRANE",
                                                         "APERIODICO", "SAPUTO", "FACILE", "PARLARE", "PARLA"};
  // The predicate refers to the local vocabulary, so it may be called only while this test body
  // runs.
  sources.isWord = [&](std::string_view word) { return vocabulary.count(word) != 0; };
  // Some vocabulary words invite a wrong reading. DALLO must not make DAL a shortened word, GRANE
  // must not become the long form of GRAN, and RAVVALORO must not turn RAVVALORA into a feminine.
  // EQUINE stays empty: its singular EQUINA is not in the vocabulary, though EQUINO is.
  struct Case {
    const char* word;
    std::vector<std::string> expected;
  } cases[] = {
      {"EQUINA", {"Femminile di equino (convenzione)"}},
      {"FIORAIE", {"Plurale di fioraia (convenzione)"}},
      {"OMAGGIAI", {"Voce del verbo omaggiare (convenzione)"}},
      {"SGELARSI", {"Voce del verbo sgelare (convenzione)"}},
      {"ANCOR", {"Ancora, in breve (convenzione)"}},
      {"URICHE", {"Plurale di urica (convenzione)"}},
      {"STRITOLATRICE", {"Femminile di stritolatore (convenzione)"}},
      {"EQUINE", {}},
      {"DAL", {"Preposizione articolata (convenzione)"}},
      {"APERIODICITA", {"L'essere aperiodico (convenzione)"}},
      {"SAPUTAMENTE", {"In modo saputo (convenzione)"}},
      {"FACILMENTE", {"In modo facile (convenzione)"}},
      {"PARLANE", {"Voce del verbo parlare (convenzione)"}},
      {"GRAN", {"Grande, in breve (convenzione)"}},
      {"RAVVALORA", {"Voce del verbo ravvalorare (convenzione)"}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(Texts(Suggest(sources, test.word)), test.expected) << test.word;
  }
  // A word the inflection data knows is not guessed at: CASA is a noun.
  for (const std::string& text : Texts(Suggest(sources, "CASA"))) {
    // CASARE is in the vocabulary, so guessing from the ending would have a verb to offer here.
    EXPECT_EQ(text.find("Voce del verbo"), std::string::npos) << text;
  }
}

TEST_F(SuggestTest, TheArchiveComesFirstAndTheLimitHolds) {
  TempDir dir;
  crossword::testing::FakeMessagePort port;
  Program program(ProgramKind::Editor, port);
  const std::array<std::string, 3> rows = {"CASA", "A**L", "MARE"};
  crossword::testing::PutGrid(program, rows);
  program.Definitions(1, 1, Across) = "dimora";
  // The archive collects definitions from files, so the crossword has to be on disk before Update
  // goes through the directory.
  ASSERT_TRUE(SaveCrossword(program, dir / "mio.tvg"));
  DefinitionArchive archive(dir / "indice.txt");
  archive.Update({dir.path()});
  sources.archive = &archive;
  // The archive's "dimora" and the thesaurus' "Dimora" are one suggestion.
  EXPECT_EQ(Texts(Suggest(sources, "CASA", 3)),
            (std::vector<std::string>{"Dimora (archivio)", "Abitazione (sinonimi)", "Villa (sinonimi)"}));
  // Empty sources mean null pointers and no isWord predicate, and Suggest has to cope with both.
  // Even so TO keeps its province code, which needs no source; the tetto clue disappears because
  // it comes from the word play index.
  EXPECT_TRUE(Suggest(SuggestionSources{}, "CASA").empty()) << "no source, no suggestion";
  EXPECT_EQ(Texts(Suggest(SuggestionSources{}, "TO")), (std::vector<std::string>{"Sigla di Torino (convenzione)"}));
}

}  // namespace
}  // namespace crossword::definitions

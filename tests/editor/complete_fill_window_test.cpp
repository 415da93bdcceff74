/*
 * Runs the editor's complete fill command on small grids with fixed vocabularies and checks its
 * messages, the layout lines and the Modified flag. The fixture writes and loads a vocabulary,
 * puts a committed grid, then calls RunCompleteFill, which blocks until the command is over. With
 * settings passed, the opening question is a message on the fake port, answered from a list
 * prepared beforehand; without them it is a modal dialog. A polling timer acts on modal windows,
 * and it must be started before the blocking call because it fires inside the window's nested
 * event loop.
 */
#include "editor/complete_fill_choice.h"
#include "editor/complete_fill_window.h"
#include "editor/theme_words_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QProgressBar>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>

#include "fake_message_port.h"
#include "layout_text.h"
#include "model/files/layout_file.h"
#include "model/fill/complete_fill_layout.h"
#include "model/grid/word_slots.h"
#include "model/history/commit.h"
#include "model/vocabulary/vocabulary.h"
#include "model/vocabulary/vocabulary_writer.h"
#include "platform/persistent_canvas.h"
#include "temp_dir.h"

namespace editor {
namespace {

using namespace crossword;
using crossword::testing::FakeMessagePort;
using crossword::testing::TempDir;

class CompleteFillWindowTest : public ::testing::Test {
 protected:
  // The view's address is stored in the constructor body, when the members declared after the
  // program exist as well. Both the vocabulary and the scratch file go into the temporary folder,
  // so a run leaves the working folder alone.
  CompleteFillWindowTest() : canvas(Qt::white, nullptr) {
    program.View = &view;
    program.ScratchFile = dir / "_travo_.tmp";
    program.VocabFile = dir / "LESSICO.DAT";
    canvas.resize(400, 400);
    // An upper bound for a search that is not stopped. The long-fill test expects to finish within
    // 30 seconds, half of this, so it cannot pass by merely running into the limit.
    settings.timeLimit = std::chrono::seconds(60);
  }

  void UseWords(const VocabularyWords& words) {
    // A failed ASSERT leaves only this helper, not the calling test, which then goes on without
    // the index loaded. The file has to be written before LoadVocabIndex reads it.
    ASSERT_TRUE(WriteVocabulary(program.VocabFile, "prova", words));
    LoadVocabIndex(program);
    program.VocabularyLevel = VocabLevel::Complete;
  }

  void UseThreeLetterWords(const std::vector<std::string>& words) {
    VocabularyWords vocabulary;
    // The vocabulary is indexed by word length, so slot 3 holds the three-letter words and the
    // other lengths stay without words.
    vocabulary[3] = words;
    UseWords(vocabulary);
  }

  // A committed crossword of `rows` (content characters).
  void PutRows(const FillRows& rows) {
    // The grid is put in memory and then reloaded through the scratch file, so a test starts from
    // the state a commit leaves. Modified is cleared last: if it is true afterwards, the command
    // under test set it.
    crossword::testing::PutGrid(program, rows);
    ReloadThroughScratch(program);
    program.Modified = false;
    // Where the grid would be drawn, so the best fill so far is shown.
    program.CellSize = 30;
    program.GridLeft = 10;
    program.GridTop = 10;
  }

  // The order of these members matters. The program is built on the port, and the view on the
  // program, so each must be declared after what it refers to; destruction then runs in the
  // reverse order.
  TempDir dir;
  FakeMessagePort port;
  Program program{ProgramKind::Editor, port};
  HeadlessGridView view{program};
  platform::PersistentCanvas canvas;
  CompleteFillSettings settings;
};

// The black middle row cuts the columns into single cells, so this grid has just two words, the
// across ones in rows 1 and 3. Cancel at the first message must end the command there, with one
// message shown and the definition still in place.
TEST_F(CompleteFillWindowTest, CancelAtTheQuestionChangesNothing) {
  UseThreeLetterWords({"ORA", "ERA", "ARE"});
  PutRows({"...", "***", "..."});
  program.Definitions(1, 1, Across) = "Sessanta minuti";
  const auto before = program.LayoutLines;
  port.answers = {MessageAnswer::Cancel};
  RunCompleteFill(program, canvas, nullptr, settings);
  ASSERT_EQ(port.shown.size(), 1u);
  EXPECT_EQ(port.shown[0].title, "Riempimento completo");
  EXPECT_EQ(port.shown[0].buttons, MessageButtons::OkCancel);
  EXPECT_EQ(program.LayoutLines, before);
  EXPECT_FALSE(program.Modified);
  EXPECT_EQ(program.Definitions(1, 1, Across), "Sessanta minuti");
}

// One cell is empty, the middle of 'E.A', and ERA is the one vocabulary word that fits it. Row 1
// is already complete, so its definition must survive, while the definition of row 3 belonged to
// an unfinished word and must be emptied.
TEST_F(CompleteFillWindowTest,
       AFillIsCommittedThroughTheScratchFileWithModifiedSetAndChangedDefinitionsEmptied) {
  UseThreeLetterWords({"ORA", "ERA", "ARE"});
  PutRows({"ORA", "***", "E.A"});
  program.Definitions(1, 1, Across) = "Sessanta minuti";
  program.Definitions(1, 3, Across) = "Epoca";
  port.answers = {MessageAnswer::Ok, MessageAnswer::Ok};
  RunCompleteFill(program, canvas, nullptr, settings);
  ASSERT_EQ(port.shown.size(), 2u) << "no question besides the first, then the report";
  EXPECT_EQ(port.shown[1].title, "Riempimento eseguito");
  EXPECT_EQ(port.shown[1].buttons, MessageButtons::Ok);
  const std::string& report = port.shown[1].text;
  // A find result of 0 means that the text starts with this phrase; the time that follows it
  // varies from run to run and is not compared.
  EXPECT_EQ(report.find("Schema riempito in "), 0u) << report;
  // Two words at 50 give (50 + 50) / 2 = 50,0, written with a decimal comma. The across word in
  // row 3 is number 2, because row 1 takes number 1 and there are no down words to number in
  // between.
  EXPECT_NE(report.find("punteggio medio 50,0 su 100; parole più deboli: ORA 50 (1 orizzontale), ERA 50 (2 "
                        "orizzontale)."),
            std::string::npos)
      << "no scores beside the vocabulary: every word 50; " << report;
  EXPECT_TRUE(program.Modified);
  // A second program reads the scratch file from disk, which shows that the fill and the emptied
  // definition were written there and not merely changed in memory.
  Program reread{ProgramKind::Editor, port};
  ASSERT_TRUE(LoadCrossword(reread, program.ScratchFile));
  EXPECT_EQ(GridFillRows(reread), (FillRows{"ORA", "***", "ERA"}));
  EXPECT_EQ(reread.Definitions(1, 1, Across), "Sessanta minuti");
  EXPECT_EQ(reread.Definitions(1, 3, Across), "");
  EXPECT_EQ(program.SlotWords(1, 3, Across), "ERA") << "the commit rebuilt the slots";
}

TEST_F(CompleteFillWindowTest, WithoutAFillTheMessageNamesTheHardestWordsAndTheGridStaysAsItWas) {
  // These words cannot cross in an open 3x3 grid. They begin with A and have B or C as second
  // letter, so the second letter of row 1 is B or C; yet that cell is also the first letter of
  // column 2, which would have to be A.
  UseThreeLetterWords({"ABA", "ABB", "ABC", "ACA", "ACB", "ACC"});
  PutRows({"...", "...", "..."});
  const auto before = program.LayoutLines;
  // The way out offered, declined.
  port.answers = {MessageAnswer::Ok, MessageAnswer::Cancel};
  RunCompleteFill(program, canvas, nullptr, settings);
  ASSERT_EQ(port.shown.size(), 2u);
  const std::string& text = port.shown[1].text;
  EXPECT_EQ(text.find("Nessun riempimento completo è possibile"), 0u) << text;
  // The text must name a down word followed by a parenthesis. Which one is left open, as the test
  // does not fix the choice of the hardest words.
  EXPECT_NE(text.find("verticale ("), std::string::npos) << text;
  EXPECT_NE(text.find("Lo schema resta com'era."), std::string::npos) << text;
  EXPECT_NE(text.find("aggiungere caselle nere dove servono (aggiungi dove serve), al massimo il 18% delle caselle"),
            std::string::npos)
      << text;
  EXPECT_EQ(port.shown[1].buttons, MessageButtons::OkCancel);
  EXPECT_EQ(program.LayoutLines, before);
  EXPECT_FALSE(program.Modified);
}

TEST_F(CompleteFillWindowTest, LettersThatFitNoWordAreReportedBeforeAnySearch) {
  UseThreeLetterWords({"ORA", "ERA", "ARE"});
  // Neither ORA, ERA nor ARE begins with XY, so the first row is impossible as it stands. The
  // message quotes the slot's position and its pattern, with the empty cell as a dot.
  PutRows({"XY.", "***", "..."});
  port.answers = {MessageAnswer::Ok};
  RunCompleteFill(program, canvas, nullptr, settings);
  ASSERT_EQ(port.shown.size(), 2u);
  EXPECT_EQ(
      port.shown[1].text,
      "Lo schema non si può riempire con le lettere già presenti:\rnessuna parola del vocabolario per il "
      "1 orizzontale (1,1): 'XY.'");
  EXPECT_FALSE(program.Modified);
}

// A complete word is the setter's choice: kept, whatever the vocabulary
// says; a grid with nothing left to fill says so and asks nothing.
TEST_F(CompleteFillWindowTest, CompleteWordsStayAsTheyAreAndAFullGridIsToldSo) {
  UseThreeLetterWords({"ORA", "ERA", "ARE"});
  // ONU is missing from the vocabulary on purpose. It must stay as written, while row 3 is filled
  // from the three known words.
  PutRows({"ONU", "***", "..."});
  port.answers = {MessageAnswer::Ok, MessageAnswer::Ok};
  RunCompleteFill(program, canvas, nullptr, settings);
  ASSERT_EQ(port.shown.size(), 2u);
  EXPECT_EQ(port.shown[1].title, "Riempimento eseguito");
  const FillRows filled = GridFillRows(program);
  EXPECT_EQ(filled[0], "ONU");
  EXPECT_EQ(filled[2].find('.'), std::string::npos);

  // The second run starts from the grid the first one filled, so no empty cell is left. The
  // messages are cleared first, so that the count covers this run alone.
  port.shown.clear();
  const auto before = program.LayoutLines;
  RunCompleteFill(program, canvas, nullptr, settings);
  ASSERT_EQ(port.shown.size(), 1u) << "no question";
  EXPECT_EQ(port.shown[0].text,
            "Lo schema non ha caselle vuote: non c'è nulla da riempire. Le parole già scritte restano come sono.");
  EXPECT_EQ(program.LayoutLines, before);
}

// Random words of every length over three letters, so that any cut of a
// run has a fill.
VocabularyWords WordsOfEveryLength(std::uint64_t seed) {
  // A fixed seed and the plain remainder, with no library distribution, give the same words on
  // every platform, since the standard fixes the output of mt19937_64.
  std::mt19937_64 random(seed);
  VocabularyWords vocabulary;
  for (int n = MinWordLength; n <= MaxWordLength; ++n) {
    std::set<std::string> words;
    // Three letters make just 3 x 3 x 3 = 27 different words of length 3, so asking for 40 there
    // would loop for ever. Length 4 already has 81. The set drops duplicates, so the loop counts
    // distinct words.
    while (words.size() < (n == 3 ? 27u : 40u)) {
      std::string word;
      for (int k = 0; k < n; ++k) {
        word += static_cast<char>('A' + random() % 3);
      }
      words.insert(word);
    }
    vocabulary[n].assign(words.begin(), words.end());
  }
  return vocabulary;
}

TEST_F(CompleteFillWindowTest, ARunLongerThanAnyWordIsToldBeforeAnySearchAndAddingBlackCellsFillsIt) {
  // With all 27 three-letter words present, whatever letter row 1 puts at the head of a column of
  // three, nine words begin with it.
  UseWords(WordsOfEveryLength(3));
  // Row 1 longer than any word, crossed by columns of three.
  PutRows({std::string(16, '.'), ".*.*.*.*.*.*.*.*", ".*.*.*.*.*.*.*.*"});
  const auto before = program.LayoutLines;
  // The order matters: the grid is put once, before the loop. The Cancel round must leave it
  // untouched, and the Ok round then starts from that same grid.
  for (const MessageAnswer offer : {MessageAnswer::Cancel, MessageAnswer::Ok}) {
    port.shown.clear();
    // The fill's question, the offer, and the added black cells kept.
    port.answers = {MessageAnswer::Ok, offer, MessageAnswer::Ok};
    RunCompleteFill(program, canvas, nullptr, settings);
    ASSERT_GE(port.shown.size(), 2u);
    const std::string& text = port.shown[1].text;
    EXPECT_EQ(text.find("Lo schema non si può riempire con le lettere già presenti:\r"
                        "nessuna parola del vocabolario ha più di 15 lettere, il 1 orizzontale (1,1) ne ha 16\r"
                        "Si possono però aggiungere caselle nere dove servono (aggiungi dove serve)"),
              0u)
        << text;
    if (offer == MessageAnswer::Cancel) {
      EXPECT_EQ(port.shown.size(), 2u);
      EXPECT_EQ(program.LayoutLines, before);
      EXPECT_FALSE(program.Modified);
      continue;
    }
    ASSERT_EQ(port.shown.size(), 3u);
    EXPECT_NE(port.shown[2].text.find("Caselle nere aggiunte: "), std::string::npos) << port.shown[2].text;
    EXPECT_NE(port.shown[2].text.find("; punteggio medio "), std::string::npos) << port.shown[2].text;
    // A run of 16 cells is over the limit of 15 letters, so a filled first row must contain at
    // least one added black cell and no empty one.
    const std::string row = GridFillRows(program)[0];
    EXPECT_NE(row.find('*'), std::string::npos) << row;
    EXPECT_EQ(row.find('.'), std::string::npos) << row;
    EXPECT_TRUE(program.Modified);
  }
}

// Random words over four letters with random scores: a 5x5 grid has many
// fills, and "migliore" seeks a better one far longer than the test waits.
TEST_F(CompleteFillWindowTest, AnnullaOnceAFillWasFoundOffersItAndKeepsItWhenTold) {
  std::mt19937_64 random(7);
  std::set<std::string> words;
  // Five places over four letters allow 4^5 = 1024 words. Taking 700 of them lets the loop end and
  // leaves a dense vocabulary in which crossings are easy to satisfy.
  while (words.size() < 700) {
    std::string word;
    for (int k = 0; k < 5; ++k) {
      word += static_cast<char>('A' + random() % 4);
    }
    words.insert(word);
  }
  VocabularyWords vocabulary;
  vocabulary[5].assign(words.begin(), words.end());
  UseWords(vocabulary);
  // The scores are set after UseWords, because that call loads the index they belong to. One score
  // from 1 to 100 is pushed for each word of length 5, so the list is as long as the word list.
  program.VocabScores[5].clear();
  for (std::size_t k = 0; k < words.size(); ++k) {
    program.VocabScores[5].push_back(static_cast<std::uint8_t>(1 + random() % 100));
  }
  settings.quality = FillQuality::Best;
  // The grid is put anew in each round, so the two answers are tried on the same empty grid.
  for (const MessageAnswer keep : {MessageAnswer::Cancel, MessageAnswer::Ok}) {
    PutRows(FillRows(5, "....."));
    const auto before = program.LayoutLines;
    port.shown.clear();
    port.answers = {MessageAnswer::Ok, keep};
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
      // The cast gives null when no modal window is open or when it is of another class, so ticks
      // before and after the progress window do nothing.
      auto* window = qobject_cast<CompleteFillWindow*>(QApplication::activeModalWidget());
      if (window != nullptr && window->CancelButton()->isEnabled() &&
          window->ProgressText() == "Parole sistemate: 10 di 10") {
        QTest::keyClick(window, Qt::Key_Escape);
      }
    });
    driver.start(20);
    RunCompleteFill(program, canvas, nullptr, settings);
    driver.stop();
    ASSERT_EQ(port.shown.size(), 2u);
    const std::string& text = port.shown[1].text;
    EXPECT_EQ(text.find("Riempimento interrotto. Il migliore trovato finora è sullo schema: punteggio medio "), 0u)
        << text;
    EXPECT_EQ(port.shown[1].buttons, MessageButtons::OkCancel);
    if (keep == MessageAnswer::Cancel) {
      EXPECT_EQ(program.LayoutLines, before);
      EXPECT_FALSE(program.Modified);
      continue;
    }
    const FillRows filled = GridFillRows(program);
    // A set keeps equal words once, so ten entries for ten slots prove that no word was placed
    // twice.
    std::set<std::string> placed;
    for (const FillSlot& slot : FillSlots(filled)) {
      const std::string word = SlotLetters(filled, slot);
      EXPECT_TRUE(words.contains(word)) << word;
      placed.insert(word);
    }
    EXPECT_EQ(placed.size(), 10u) << "a word in every slot, none twice";
    EXPECT_TRUE(program.Modified);
  }
}

// Random seven-letter words: the all-white 7x7 grid has almost surely no
// fill, and the search runs far longer than the test waits.
TEST_F(CompleteFillWindowTest, AnnullaDuringALongFillLeavesTheGridUnchangedAndTheWindowAnswered) {
  std::mt19937_64 random(11);
  std::set<std::string> words;
  // With 26^7 possible words and 14 crossing slots, the expected number of fills is 26^49 x (20000
  // / 26^7)^14, about one in a thousand million. The search therefore has no fill to stop at.
  while (words.size() < 20000) {
    std::string word;
    for (int k = 0; k < 7; ++k) {
      word += static_cast<char>('A' + random() % 26);
    }
    words.insert(word);
  }
  VocabularyWords vocabulary;
  vocabulary[7].assign(words.begin(), words.end());
  UseWords(vocabulary);
  PutRows(FillRows(7, "......."));
  const auto before = program.LayoutLines;
  canvas.Clear();
  // The copy has its own pixels, so later drawing on the canvas cannot change the picture it is
  // compared with.
  const QImage blank = canvas.Image().copy();
  port.answers = {MessageAnswer::Ok};

  // The timer's function writes these through references while RunCompleteFill blocks, and the
  // checks read them afterwards. The two flags latch: one mismatch keeps barMatchesText false, one
  // drawn letter keeps gridShowedLetters true.
  QString progressSeen;
  bool barMatchesText = true;
  bool gridShowedLetters = false;
  int ticks = 0;
  QTimer driver;
  QObject::connect(&driver, &QTimer::timeout, [&] {
    ++ticks;
    auto* window = qobject_cast<CompleteFillWindow*>(QApplication::activeModalWidget());
    if (window == nullptr || !window->CancelButton()->isEnabled()) {
      return;
    }
    progressSeen = window->ProgressText();
    // A bar whose maximum is 1 or less is skipped, so the text is compared only when the bar has a
    // real range of words to show.
    if (const auto* bar = window->findChild<QProgressBar*>(); bar != nullptr && bar->maximum() > 1) {
      // One measure: the text says what the bar shows.
      barMatchesText = barMatchesText &&
                       progressSeen == QString("Parole sistemate: %1 di %2").arg(bar->value()).arg(bar->maximum());
    }
    gridShowedLetters = gridShowedLetters || canvas.Image() != blank;
    // A few ticks first, so that the loop is seen running during the fill.
    if (progressSeen.startsWith("Parole sistemate") && gridShowedLetters && ticks > 3) {
      QTest::mouseClick(window->CancelButton(), Qt::LeftButton);
    }
  });
  driver.start(20);
  const auto start = std::chrono::steady_clock::now();
  RunCompleteFill(program, canvas, nullptr, settings);
  driver.stop();

  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30)) << "Annulla stopped the fill";
  EXPECT_TRUE(progressSeen.startsWith("Parole sistemate: ")) << progressSeen.toStdString();
  EXPECT_TRUE(barMatchesText) << progressSeen.toStdString();
  EXPECT_TRUE(gridShowedLetters) << "the best fill so far was drawn while the window was open";
  EXPECT_GT(ticks, 2) << "the event loop kept running";
  // The single message is the opening question. Unlike the test with ten words of ten placed, no
  // whole fill was found here, so there is nothing to offer.
  EXPECT_EQ(port.shown.size(), 1u) << "Annulla asks nothing more";
  EXPECT_EQ(program.LayoutLines, before);
  EXPECT_FALSE(program.Modified);
}

// The question of the menu command, answered as the user answers it.
class CompleteFillQuestionTest : public CompleteFillWindowTest {
 protected:
  // Runs the command; `answer` acts on the question once it is shown.
  void RunAnswering(const std::function<void(CompleteFillChoice&)>& answer) {
    // Makes the answer run once, although the timer goes on firing, and shows afterwards that the
    // dialog appeared at all.
    bool seen = false;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
      auto* question = qobject_cast<CompleteFillChoice*>(QApplication::activeModalWidget());
      if (question != nullptr && !seen) {
        seen = true;
        // The answer has to accept or reject the dialog; otherwise its event loop goes on and
        // RunCompleteFill does not return.
        answer(*question);
      }
    });
    driver.start(20);
    // No settings are passed here, and that is what brings up the dialog in place of the message
    // on the port.
    RunCompleteFill(program, canvas, nullptr);
    driver.stop();
    EXPECT_TRUE(seen) << "the question was shown";
  }
};

TEST_F(CompleteFillQuestionTest, OffersTheThreeQualitiesWithBuonaFirstAndAnnullaChangesNothing) {
  UseThreeLetterWords({"ORA", "ERA", "ARE"});
  PutRows({"...", "***", "..."});
  const auto before = program.LayoutLines;
  RunAnswering([](CompleteFillChoice& question) {
    EXPECT_EQ(question.windowTitle(), "Riempimento completo");
    QComboBox* box = question.QualityBox();
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->itemText(0), "veloce");
    EXPECT_EQ(box->itemText(1), "buona");
    EXPECT_EQ(box->itemText(2), "migliore");
    // The second entry is the one selected at the start. Changing the index must change Quality()
    // at once, before the dialog is accepted.
    EXPECT_EQ(box->currentText(), "buona");
    EXPECT_EQ(question.Quality(), FillQuality::Good);
    box->setCurrentIndex(2);
    EXPECT_EQ(question.Quality(), FillQuality::Best);
    box->setCurrentIndex(0);
    EXPECT_EQ(question.Quality(), FillQuality::Fast);
    question.reject();
  });
  EXPECT_TRUE(port.shown.empty()) << "Annulla: no message";
  EXPECT_EQ(program.LayoutLines, before);
  EXPECT_FALSE(program.Modified);
}

TEST_F(CompleteFillQuestionTest, OkAtEveryQualityFillsAndReportsTheScores) {
  UseThreeLetterWords({"ORA", "ERA", "ARE", "ORE"});
  for (int quality = 0; quality < 3; ++quality) {
    // The grid is emptied again for each quality, since the round before filled it and a full grid
    // would end without a question.
    PutRows({"...", "***", "..."});
    port.shown.clear();
    port.answers = {MessageAnswer::Ok};
    RunAnswering([quality](CompleteFillChoice& question) {
      question.QualityBox()->setCurrentIndex(quality);
      question.accept();
    });
    ASSERT_EQ(port.shown.size(), 1u) << "quality " << quality << ": only the report";
    EXPECT_EQ(port.shown[0].title, "Riempimento eseguito");
    EXPECT_NE(port.shown[0].text.find("punteggio medio 50,0 su 100"), std::string::npos) << port.shown[0].text;
    EXPECT_TRUE(program.Modified);
    const FillRows filled = GridFillRows(program);
    // Both rows draw on the same four words, so equal rows would mean that one word was used
    // twice.
    EXPECT_NE(filled[0], filled[2]);
    EXPECT_EQ(filled[0].find('.'), std::string::npos);
  }
}

// "Parole a tema ..." opens the list in its own dialog: Tab writes the tab
// before a definition, OK keeps the list, Annulla the one before.
TEST(ThemeWordsChoiceTest, TheListIsTypedInItsOwnDialogAndCountedInTheQuestion) {
  // The question itself is not shown; a click on its button is enough to open the list dialog,
  // which blocks until one of its buttons closes it.
  CompleteFillChoice choice(nullptr);
  EXPECT_EQ(choice.ThemeButton()->text(), "&Parole a tema ...");
  EXPECT_EQ(choice.ThemeLabel()->text(), "Nessuna parola a tema");
  EXPECT_TRUE(choice.ThemeText().isEmpty());
  struct Round {
    const char* name;
    bool ok;
    QString seen;  // the text the dialog opens with
    QString kept;
  };
  // The order matters: the second round must open with the text the first one kept, and its
  // Annulla must leave that text as it was.
  const std::vector<Round> rounds = {
      {"typed and kept", true, "", "Roma\tCapitale\nOre"},
      {"Annulla keeps the list before", false, "Roma\tCapitale\nOre", "Roma\tCapitale\nOre"},
  };
  for (const Round& round : rounds) {
    QString opened;
    bool seen = false;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<ThemeWordsDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr || seen) {
        return;
      }
      seen = true;
      opened = dialog->Text();
      EXPECT_EQ(dialog->windowTitle(), "Parole a tema");
      QPlainTextEdit* box = dialog->TextBox();
      box->selectAll();
      QTest::keyClicks(box, "Ostia");
      QTest::keyClick(box, Qt::Key_Tab);
      QTest::keyClicks(box, "Lido di Roma");
      EXPECT_EQ(dialog->Text(), "Ostia\tLido di Roma") << round.name << ": Tab stays in the text";
      if (round.ok) {
        // Replaces the line just typed. In the other round that line is still in the box when
        // Annulla is clicked, and it must be dropped.
        box->setPlainText("Roma\tCapitale\nOre");
        QTest::mouseClick(dialog->findChild<QPushButton*>("ThemeOk"), Qt::LeftButton);
      } else {
        QTest::mouseClick(dialog->findChild<QPushButton*>("ThemeCancel"), Qt::LeftButton);
      }
    });
    driver.start(20);
    QTest::mouseClick(choice.ThemeButton(), Qt::LeftButton);
    driver.stop();
    EXPECT_TRUE(seen) << round.name;
    EXPECT_EQ(opened, round.seen) << round.name;
    EXPECT_EQ(choice.ThemeText(), round.kept) << round.name;
    // Two lines make two words, whether or not a line has a tab and a definition: 'Roma' has one,
    // 'Ore' has none.
    EXPECT_EQ(choice.ThemeLabel()->text(), "Parole a tema: 2") << round.name;
  }
}

TEST_F(CompleteFillQuestionTest, ThemeWordsArePlacedFirstFilledAroundAndReported) {
  UseThreeLetterWords({"ORA", "ERA", "ARE", "ORE"});
  PutRows({"...", "***", "..."});
  port.answers = {MessageAnswer::Ok};
  RunAnswering([](CompleteFillChoice& question) {
    // The part before the tab is the word, placed in capitals, and the part after it becomes the
    // definition. OSA is not in the vocabulary, so it can only come from this list.
    question.SetThemeText("Osa\tOrsa minore\n");
    question.accept();
  });
  ASSERT_EQ(port.shown.size(), 1u);
  EXPECT_NE(port.shown[0].text.find("; Parole a tema: 1 di 1 sistemate: OSA "), std::string::npos)
      << port.shown[0].text;
  const FillRows filled = GridFillRows(program);
  // The search may place the word in either free row. Definitions count rows from 1 and the filled
  // rows from 0, so grid row 3 is filled[2]; the row without the theme word must be complete too.
  const int row = filled[0] == "OSA" ? 1 : 3;
  EXPECT_TRUE(filled[0] == "OSA" || filled[2] == "OSA") << filled[0] << " " << filled[2];
  EXPECT_EQ(filled[row == 1 ? 2 : 0].find('.'), std::string::npos);
  EXPECT_EQ(program.Definitions(1, row, Across), "Orsa minore");
  EXPECT_TRUE(program.Modified);
}

// A list that cannot be used is said before anything is done; words that
// fit nowhere are named, and the fill goes on without them only when asked.
TEST_F(CompleteFillQuestionTest, ABadListOrAWordThatFitsNowhereIsSaidAndChangesNothingUnlessAccepted) {
  // One list with the answers to give, the start of the first message expected, and whether the
  // grid changes in the end.
  struct Case {
    const char* name;
    QString list;
    std::vector<MessageAnswer> answers;
    std::string said;
    bool filled;
  };
  // The grid has three white rows of three cells. Four words of three letters make 12 letters for
  // 9 cells, and ROMA with its four letters fits no row, which leaves one word, OSA, to go on
  // with.
  const std::vector<Case> cases = {
      {"a word twice", "Osa\nosa\n", {},
       "Le parole a tema non vanno bene:\rriga 2: «osa» è già alla riga 1. Lo schema resta com'era.", false},
      {"a character no cell holds", "Ω\n", {}, "Le parole a tema non vanno bene:\rriga 1: «Ω» ha caratteri", false},
      {"more letters than cells", "Osa\nEro\nAmo\nIra\n", {},
       "Le parole a tema non vanno bene:\rle parole a tema hanno 12 lettere, lo schema solo 9 caselle bianche",
       false},
      {"too long, Annulla", "Roma\nOsa\n", {MessageAnswer::Cancel},
       "Non entrano nello schema:\rROMA (troppo lunga per ogni spazio dello schema)\rRiempire lo schema con le "
       "altre 1?",
       false},
      {"too long, OK", "Roma\nOsa\n", {MessageAnswer::Ok, MessageAnswer::Ok}, "Non entrano nello schema:", true},
  };
  for (const Case& c : cases) {
    // Put again for each case, so that a fill made by one case cannot reach the next.
    PutRows({"...", "***", "...", "***", "..."});
    UseThreeLetterWords({"ORA", "ERA", "ARE", "ORE"});
    const auto before = program.LayoutLines;
    port.shown.clear();
    port.answers = {c.answers.begin(), c.answers.end()};
    RunAnswering([&](CompleteFillChoice& question) {
      question.SetThemeText(c.list);
      question.accept();
    });
    ASSERT_FALSE(port.shown.empty()) << c.name;
    EXPECT_EQ(port.shown[0].text.find(c.said), 0u) << c.name << ": " << port.shown[0].text;
    // The layout must differ from the copy exactly when the case expects a fill, so one line
    // covers both the refused and the accepted lists.
    EXPECT_EQ(program.LayoutLines != before, c.filled) << c.name;
    EXPECT_EQ(program.Modified, c.filled) << c.name;
    if (c.filled) {
      ASSERT_EQ(port.shown.size(), 2u) << c.name;
      EXPECT_NE(port.shown[1].text.find("Parole a tema: 1 di 2 sistemate: OSA"), std::string::npos)
          << c.name << ": " << port.shown[1].text;
    }
  }
}

}  // namespace
}  // namespace editor

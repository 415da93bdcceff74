/*
 * Drives the word table window TravoBro with key presses, mouse clicks and direct calls, and
 * compares what it shows with what the crossword program holds. Two fixtures put a small grid into
 * a Program and the tests open a window on it; the second fixture adds an undo history and
 * suggested definitions. An edit travels from a text box through LeaveWordBox or
 * LeaveDefinitionBox into the program and back into the table rows. Messages go to a fake port, so
 * a refusal can be read as text. The grid has to be in place before Open, because the rows are
 * read from it while the window opens.
 */
#include "editor/words_table.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

#include "definition_sources_fixture.h"
#include "editor/suggestion_review.h"
#include "fake_message_port.h"
#include "layout_text.h"
#include "model/history/commit.h"
#include "model/history/undo_history.h"
#include "platform/persistent_canvas.h"
#include "temp_dir.h"

namespace editor {
namespace {

using crossword::Across;
using crossword::Down;
using crossword::Program;
using crossword::ProgramKind;
using crossword::testing::FakeMessagePort;
using crossword::testing::PutGrid;
using crossword::testing::ReadBytes;
using crossword::testing::StoredRow;
using crossword::testing::TempDir;

// 1 starts CAN across and CAS down, 2 and 3 start A.O and NOL down, 4 and 5
// start A.O and SOL across.
class TravoBroTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so their addresses can be handed over here.
  // Definitions are indexed by the column, row and direction of the first cell, not by the word's
  // number: (2, 1, Down) is the word starting in column 2 of row 1, which is A.O.
  TravoBroTest() {
    program.View = &view;
    program.ScratchFile = dir / "_travo_.tmp";
    PutGrid(program, {"CAN", "A.O", "SOL"});
    program.Definitions(1, 1, Across) = "Latra";
    program.Definitions(2, 1, Down) = "Voglio bene";
    // Comes last, when the scratch path, the grid and the definitions are there to be reloaded.
    crossword::ReloadThroughScratch(program);
  }
  // Calling this again builds the new window first and then destroys the old one, so a test that
  // loops gets fresh boxes and rows each time.
  void Open() {
    table = std::make_unique<TravoBro>(program);
    table->show();
  }
  // The children are looked up by object name; a widget renamed in the window would make these
  // return null.
  QTableWidget* Table() const { return table->findChild<QTableWidget*>("Gitter1"); }
  QLineEdit* WordBox() const { return table->findChild<QLineEdit*>("Text1"); }
  QLineEdit* DefinitionBox() const { return table->findChild<QLineEdit*>("Text2"); }
  QString Cell(int row, int col) const { return Table()->item(row, col)->text(); }
  // Takes a point in the canvas image's own pixels, the same coordinates that Highlight() returns.
  QColor MiniaturePixel(QPoint at) const {
    return table->findChild<platform::PersistentCanvas*>("Picture1")->Image().pixelColor(at);
  }

  // The order of these members matters. The view and the window are built on the program, and
  // destruction runs from the last member to the first, so the window goes before what it refers
  // to.
  TempDir dir;
  FakeMessagePort port;
  Program program{ProgramKind::Editor, port};
  crossword::HeadlessGridView view{program};
  std::unique_ptr<TravoBro> table;
};

// Cell 1 starts two words and so gives two rows, while 2 to 5 start one word each: six rows for
// five numbers.
TEST_F(TravoBroTest, RowsFollowTheNumbersWithTheAcrossWordBeforeTheDownWordOfOneCell) {
  Open();
  ASSERT_EQ(Table()->rowCount(), 6);
  const char* expected[][3] = {{"1-O", "CAN", "Latra"}, {"1-V", "CAS", ""}, {"2-V", "A.O", "Voglio bene"},
                               {"3-V", "NOL", ""},      {"4-O", "A.O", ""}, {"5-O", "SOL", ""}};
  for (int k = 0; k < 6; ++k) {
    for (int c = 0; c < 3; ++c) {
      EXPECT_EQ(Cell(k, c), expected[k][c]) << "row " << k << " column " << c;
    }
  }
  EXPECT_EQ(Table()->horizontalHeaderItem(2)->text(), "Definizione");
  // Opening selects the first row without a click and fills the boxes from it. The limit of 3 is
  // the length of CAN, the word in that row.
  EXPECT_EQ(Table()->currentRow(), 0);
  EXPECT_EQ(WordBox()->text(), "CAN");
  EXPECT_EQ(WordBox()->maxLength(), 3);
  EXPECT_EQ(DefinitionBox()->text(), "Latra");
  EXPECT_EQ(table->findChild<QLabel*>("Label3")->text(), "1-Orizzontale");
}

TEST_F(TravoBroTest, SelectingRowsMovesTheYellowOutline) {
  Open();
  const QRect across = table->Highlight();
  EXPECT_EQ(across.width(), 3 * across.height()) << "three cells to the right";
  EXPECT_EQ(MiniaturePixel(across.topRight()), QColor(255, 255, 0));

  // Asks for the definition column, yet column 0 becomes the current one: a selection counts by
  // row, whichever cell was asked for.
  Table()->setCurrentCell(3, 2);
  EXPECT_EQ(Table()->currentColumn(), 0);
  EXPECT_EQ(table->findChild<QLabel*>("Label3")->text(), "3-Verticale");
  const QRect down = table->Highlight();
  EXPECT_EQ(down.height(), 3 * down.width());
  EXPECT_EQ(MiniaturePixel(down.bottomLeft()), QColor(255, 255, 0));
  // The left corner is the one to look at. 3 down starts in the last cell of CAN, so the right
  // corner of the old outline lies on the new one and is still yellow.
  EXPECT_EQ(MiniaturePixel(across.topLeft()), QColor(Qt::black)) << "the old outline is black again";
}

TEST_F(TravoBroTest, AChangedDownWordReachesTheGridAndTheRowsOfItsCrossings) {
  Open();
  Table()->setCurrentCell(2, 0);
  // The box holds A.O and takes three characters at most, so it has to be emptied before keys can
  // get in.
  WordBox()->setText("");
  QTest::keyClicks(WordBox(), "amo");
  EXPECT_EQ(WordBox()->text(), "AMO");
  ASSERT_TRUE(table->LeaveWordBox());
  EXPECT_EQ(program.SlotWords(2, 1, Down), "AMO");
  EXPECT_EQ(program.LayoutLines[6], "A.M.O.");
  EXPECT_EQ(Cell(2, 1), "AMO");
  EXPECT_EQ(Cell(4, 1), "AMO") << "4 across shares the new M";
  EXPECT_EQ(Table()->currentRow(), 2) << "the row stays selected";

  table->accept();
  EXPECT_TRUE(program.Modified);
  EXPECT_NE(ReadBytes(program.ScratchFile).find(StoredRow("A.M.O.")), std::string::npos);
}

// Escape closes the window through the rejecting path, but a definition still in the box is stored
// first. Here nothing calls LeaveDefinitionBox, so the key alone has to bring that about.
TEST_F(TravoBroTest, EscapeAfterAChangedDefinitionKeepsItAndSetsModified) {
  Open();
  DefinitionBox()->setFocus();
  DefinitionBox()->setText("Abbaia");
  QTest::keyClick(DefinitionBox(), Qt::Key_Escape);
  EXPECT_FALSE(table->isVisible());
  EXPECT_EQ(program.Definitions(1, 1, Across), "Abbaia");
  EXPECT_TRUE(program.Modified);
  EXPECT_NE(ReadBytes(program.ScratchFile).find("  1  11-Abbaia\r\n"), std::string::npos);
}

TEST_F(TravoBroTest, ARefusedWordKeepsItsRowAndChangesNothing) {
  struct Case {
    const char* word;
    const char* message;
  };
  // The first word fails on its length; the second has the right length and fails on the digit, so
  // each case reaches a different message.
  const Case cases[] = {
      {"CA", "La parola deve avere obbligatoriamente 3 caratteri."},
      {"C4N", "La parola contiene caratteri non ammessi (ammessi solo caratteri alfabetici da A a Z)"},
  };
  for (const Case& c : cases) {
    // Later steps of a round try to leave the box again and may add messages, so the list starts
    // empty for the next case.
    port.shown.clear();
    Open();
    WordBox()->setText(c.word);
    EXPECT_FALSE(table->LeaveWordBox()) << c.word;
    EXPECT_EQ(port.Texts(), std::vector<std::string>{c.message}) << c.word;
    // Row 4 is asked for while the box holds a refused word, and the selection has to return to
    // row 0. Otherwise the box would belong to one row and the highlight to another.
    Table()->setCurrentCell(4, 0);
    EXPECT_EQ(Table()->currentRow(), 0) << c.word;
    EXPECT_EQ(program.LayoutLines[5], "C.A.N.") << c.word;
    EXPECT_EQ(Cell(0, 1), "CAN") << c.word;
    table->reject();
    EXPECT_TRUE(table->isVisible()) << "a refused word keeps the window open: " << c.word;
    // Putting back the word the grid already has is a valid entry and no change, so the window
    // closes and Modified stays false.
    WordBox()->setText("CAN");
    table->reject();
    EXPECT_FALSE(table->isVisible()) << c.word;
  }
  EXPECT_FALSE(program.Modified);
}

// No two white cells touch in this grid, and a single cell is not a word. The boxes stay empty,
// and accepting with no row selected must not count as an edit.
TEST_F(TravoBroTest, AGridWithoutWordsShowsOnlyTheHeader) {
  PutGrid(program, {"*.*", "***", "*.*"});
  Open();
  EXPECT_EQ(Table()->rowCount(), 0);
  EXPECT_EQ(WordBox()->text(), "");
  EXPECT_TRUE(table->Highlight().isNull());
  table->accept();
  EXPECT_FALSE(program.Modified);
}

TEST_F(TravoBroTest, AGridCharacterOutsideTheFormatEndsTheProgram) {
  // Written straight into the middle cell of the second row, so that the window meets the digit
  // while it reads the grid.
  program.LayoutLines[6] = "A.7.O.";
  EXPECT_THROW(Open(), crossword::testing::ProgramEnded);
  EXPECT_EQ(port.Texts(), std::vector<std::string>{"Tipo di file non valido: Esecuzione terminata!"});
}

TEST_F(TravoBroTest, AStoredDefinitionLongerThanTypingAllowsSurvivesVisitingItsBox) {
  // 83 characters, one of them a Windows-1252 byte.
  const std::string stored =
      "Fedele amico dell'uomo che fa la guardia alla casa, abbaia a chi passa, il pi\xF9 noto";
  // The count is in bytes. The space after the escape also ends it, as a hex digit there would be
  // read as part of the number.
  ASSERT_EQ(stored.size(), 83u);
  program.Definitions(1, 1, Across) = stored;
  Open();
  // One byte becomes one character, so the length stays 83. A plain maximum of 60 on the line edit
  // would cut the text when it is set, and leaving the box would then store the shortened text.
  ASSERT_EQ(DefinitionBox()->text().size(), 83) << "shown whole";
  DefinitionBox()->setFocus();
  // A real click, not setCurrentCell, so that the definition box is left the way a user leaves it.
  QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {},
                    Table()->visualItemRect(Table()->item(2, 0)).center());
  ASSERT_EQ(Table()->currentRow(), 2);
  table->LeaveDefinitionBox();
  table->accept();
  EXPECT_EQ(program.Definitions(1, 1, Across), stored);
  EXPECT_FALSE(program.Modified);
}

// Row 1 is CAS down, which has no definition, so the whole limit is available for typing: of 70
// keys the first 60 are kept and 10 are dropped.
TEST_F(TravoBroTest, TypingANewDefinitionStopsAtSixtyCharacters) {
  Open();
  Table()->setCurrentCell(1, 0);
  ASSERT_EQ(DefinitionBox()->text(), "");
  QTest::keyClicks(DefinitionBox(), QString(70, 'x'));
  EXPECT_EQ(DefinitionBox()->text(), QString(60, 'x'));
  table->LeaveDefinitionBox();
  EXPECT_EQ(program.Definitions(1, 1, Down), std::string(60, 'x'));
}

TEST_F(TravoBroTest, TheMiniatureDrawsTheLettersBoldAndItalicAsChosen) {
  // The font choice is set before Open because the miniature is drawn with the window. The image
  // is copied, as the next call destroys the canvas it came from.
  const auto miniature = [this](bool bold, bool italic) {
    program.WindowFontBold = bold;
    program.WindowFontItalic = italic;
    Open();
    return table->findChild<platform::PersistentCanvas*>("Picture1")->Image().copy();
  };
  const auto darkPixels = [](const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        // qGray runs from 0 to 255, so a pixel counts as dark in the lower half; the comparison
        // adds 1 or 0.
        dark += qGray(image.pixel(x, y)) < 128;
      }
    }
    return dark;
  };
  const QImage plain = miniature(false, false);
  const QImage bold = miniature(true, false);
  const QImage italic = miniature(false, true);
  // Asks for over 5 percent more dark pixels, in whole numbers: with 1000 in the plain image the
  // bold one needs at least 1051.
  EXPECT_GT(darkPixels(bold), darkPixels(plain) * 21 / 20) << "bold strokes are thicker";
  EXPECT_FALSE(italic == plain) << "italic letters lean";
  // The control for the italic check: if two equal drawings could differ, a difference between
  // plain and italic would prove nothing.
  EXPECT_TRUE(miniature(false, false) == plain) << "the same choice draws the same pixels";
}

TEST_F(TravoBroTest, AfterARefusedWordTheHighlightedRowIsTheRowOfTheBoxes) {
  Open();
  const QRect outline = table->Highlight();
  WordBox()->setFocus();
  WordBox()->setText("CA");
  QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {},
                    Table()->visualItemRect(Table()->item(4, 1)).center());
  // Lets events still queued by the click run, so that the checks see the final state.
  QCoreApplication::processEvents();
  EXPECT_EQ(Table()->currentRow(), 0);
  // Qt keeps the current row and the selected rows apart, so the current row can be 0 while row 4
  // is still painted as selected. Both are checked.
  const QModelIndexList selected = Table()->selectionModel()->selectedRows();
  ASSERT_EQ(selected.size(), 1);
  EXPECT_EQ(selected.front().row(), 0);
  EXPECT_EQ(table->Highlight(), outline);
  EXPECT_EQ(WordBox()->text(), "CA") << "the refused word waits to be put right";
  EXPECT_EQ(program.LayoutLines[5], "C.A.N.");
}

}  // namespace
}  // namespace editor

namespace editor {
namespace {

// 1 across CASA, 5 down MOLA, 6 across TO, none with a definition; 2 down,
// 3 down and 4 across have empty cells.
class TravoBroSuggestionTest : public ::testing::Test {
 protected:
  TravoBroSuggestionTest() {
    program.View = &view;
    program.ScratchFile = dir / "_travo_.tmp";
    program.Commits = &history;
    PutGrid(program, {"CASA*", "*..*M", "TO**O", "****L", "****A"});
    crossword::ReloadThroughScratch(program);
    // Starts the history after the grid is loaded, so that the setup is not part of what a test
    // can undo.
    history.Restart();
  }
  void Open() {
    table = std::make_unique<TravoBro>(program);
    table->show();
  }
  QListWidget* List() const { return table->findChild<QListWidget*>("ListSuggerimenti"); }
  // Finds a row by its number and direction, such as 5-V, because a number's row depends on how
  // many words come before it. Gives -1 if there is no such row.
  int RowOf(const char* number) const {
    auto* grid = table->findChild<QTableWidget*>("Gitter1");
    for (int k = 0; k < grid->rowCount(); ++k) {
      if (grid->item(k, 0)->text() == number) {
        return k;
      }
    }
    return -1;
  }
  // Runs `step` on the review once it is shown, from inside its own loop.
  void WhenReviewShows(std::function<void(SuggestionReview&)> step) {
    // Must be called before SuggestAll, which returns only after the review is closed. The zero
    // timer fires once an event loop runs, so `step` is captured by value: this function has
    // returned by then. The step has to close the review itself.
    QTimer::singleShot(0, [step] {
      for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* review = qobject_cast<SuggestionReview*>(window); review != nullptr && review->isVisible()) {
          step(*review);
          return;
        }
      }
      // Without this, the cancel test would also pass if no review had opened, since it expects no
      // change.
      ADD_FAILURE() << "no review shown";
    });
  }

  crossword::testing::TestDefinitionSources sources;
  TempDir dir;
  FakeMessagePort port;
  Program program{ProgramKind::Editor, port};
  crossword::HeadlessGridView view{program};
  crossword::UndoHistory history{program};
  std::unique_ptr<TravoBro> table;
};

TEST_F(TravoBroSuggestionTest, TheSelectedWordShowsItsSuggestionsAndAClickStoresOneAsIfTyped) {
  Open();
  ASSERT_EQ(List()->count(), 2);
  EXPECT_EQ(List()->item(0)->text(), "Dimora (sinonimi)");
  EXPECT_EQ(program.Definitions(1, 1, Across), "") << "shown, not written";
  // The list shows a bracketed addition after a suggestion, as in "Dimora (sinonimi)"; what
  // reaches the box and the program is the bare definition.
  QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, List()->visualItemRect(List()->item(1)).center());
  EXPECT_EQ(table->findChild<QLineEdit*>("Text2")->text(), "Abitazione");
  EXPECT_EQ(program.Definitions(1, 1, Across), "Abitazione");

  table->findChild<QTableWidget*>("Gitter1")->setCurrentCell(RowOf("6-O"), 0);
  EXPECT_EQ(List()->item(0)->text(), "Sigla di Torino (convenzione)");
}

TEST_F(TravoBroSuggestionTest, SuggestAllStoresOnlyTheAcceptedRowsAsOneUndoStep) {
  Open();
  // An edit in the boxes first: its own change.
  table->findChild<QLineEdit*>("Text2")->setText("Casetta grande");
  table->LeaveDefinitionBox();
  WhenReviewShows([](SuggestionReview& review) {
    auto* grid = review.findChild<QTableWidget*>("Gitter1");
    ASSERT_EQ(grid->rowCount(), 2) << "CASA has a definition now; the words with empty cells none";
    EXPECT_EQ(grid->item(0, 0)->text(), "5-V");
    EXPECT_EQ(grid->item(0, 1)->text(), "MOLA");
    EXPECT_EQ(grid->item(0, 2)->text(), "Cote");
    EXPECT_EQ(grid->item(1, 1)->text(), "TO");
    EXPECT_EQ(grid->item(1, 2)->text(), "Sigla di Torino");
    // Accepting moves on to the next row, so the rejection that follows falls on TO and not again
    // on MOLA.
    review.AcceptCurrent();
    review.RejectCurrent();
    EXPECT_EQ(grid->item(0, 3)->text(), "accettata");
    EXPECT_EQ(grid->item(1, 3)->text(), "rifiutata");
    EXPECT_EQ(review.Accepted(), (std::vector<int>{0}));
    review.accept();
  });
  // Taken after the box was left, and still two states are added below: the edit in the box
  // becomes a state of its own when SuggestAll starts, apart from the accepted rows.
  const std::size_t before = history.StateCount();
  table->SuggestAll();
  EXPECT_EQ(program.Definitions(5, 2, Down), "Cote");
  EXPECT_EQ(program.Definitions(1, 3, Across), "") << "rejected";
  EXPECT_EQ(program.Definitions(1, 1, Across), "Casetta grande");
  EXPECT_EQ(history.StateCount(), before + 2) << "the box's edit, then the accepted rows";
  EXPECT_EQ(table->findChild<QTableWidget*>("Gitter1")->item(RowOf("5-V"), 2)->text(), "Cote");

  table->done(QDialog::Accepted);
  ASSERT_TRUE(history.Undo());
  EXPECT_EQ(program.Definitions(5, 2, Down), "");
  EXPECT_EQ(program.Definitions(1, 1, Across), "Casetta grande") << "one step takes back the suggestions only";
}

TEST_F(TravoBroSuggestionTest, ACancelledReviewWritesNothing) {
  Open();
  WhenReviewShows([](SuggestionReview& review) {
    // A row is accepted first, to show that cancelling drops even the choices already made.
    review.AcceptCurrent();
    review.reject();
  });
  const std::size_t before = history.StateCount();
  table->SuggestAll();
  EXPECT_EQ(program.Definitions(1, 1, Across), "");
  EXPECT_EQ(history.StateCount(), before);
}

}  // namespace
}  // namespace editor

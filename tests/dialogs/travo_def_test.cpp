/*
 * Tests the dialog that edits one word of the grid and its definition, searches the vocabulary for
 * words that fit, and in the editor variant suggests definitions. Both fixtures have an Open that
 * puts the column, row and direction into the program before building the dialog, which takes its
 * word from there. Widgets are reached by object name. Picking a found word or a suggestion
 * changes a box and nothing else; the program's words and definitions change when the dialog is
 * accepted. The boxes hold Unicode text, while definitions are stored as Windows-1252 bytes.
 */
#include "dialogs/travo_def.h"

#include <QApplication>
#include <QCheckBox>
#include <QListView>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include "definition_sources_fixture.h"
#include "fake_message_port.h"
#include "layout_text.h"
#include "model/vocabulary/vocabulary.h"
#include "model/vocabulary/vocabulary_writer.h"
#include "platform/persistent_canvas.h"
#include "platform/three_d_controls.h"
#include "temp_dir.h"

namespace dialogs {
namespace {

using crossword::Across;
using crossword::Down;
using crossword::Program;
using crossword::ProgramKind;
using crossword::testing::FakeMessagePort;
using crossword::testing::PutGrid;
using crossword::testing::ReadBytes;
using crossword::testing::TempDir;

// Provides a small vocabulary and a grid in which one word is complete, one is partly filled and
// one has just two cells.
class TravoDefTest : public ::testing::Test {
 protected:
  TravoDefTest() {
    crossword::VocabularyWords words;
    // The index is the word length. The words are deliberately out of alphabetical order, MELA
    // before MALA, so a search that sorted its results would be noticed.
    words[4] = {"CASA", "MELA", "MALA", "MULA", "MOLA", "MOLE"};
    EXPECT_TRUE(crossword::WriteVocabulary(dir / "LESSICO.DAT", "prova", words));
    // The file must be written and named here before the index is loaded from it.
    program.VocabFile = dir / "LESSICO.DAT";
    crossword::LoadVocabIndex(program);
    program.View = &view;
    program.ScratchFile = dir / "_travo_.tmp";
    // MOLA across 1 at (1,1); down 4 at (4,1) reads "A.."; across 6 at
    // (3,3) has two letters.
    PutGrid(program, {"MOLA*", "....*", "**..*"});
    program.Definitions(1, 1, Across) = "Pietra per affilare";
    // With these values the lower right corner of cell (1,1) is at x = 10 + 40 = 50 and y = 40 +
    // 40 = 80, which the test of the dialog's position expects.
    program.CellSize = 40;
    program.GridLeft = 10;
    program.GridTop = 40;
  }

  // The dialog is shown without a modal loop, so a test can go straight on with it. The parameter
  // dir is the direction and hides the fixture's temporary folder of the same name.
  std::unique_ptr<TravoDef> Open(int col, int row, int dir) {
    program.EditCol = col;
    program.EditRow = row;
    program.EditDir = dir;
    auto dialog = std::make_unique<TravoDef>(program, WordDialogVariant::Editor, nullptr);
    dialog->show();
    return dialog;
  }
  template <typename T>
  static T* Child(const TravoDef& dialog, const QString& name) {
    // ASSERT macros work only in functions that return void, so a missing widget is reported with
    // EXPECT and returned as null.
    T* child = dialog.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
  }
  // The numbers run against what one might expect: Text2 holds the word and Text1 the definition.
  static QLineEdit* WordBox(const TravoDef& d) { return Child<QLineEdit>(d, "Text2"); }
  static QLineEdit* DefinitionBox(const TravoDef& d) { return Child<QLineEdit>(d, "Text1"); }
  static void Click(const TravoDef& d, const QString& name) {
    QTest::mouseClick(Child<QAbstractButton>(d, name), Qt::LeftButton);
  }

  // The order of the members matters: program is built from port and view from program, so each
  // must be declared after the one it needs.
  TempDir dir;
  FakeMessagePort port;
  Program program{ProgramKind::Editor, port};
  crossword::HeadlessGridView view{program};
};

TEST_F(TravoDefTest, TheDialogShowsTheWordItsNumberAndItsDefinition) {
  const auto dialog = Open(1, 1, Across);
  EXPECT_EQ(dialog->windowTitle(), "Edit definizioni");
  EXPECT_EQ(Child<QLabel>(*dialog, "Label1")->text(), " 1 Orizzontale");
  EXPECT_EQ(WordBox(*dialog)->text(), "MOLA");
  EXPECT_EQ(WordBox(*dialog)->maxLength(), 4);
  EXPECT_EQ(DefinitionBox(*dialog)->text(), "Pietra per affilare");
  EXPECT_EQ(DefinitionBox(*dialog)->maxLength(), 60);
  // The dialog has 15 check boxes, numbered from 0, and shows as many as the word has letters.
  // Label2(1) is therefore the second letter, the O of MOLA.
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(Child<QCheckBox>(*dialog, QString("Check3D1(%1)").arg(i))->isVisible(), i < 4) << i;
  }
  EXPECT_EQ(Child<QLabel>(*dialog, "Label2(1)")->text(), "O");
}

TEST_F(TravoDefTest, HidingALetterSearchesTheWordsKeepingTheOthersInVocabularyOrder) {
  const auto dialog = Open(1, 1, Across);
  // Clearing box 1 frees the O, which leaves the pattern M.LA. CASA fails on its first letter and
  // MOLE on its last; the other four words match.
  Click(*dialog, "Check3D1(1)");
  EXPECT_FALSE(Child<QLabel>(*dialog, "Label2(1)")->isVisible());
  WordBox(*dialog)->setText("XXXX");  // later typing does not change the pattern
  Click(*dialog, "Command3D4");
  auto* combo = Child<QComboBox>(*dialog, "Combo1");
  QStringList found;
  for (int i = 0; i < combo->count(); ++i) {
    found << combo->itemText(i);
  }
  EXPECT_EQ(found, (QStringList{"MELA", "MALA", "MULA", "MOLA"}));
  EXPECT_EQ(combo->currentText(), "MELA");
  EXPECT_EQ(Child<QLabel>(*dialog, "Label5")->text(), "Trov.: 4");
  EXPECT_EQ(program.MousePointer, 0);

  // Emitting the signal directly stands for a user's choice in the list. Row 2 is MULA, counted
  // from 0.
  combo->activated(2);
  EXPECT_EQ(WordBox(*dialog)->text(), "MULA") << "an entry of the list fills the word box";
}

TEST_F(TravoDefTest, AnEmptyCellStartsAsAFreePositionAndASearchWithoutMatchesSaysZero) {
  // Column 4 reads A and two empty cells from top to bottom, so the word is "A..".
  const auto dialog = Open(4, 1, Down);
  ASSERT_EQ(WordBox(*dialog)->text(), "A..");
  EXPECT_EQ(Child<QLabel>(*dialog, "Label1")->text(), " 4 Verticale");
  // A given letter starts ticked, which keeps it in the pattern; an empty cell starts unticked
  // with its letter hidden.
  EXPECT_TRUE(Child<QCheckBox>(*dialog, "Check3D1(0)")->isChecked());
  EXPECT_FALSE(Child<QCheckBox>(*dialog, "Check3D1(2)")->isChecked());
  EXPECT_FALSE(Child<QLabel>(*dialog, "Label2(2)")->isVisible());
  Click(*dialog, "Command3D4");
  // The vocabulary holds four-letter words alone, so a slot of three cells finds nothing.
  EXPECT_EQ(Child<QLabel>(*dialog, "Label5")->text(), "Trov.: 0");
  EXPECT_EQ(Child<QComboBox>(*dialog, "Combo1")->currentText(), "");
}

// Such a word still opens in the dialog, but the search button, the result list and the check box
// are hidden.
TEST_F(TravoDefTest, ATwoLetterWordOffersNoSearch) {
  const auto dialog = Open(3, 3, Across);
  ASSERT_EQ(WordBox(*dialog)->text(), "..");
  EXPECT_FALSE(Child<QAbstractButton>(*dialog, "Command3D4")->isVisible());
  EXPECT_FALSE(Child<QComboBox>(*dialog, "Combo1")->isVisible());
  EXPECT_FALSE(Child<QCheckBox>(*dialog, "Check3D1(0)")->isVisible());
}

TEST_F(TravoDefTest, LowerCaseLettersTypedIntoTheWordBoxBecomeUpperCase) {
  const auto dialog = Open(1, 1, Across);
  // The box is already full with its four letters, so it must be emptied before keys can have an
  // effect.
  WordBox(*dialog)->clear();
  QTest::keyClicks(WordBox(*dialog), "melax");
  EXPECT_EQ(WordBox(*dialog)->text(), "MELA") << "at most the slot's length";
}

// The limit of the box stops words that are too long, so a short one is what the length check has
// to catch. "mola" is refused because setText skips the change to upper case that typed letters
// get. The dot is allowed, as the next test shows.
TEST_F(TravoDefTest, AWordOfTheWrongLengthOrWithOtherCharactersIsRefusedAndNothingIsStored) {
  struct Case {
    const char* word;
    const char* message;
  };
  const Case cases[] = {
      {"MOL", "La parola deve avere obbligatoriamente 4 caratteri."},
      {"MO1A", "La parola contiene caratteri non ammessi (ammessi solo caratteri alfabetici da A a Z)"},
      {"mola", "La parola contiene caratteri non ammessi (ammessi solo caratteri alfabetici da A a Z)"},
      {"M LA", "La parola contiene caratteri non ammessi (ammessi solo caratteri alfabetici da A a Z)"},
  };
  for (const Case& c : cases) {
    port.shown.clear();
    const auto dialog = Open(1, 1, Across);
    WordBox(*dialog)->setText(c.word);
    // The definition is valid on its own; it must still not be stored while the word beside it is
    // refused.
    DefinitionBox(*dialog)->setText("Nuova");
    Click(*dialog, "Command3D1");
    EXPECT_EQ(port.Texts(), std::vector<std::string>{c.message}) << c.word;
    EXPECT_TRUE(dialog->isVisible()) << c.word;
    EXPECT_EQ(program.Definitions(1, 1, Across), "Pietra per affilare") << c.word;
    EXPECT_EQ(program.SlotWords(1, 1, Across), "MOLA") << c.word;
  }
}

TEST_F(TravoDefTest, OkStoresTheDefinitionAndAChangedWordWithDotsForEmptyCells) {
  const auto dialog = Open(1, 1, Across);
  // The dot stands for an empty cell, so "M.LE" passes the check and clears the second cell of the
  // slot.
  WordBox(*dialog)->setText("M.LE");
  DefinitionBox(*dialog)->setText("Città sul mare");
  // Return in the definition box accepts the dialog just as its OK button does.
  QTest::keyClick(DefinitionBox(*dialog), Qt::Key_Return);
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(program.SlotWords(1, 1, Across), "M.LE");
  EXPECT_EQ(program.Definitions(1, 1, Across), "Citt\xE0 sul mare") << "stored as Windows-1252";
}

TEST_F(TravoDefTest, EscapeDiscardsBothBoxes) {
  const auto dialog = Open(1, 1, Across);
  WordBox(*dialog)->setText("MELA");
  DefinitionBox(*dialog)->setText("Frutto");
  // Escape must drop both changes together, although the word and the definition would each have
  // been valid.
  QTest::keyClick(DefinitionBox(*dialog), Qt::Key_Escape);
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  EXPECT_EQ(program.SlotWords(1, 1, Across), "MOLA");
  EXPECT_EQ(program.Definitions(1, 1, Across), "Pietra per affilare");
}

TEST_F(TravoDefTest, ADefinitionRefusesCharactersWindows1252CannotHold) {
  const auto dialog = Open(1, 1, Across);
  QLineEdit* box = DefinitionBox(*dialog);
  box->clear();
  // One character that does not fit refuses the whole insertion: ó exists in Windows-1252, but Ł
  // and ź do not, so not even the d gets in.
  box->insert("Łódź");
  box->insert(QString::fromUtf8("\xF0\x9F\x8D\x8E"));  // an emoji
  EXPECT_EQ(box->text(), "");
  box->insert("Perché");
  EXPECT_EQ(box->text(), "Perché");
  // The box holds 6 characters, so 54 of the 61 fit before the limit of 60 is reached.
  box->insert(QString(61, 'x'));
  EXPECT_EQ(box->text().size(), 60);
}

TEST_F(TravoDefTest, HelpShowsItsText) {
  const auto dialog = Open(1, 1, Across);
  Click(*dialog, "Command3D3");
  ASSERT_EQ(port.shown.size(), 1u);
  EXPECT_EQ(port.shown[0].text.rfind("Inserire la definizione della parola", 0), 0u);
  // The help text is checked at its start and at one passage further on, not word for word.
  EXPECT_NE(port.shown[0].text.find("(MELA, MALA, MULA, MOLA) dalla quale è possibile"), std::string::npos);
}

TEST_F(TravoDefTest, TheDialogOpensAtTheLowerRightCornerOfTheCellInsideTheScreen) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const auto inside = Open(1, 1, Across);
  EXPECT_EQ(inside->pos(), QPoint(50, 80));
  // The corner of the cell now lies 20 pixels from the right and lower edges of the screen. A
  // dialog placed there would run off it, so it is moved back until its own edges meet those of
  // the screen.
  program.GridLeft = screen.width() - 60;
  program.GridTop = screen.height() - 60;
  const auto clipped = Open(1, 1, Across);
  EXPECT_EQ(clipped->x(), screen.width() - clipped->width());
  EXPECT_EQ(clipped->y(), screen.height() - clipped->height());
}

// 83 characters, one of them a Windows-1252 byte: more than may be typed.
const std::string LongDefinition =
    "Pietra dura a grana fine che serve per affilare le lame, usata dall'arrotino perch\xE8";

TEST_F(TravoDefTest, AStoredDefinitionLongerThanTypingAllowsSurvivesOkUntouched) {
  ASSERT_EQ(LongDefinition.size(), 83u);
  // Return and the OK button are tried separately, as both accept the dialog and neither may
  // shorten the text.
  for (const bool byEnter : {true, false}) {
    SCOPED_TRACE(byEnter ? "Enter" : "OK");
    program.Definitions(1, 1, Across) = LongDefinition;
    // Cleared in each round, so that the check at the end speaks of this dialog alone.
    program.Modified = false;
    const auto dialog = Open(1, 1, Across);
    // A QLineEdit cuts text set beyond its maximum length, so the limit of 60 cannot be in force
    // when a longer definition is loaded.
    EXPECT_EQ(DefinitionBox(*dialog)->text().size(), 83) << "shown whole";
    if (byEnter) {
      QTest::keyClick(DefinitionBox(*dialog), Qt::Key_Return);
    } else {
      Click(*dialog, "Command3D1");
    }
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(program.Definitions(1, 1, Across), LongDefinition);
    // Accepting a definition that was not changed must not mark the crossword as modified.
    EXPECT_FALSE(program.Modified);
  }
}

TEST_F(TravoDefTest, TypingANewDefinitionStopsAtSixtyCharacters) {
  // The down word has no definition yet, so the box starts empty and the usual limit applies: 60
  // of the 70 keys are taken.
  const auto dialog = Open(4, 1, Down);
  ASSERT_EQ(DefinitionBox(*dialog)->text(), "");
  QTest::keyClicks(DefinitionBox(*dialog), QString(70, 'x'));
  EXPECT_EQ(DefinitionBox(*dialog)->text(), QString(60, 'x'));
  QTest::keyClick(DefinitionBox(*dialog), Qt::Key_Return);
  EXPECT_EQ(program.Definitions(4, 1, Down), std::string(60, 'x'));
}

// Five-letter words "AAAAA", "AAAAB", ... in the order they were written.
std::vector<std::string> GeneratedWords(int count) {
  std::vector<std::string> words;
  words.reserve(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k) {
    std::string word(5, 'A');
    // Writes k as a number in base 26 with A as zero, filling the word from its last letter. For k
    // = 27 the remainders are 1 and 1, which gives "AAABB". Five letters allow 11,881,376
    // different words, far more than the test asks for.
    for (int i = 4, rest = k; i >= 0; --i, rest /= 26) {
      word[static_cast<std::size_t>(i)] = static_cast<char>('A' + rest % 26);
    }
    words.push_back(word);
  }
  return words;
}

TEST_F(TravoDefTest, ALargeSearchResultOpensAsAListOfUniformRowsOverTheResultItself) {
  constexpr int Count = 100000;
  crossword::VocabularyWords words;
  words[5] = GeneratedWords(Count);
  ASSERT_TRUE(crossword::WriteVocabulary(dir / "GRANDE.DAT", "grande", words));
  program.VocabFile = dir / "GRANDE.DAT";
  crossword::LoadVocabIndex(program);
  // A slot of five empty cells has no fixed letter, so the search matches every generated word.
  PutGrid(program, {".....", "*****"});
  const auto dialog = Open(1, 1, Across);
  Click(*dialog, "Command3D4");
  EXPECT_EQ(Child<QLabel>(*dialog, "Label5")->text(), "Trov.: 100000");

  auto* combo = Child<QComboBox>(*dialog, "Combo1");
  // The cast gives null if the combo uses another kind of view, and the assertion then ends the
  // test before the pointer is used.
  auto* list = qobject_cast<QListView*>(combo->view());
  ASSERT_NE(list, nullptr);
  // With uniform sizes Qt need not measure each row, which matters when a list of 100000 rows
  // opens.
  EXPECT_TRUE(list->uniformItemSizes());
  // The second opening shows that neither showing nor hiding the list leaves rows behind.
  for (int opening = 1; opening <= 2; ++opening) {
    SCOPED_TRACE(opening);
    combo->showPopup();
    EXPECT_EQ(list->model(), combo->model()) << "the list shows the combo's own rows";
    ASSERT_EQ(list->model()->rowCount(), Count) << "no copy added to the rows";
    EXPECT_EQ(list->model()->index(0, 0).data().toString(), "AAAAA");
    // Checking the last row as well as the first shows that the list reaches the end of the result
    // in the order written.
    EXPECT_EQ(list->model()->index(Count - 1, 0).data().toString(), QString::fromStdString(words[5].back()));
    combo->hidePopup();
  }
}

}  // namespace
}  // namespace dialogs

namespace dialogs {
namespace {

// Works without a vocabulary, since suggestions come from the definition sources. The first word
// already has a definition, so a test can tell a changed box from a stored change; the two empty
// cells at (2,2) make a word that is not complete.
class TravoDefSuggestionTest : public ::testing::Test {
 protected:
  TravoDefSuggestionTest() {
    program.View = &view;
    program.ScratchFile = dir / "_travo_.tmp";
    // MOLA across 1; TO across 3 at (1,3).
    crossword::testing::PutGrid(program, {"MOLA", "*..*", "TO**"});
    program.Definitions(1, 1, crossword::Across) = "Vecchia definizione";
  }
  std::unique_ptr<TravoDef> Open(int col, int row, int dir, WordDialogVariant variant) {
    program.EditCol = col;
    program.EditRow = row;
    program.EditDir = dir;
    auto dialog = std::make_unique<TravoDef>(program, variant, nullptr);
    dialog->show();
    return dialog;
  }
  // Returns the rows as the user reads them, with the source in brackets after the suggestion.
  static QStringList Rows(const QListWidget& list) {
    QStringList rows;
    for (int k = 0; k < list.count(); ++k) {
      rows.append(list.item(k)->text());
    }
    return rows;
  }

  // Declared first, so the sources exist before the program is built and are destroyed after it.
  crossword::testing::TestDefinitionSources sources;
  crossword::testing::TempDir dir;
  crossword::testing::FakeMessagePort port;
  crossword::Program program{crossword::ProgramKind::Editor, port};
  crossword::HeadlessGridView view{program};
};

TEST_F(TravoDefSuggestionTest, SuggerisciListsTheSuggestionsWithTheirSourceAndAClickFillsOnlyTheBox) {
  auto dialog = Open(1, 1, crossword::Across, WordDialogVariant::Editor);
  auto* list = dialog->findChild<QListWidget*>("ListSuggerimenti");
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isHidden()) << "nothing is shown before it is asked for";
  // Noted before the list appears, to show later that the dialog grows to make room for it.
  const int height = dialog->height();
  // Alt+S, the button's own key, reaches an active window.
  dialog->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  auto* button = dialog->findChild<QAbstractButton*>("CommandSuggerisci");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->shortcut(), QKeySequence("Alt+S"));
  QTest::keyClick(dialog->findChild<QLineEdit*>("Text1"), Qt::Key_S, Qt::AltModifier);
  // A shortcut clicks the button after a short animation.
  for (int waited = 0; list->isHidden() && waited < 5000; waited += 20) {
    QTest::qWait(20);
  }
  EXPECT_FALSE(list->isHidden());
  EXPECT_GT(dialog->height(), height);
  EXPECT_EQ(Rows(*list), (QStringList{"Cote (sinonimi)", "Macina (sinonimi)", "Pietra per affilare (sinonimi)"}));
  EXPECT_EQ(program.Definitions(1, 1, crossword::Across), "Vecchia definizione") << "nothing written yet";

  auto* box = dialog->findChild<QLineEdit*>("Text1");
  // The mouse event goes to the viewport, because that is the widget that receives clicks in a Qt
  // list, and the rectangle of the item is given in its coordinates. Row 1 reads "Macina
  // (sinonimi)", but the box must get the word without its source.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
  EXPECT_EQ(box->text(), "Macina");
  EXPECT_EQ(program.Definitions(1, 1, crossword::Across), "Vecchia definizione") << "the box only";
  // The box can still be edited, and OK stores what it holds.
  QTest::keyClicks(box, " da mulino");
  // Accepting is the step that stores the box: "Macina" and the typed " da mulino" arrive as one
  // definition.
  dialog->Accept();
  EXPECT_EQ(program.Definitions(1, 1, crossword::Across), "Macina da mulino");
}

TEST_F(TravoDefSuggestionTest, EnterOnASuggestionTakesItAndLeavesTheDialogOpen) {
  auto dialog = Open(1, 1, crossword::Across, WordDialogVariant::Editor);
  dialog->Suggest();
  auto* list = dialog->findChild<QListWidget*>("ListSuggerimenti");
  ASSERT_EQ(list->count(), 3);
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Down);
  // The row is asserted before Return is pressed, so the text expected below belongs to a known
  // suggestion.
  ASSERT_EQ(list->currentRow(), 1);
  // In the definition box Return would accept the dialog. In the list it must take the suggestion
  // instead, and the dialog stays open with nothing stored.
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(dialog->findChild<QLineEdit*>("Text1")->text(), "Macina");
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(program.Definitions(1, 1, crossword::Across), "Vecchia definizione") << "the box only";
}

TEST_F(TravoDefSuggestionTest, AnnullaAfterAChosenSuggestionStoresNothing) {
  // The word at (1,3) is TO, which starts without a definition, so anything stored by mistake
  // would show in the last check.
  auto dialog = Open(1, 3, crossword::Across, WordDialogVariant::Editor);
  dialog->Suggest();
  auto* list = dialog->findChild<QListWidget*>("ListSuggerimenti");
  ASSERT_GE(list->count(), 1);
  EXPECT_EQ(list->item(0)->text(), "Sigla di Torino (convenzione)");
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
  EXPECT_EQ(dialog->findChild<QLineEdit*>("Text1")->text(), "Sigla di Torino");
  // Escape comes after the suggestion has filled the box, and the program's definition must still
  // be empty.
  QTest::keyClick(dialog->findChild<QLineEdit*>("Text1"), Qt::Key_Escape);
  EXPECT_EQ(program.Definitions(1, 3, crossword::Across), "");
}

TEST_F(TravoDefSuggestionTest, AWordWithEmptyCellsGetsNoSuggestionAndTheSolverNoButton) {
  // The word at (2,2) consists of two empty cells, so there is nothing to look up, and the list
  // shows a single note instead.
  auto dialog = Open(2, 2, crossword::Across, WordDialogVariant::Editor);
  dialog->Suggest();
  auto* list = dialog->findChild<QListWidget*>("ListSuggerimenti");
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->item(0)->text(), "Nessun suggerimento");
  // The note is an ordinary row of the list and can be clicked, but it must not be taken over as a
  // definition.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
  EXPECT_EQ(dialog->findChild<QLineEdit*>("Text1")->text(), "") << "the note is no definition";

  auto solver = Open(1, 1, crossword::Across, WordDialogVariant::Solver);
  // A null result means that the solver's dialog does not contain the list at all, rather than
  // keeping it hidden as the editor's does at first.
  EXPECT_EQ(solver->findChild<QListWidget*>("ListSuggerimenti"), nullptr);
  EXPECT_EQ(solver->findChild<QAbstractButton*>("CommandSuggerisci"), nullptr);
}

}  // namespace
}  // namespace dialogs

/*
 * Drives the export and import dialogs from the choice of a file name to the file on disk or the
 * crossword in the program. Most tests pass a scripted chooser in place of the file dialog and a
 * fake port in place of message boxes, so no window opens and each question can be checked. The
 * last two tests omit the chooser and operate the real Qt dialog from a timer while the call under
 * test is blocked in it. Round trips change a definition between export and import, so that a
 * restored text proves the file was read.
 */
#include "dialogs/exchange_dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <filesystem>

#include "fake_message_port.h"
#include "layout_text.h"
#include "model/exchange/ipuz_format.h"
#include "temp_dir.h"

namespace dialogs {
namespace {

namespace fs = std::filesystem;
using crossword::testing::FakeMessagePort;
using crossword::testing::PutGrid;
using crossword::testing::ReadBytes;
using crossword::testing::TempDir;
using crossword::testing::WriteBytes;

// A chooser that answers with a fixed name and remembers what it was asked.
struct ScriptedChooser {
  // Left empty, it plays the user who cancels the chooser.
  QString answer;
  QString caption, proposal, filter;
  bool forSaving = false;
  int calls = 0;

  // The function returned holds a pointer to this object, so the chooser must outlive it. The
  // answer is read at the time of the call, which lets a test change it between two dialogs.
  FileChooser Get() {
    return [this](QWidget*, const QString& c, const QString& p, const QString& f, bool s) {
      ++calls, caption = c, proposal = p, filter = f, forSaving = s;
      return answer;
    };
  }
};

class ExchangeDialogsTest : public ::testing::Test {
 protected:
  // The grid has a letter in every white cell, so exports have no incomplete grid to report. The
  // stem of CurrentFile is what the proposals are built from: mio.tvg gives mio.ipuz, mio.puz or
  // mio.xd.
  ExchangeDialogsTest() {
    program.ScratchFile = dir / "_travo_.tmp";
    program.View = &view;
    PutGrid(program, {"MARE", "ALI*", "RODI"});
    program.Definitions(1, 1, crossword::Across) = "Distesa salata";
    program.CurrentFile = (dir / "mio.tvg").string();
  }
  QString Path(const char* name) const { return QString::fromStdString((dir / name).string()); }

  TempDir dir;
  FakeMessagePort port;
  crossword::Program program{crossword::ProgramKind::Editor, port};
  crossword::HeadlessGridView view{program};
  ScriptedChooser chooser;
};

// A name typed without extension gets one, uscita becoming uscita.ipuz, while vecchio.puz already
// has its own and is not given a second.
TEST_F(ExchangeDialogsTest, ExportProposesTheCrosswordsNameAndAddsTheExtension) {
  chooser.answer = Path("uscita");
  ASSERT_TRUE(ExportIpuz(program, nullptr, chooser.Get()));
  EXPECT_EQ(chooser.caption, "Esporta ipuz");
  EXPECT_EQ(chooser.proposal, Path("mio.ipuz"));
  EXPECT_EQ(chooser.filter, "Cruciverba ipuz (*.ipuz)");
  EXPECT_TRUE(chooser.forSaving);
  EXPECT_TRUE(crossword::ReadIpuz(ReadBytes(dir / "uscita.ipuz")).crossword);

  chooser.answer = Path("pagina");
  ASSERT_TRUE(ExportWebPage(program, nullptr, chooser.Get()));
  // Searching backwards from position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(ReadBytes(dir / "pagina.html").rfind("<!DOCTYPE html>", 0), 0u);
  chooser.answer = Path("vecchio.puz");
  ASSERT_TRUE(ExportPuz(program, nullptr, chooser.Get()));
  // The signature of a .puz file starts at offset 2, after a two-byte checksum.
  EXPECT_EQ(ReadBytes(dir / "vecchio.puz").substr(2, 11), "ACROSS&DOWN");
  EXPECT_TRUE(port.shown.empty());
}

TEST_F(ExchangeDialogsTest, ReplacingAFileIsAskedAndCancelKeepsIt) {
  WriteBytes(dir / "c.ipuz", "mio");
  chooser.answer = Path("c.ipuz");
  // Answers are queued before the call that will ask: Cancel serves the first export, and the Ok
  // pushed later serves the second.
  port.answers.push_back(crossword::MessageAnswer::Cancel);
  EXPECT_FALSE(ExportIpuz(program, nullptr, chooser.Get()));
  ASSERT_EQ(port.shown.size(), 1u);
  EXPECT_EQ(port.shown[0].text, "Il file c.ipuz esiste già; vuoi riscriverlo?");
  EXPECT_EQ(port.shown[0].title, "Salvataggio file");
  EXPECT_EQ(ReadBytes(dir / "c.ipuz"), "mio");
  port.answers.push_back(crossword::MessageAnswer::Ok);
  EXPECT_TRUE(ExportIpuz(program, nullptr, chooser.Get()));
  EXPECT_NE(ReadBytes(dir / "c.ipuz"), "mio");
}

TEST_F(ExchangeDialogsTest, CancellingTheChooserDoesNothing) {
  chooser.answer.clear();
  EXPECT_FALSE(ExportPuz(program, nullptr, chooser.Get()));
  EXPECT_FALSE(ImportPuz(program, nullptr, chooser.Get()));
  // Two calls show that both functions did reach the chooser and returned false because of its
  // empty answer.
  EXPECT_EQ(chooser.calls, 2);
  EXPECT_TRUE(port.shown.empty());
  EXPECT_EQ(program.CurrentFile, (dir / "mio.tvg").string());
}

TEST_F(ExchangeDialogsTest, ImportOpensANewCrosswordOrRefusesWithAMessage) {
  chooser.answer = Path("uscita.ipuz");
  ASSERT_TRUE(ExportIpuz(program, nullptr, chooser.Get()));
  // Emptied so that the list compared at the end holds just the refusal of the broken file.
  port.shown.clear();
  program.Definitions(1, 1, crossword::Across) = "cambiata dopo";
  ASSERT_TRUE(ImportIpuz(program, nullptr, chooser.Get()));
  EXPECT_EQ(chooser.caption, "Importa ipuz");
  EXPECT_FALSE(chooser.forSaving);
  // The crossword takes the name of a new one and not that of the imported file.
  EXPECT_EQ(program.CurrentFile, "NUOVOSCH.TVG");
  EXPECT_EQ(program.Definitions(1, 1, crossword::Across), "Distesa salata");

  // Six bytes are too few even for the header, so the import must refuse the file and say why.
  WriteBytes(dir / "rotto.puz", "ACROSS");
  chooser.answer = Path("rotto.puz");
  EXPECT_FALSE(ImportPuz(program, nullptr, chooser.Get()));
  EXPECT_EQ(port.Texts(), std::vector<std::string>{"Il file non è un file .puz valido."});
}

TEST_F(ExchangeDialogsTest, XdGoesOutAndComesBackAndJpzComesIn) {
  chooser.answer = Path("uscita");
  ASSERT_TRUE(ExportXd(program, nullptr, chooser.Get()));
  EXPECT_EQ(chooser.caption, "Esporta XD");
  EXPECT_EQ(chooser.proposal, Path("mio.xd"));
  EXPECT_EQ(chooser.filter, "Cruciverba XD (*.xd)");
  // An XD clue line carries direction and number, the definition, then the answer after a tilde.
  EXPECT_NE(ReadBytes(dir / "uscita.xd").find("A1. Distesa salata ~ MARE\n"), std::string::npos);
  program.Definitions(1, 1, crossword::Across) = "cambiata dopo";
  chooser.answer = Path("uscita.xd");
  ASSERT_TRUE(ImportXd(program, nullptr, chooser.Get()));
  EXPECT_EQ(chooser.caption, "Importa XD");
  EXPECT_EQ(program.Definitions(1, 1, crossword::Across), "Distesa salata");

  // The root element is opened and not closed, which makes the XML incomplete.
  WriteBytes(dir / "rotto.jpz", "<crossword-compiler>");
  chooser.answer = Path("rotto.jpz");
  port.shown.clear();
  EXPECT_FALSE(ImportJpz(program, nullptr, chooser.Get()));
  EXPECT_EQ(chooser.caption, "Importa JPZ");
  EXPECT_EQ(chooser.filter, "Cruciverba JPZ (*.jpz *.xml)");
  EXPECT_EQ(port.Texts(), std::vector<std::string>{"Il file non è un file .jpz valido (XML danneggiato o incompleto)."});
  // A refused import leaves the crossword that was open as it was.
  EXPECT_EQ(program.Definitions(1, 1, crossword::Across), "Distesa salata");

  // An editor's XML is a JPZ by its content, whatever its name.
  std::string cells;
  // Columns and rows count from 1 while the string of letters counts from 0: row 2, column 3 gives
  // 3 * 1 + 2 = 5, the O that ends REO. The rows are ORA, REO and ARE.
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 3; ++c) {
      cells += "<cell x=\"" + std::to_string(c) + "\" y=\"" + std::to_string(r) + "\" solution=\"" +
               std::string(1, "ORAREOARE"[3 * (r - 1) + (c - 1)]) + "\"/>";
    }
  }
  // The clue names its word by id, and the word names its cells: x from 1 to 3 on row 1. That is
  // how the text ends up as the across definition at (1, 1).
  WriteBytes(dir / "editore.xml", "<crossword-compiler><rectangular-puzzle><crossword><grid width=\"3\" height=\"3\">" +
                                      cells + "</grid><word id=\"1\" x=\"1-3\" y=\"1\"/><clues><clue word=\"1\">Prezioso"
                                      "</clue></clues></crossword></rectangular-puzzle></crossword-compiler>");
  chooser.answer = Path("editore.xml");
  EXPECT_TRUE(ImportJpz(program, nullptr, chooser.Get()));
  EXPECT_EQ(program.Definitions(1, 1, crossword::Across), "Prezioso");
}

// The real chooser, driven as a user would: type a name, press the button.
TEST_F(ExchangeDialogsTest, TheQtChooserIsItalianAndReturnsTheTypedName) {
  QString labels;
  // Queued before the export because that call does not return while the dialog is open. The timer
  // fires inside the dialog's own event loop, where the dialog is already the active modal widget.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    labels = dialog->labelText(QFileDialog::FileName) + "|" + dialog->labelText(QFileDialog::Accept) + "|" +
             dialog->labelText(QFileDialog::Reject) + "|" + dialog->windowTitle();
    // The box is found by the object name Qt gives it, which requires Qt's own dialog and not the
    // one of the system.
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    // The box shows the proposal without its folder.
    EXPECT_EQ(name->text(), "mio.puz");
    name->setText("scelto.puz");
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
  });
  ASSERT_TRUE(ExportPuz(program, nullptr));
  EXPECT_EQ(labels, "Nome file:|&Salva|&Annulla|Esporta .puz");
  EXPECT_TRUE(fs::exists(dir / "scelto.puz"));
}

// What Qt leaves to the system's locale ("Folder", "unknown", English dates)
// is Italian too, no heading is cut, and the keyboard starts in "Nome file".
TEST_F(ExchangeDialogsTest, TheQtChooserListsFilesInItalianWithTheCursorInTheNameBox) {
  fs::create_directory(dir / "sotto");
  WriteBytes(dir / "schema.xd", "Title: x\n");
  const QString before = QDir::currentPath();
  // The directory with the two entries is made current for the chooser and restored after it
  // closes.
  QDir::setCurrent(QString::fromStdString(dir.path().string()));
  QStringList seen;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    auto* list = dialog->findChild<QTreeView*>("treeView");
    ASSERT_NE(list, nullptr);
    // Focus arrives through events, so the wait keeps the loop running, for at most five seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == name; }, 5000))
        << "the keyboard is in " << QApplication::focusWidget()->objectName().toStdString();
    const QAbstractItemModel* model = list->model();
    // Gives -1 until the model knows the name. Qt's file model fills in the background, so the
    // rows are polled before being read, and looked up again at each use because they can move.
    const auto row = [&](const QString& file) {
      const QModelIndexList found = model->match(model->index(0, 0, list->rootIndex()), Qt::DisplayRole, file);
      return found.isEmpty() ? -1 : found.first().row();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return row("sotto") >= 0 && row("schema.xd") >= 0; }, 5000));
    for (const QString& file : {QString("sotto"), QString("schema.xd")}) {
      // Columns 2 and 3 are type and date, so seen ends up as folder type, folder date, file type,
      // file date.
      seen << model->index(row(file), 2, list->rootIndex()).data().toString();
      seen << model->index(row(file), 3, list->rootIndex()).data().toString();
    }
    QHeaderView* header = list->header();
    for (int column = 0; column < header->count(); ++column) {
      const QString heading = model->headerData(column, Qt::Horizontal).toString();
      EXPECT_GE(header->sectionSize(column), header->fontMetrics().horizontalAdvance(heading))
          << heading.toStdString() << " is cut";
    }
    // Closing the dialog by rejection is what lets ImportXd return, and return false.
    dialog->reject();
  });
  EXPECT_FALSE(ImportXd(program, nullptr));
  QDir::setCurrent(before);
  // Stops here if the timer's function left early, since the lines below index up to 3.
  ASSERT_EQ(seen.size(), 4);
  EXPECT_EQ(seen[0].toStdString(), "Cartella");
  EXPECT_EQ(seen[2].toStdString(), "File XD");
  const QRegularExpression italianDate("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d$");
  EXPECT_TRUE(italianDate.match(seen[1]).hasMatch()) << seen[1].toStdString();
  EXPECT_TRUE(italianDate.match(seen[3]).hasMatch()) << seen[3].toStdString();
}

}  // namespace
}  // namespace dialogs

"""The programs driven as a user drives them, on a virtual display with a
window manager (E2E_WM=openbox) or without one (E2E_WM=none)."""

import os
import re
import shutil
import subprocess
import tempfile
import unittest

import desktop as desk
from grid_on_screen import canvas_top, find_grid
from layouts import CANE, layout, read_layout, record, stored_row, words_in_order

BIN_DIR = os.environ["BIN_DIR"]
QUADRIVO = os.path.join(BIN_DIR, "quadrivo")
DIPANERO = os.path.join(BIN_DIR, "dipanero")
OPEN_EDITOR = "Quadrivo - Apertura layout parole crociate"
SAVE_EDITOR = "Quadrivo - Salvataggio"
OPEN_SOLVER = "Dipanero - Apertura layout parole crociate"
PRIMO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "esempi", "primo.tvg")
READ_ERROR = "Errore di lettura del file!"


def read_error(path):
    """The read error as the box log shows it: the text, then the file."""
    return f"{READ_ERROR} {path}"
WRITE_ERROR = "Errore di scrittura del file!"


def full_disk_error(path):
    """The write error of a full disk as the box log shows it."""
    return f"{WRITE_ERROR} {path} Il disco è pieno."

DESKTOP = None


def setUpModule():
    global DESKTOP
    DESKTOP = desk.Desktop(os.environ.get("E2E_WM", "openbox") != "none")
    DESKTOP.start()


def tearDownModule():
    DESKTOP.stop()


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


class Flow(unittest.TestCase):
    """A fresh folder per test, directly under /tmp (so the folder list
    reaches it in two steps), and the programs started in it."""

    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="e2e-flows-", dir="/tmp")
        self.programs = []
        self.mounts = []

    def tearDown(self):
        failed = any(error for _, error in (self._outcome.result.errors + self._outcome.result.failures)
                     if _ is self)
        out = os.environ.get("E2E_OUT")
        if failed and out:
            os.makedirs(out, exist_ok=True)
            DESKTOP.screenshot(os.path.join(out, self.id().split(".")[-1] + ".png"))
        reports = []
        for program in self.programs:
            try:
                program.stop()
            except AssertionError as report:
                reports.append(str(report))
        for mount in reversed(self.mounts):
            subprocess.run(["umount", "-l", mount], stderr=subprocess.DEVNULL)
        shutil.rmtree(self.work, ignore_errors=True)
        if reports:
            raise AssertionError("\n".join(reports))

    def start(self, binary, *args):
        program = desk.Program(DESKTOP, binary, args, workdir=self.work)
        self.programs.append(program)
        title = "Quadrivo" if binary == QUADRIVO else "Dipanero"
        program.main = program.window(title, exact=False, timeout=desk.START_TIMEOUT)
        program.focused(program.main)
        return program

    def box(self, program, count, text=None, title=None):
        """Waits for the count-th message box; checks its text; its window."""
        shown = program.message(count)
        if text is not None:
            self.assertEqual(shown, text)
        title = title or ("Quadrivo" if program.name == "quadrivo" else "Dipanero")
        if program.main is None:
            # A box at start-up: the main window still has the same title.
            both = desk.wait_for("the main window and the box", lambda: sorted(
                w for w, t in program.windows().items() if t == title)[-2:] if len(
                    [t for t in program.windows().values() if t == title]) >= 2 else None)
            program.main = both[0]
            return both[1]
        return desk.wait_for("the box " + repr(title), lambda: next(
            (w for w, t in program.windows().items() if t == title and w != program.main), None))

    def open_with_dialog(self, program, path, title=OPEN_EDITOR):
        DESKTOP.key("F3")
        dialog = program.window(title)
        program.focused(dialog)
        DESKTOP.type(path)
        DESKTOP.key("Return")
        return dialog

    def wait_opened(self, program, path):
        program.window("%s - Cruciverba" % ("Quadrivo" if program.name == "quadrivo" else "Dipanero"),
                       exact=False)
        desk.wait_for("the caption to name the file",
                      lambda: any(t.endswith(path) for t in program.windows().values()))

    def settle(self, program):
        """A round trip through the information box: the main window is
        activated again (and reloads its scratch copy) at least twice."""
        for _ in range(2):
            self.about_round_trip(program)

    def activate(self, window):
        """Gives `window` the keyboard as a user does: through the window
        manager, or straight to it without one."""
        DESKTOP.xdotool("windowactivate" if DESKTOP.window_manager else "windowfocus", window)

    def other_window(self):
        """A window of another program, on top of the others."""
        other = DESKTOP.launch(["xmessage", "-geometry", "+600+600", "Un altro programma"])
        self.addCleanup(other.terminate)
        return int(desk.wait_for("the other program's window", lambda: DESKTOP.windows_named("^xmessage$"))[0])

    def shortcut_works(self, program):
        """The keyboard is in the main window and a shortcut typed there
        opens the information box."""
        program.focused(program.main)
        self.about_round_trip(program)

    def about_round_trip(self, program):
        """F4 opens the information box with the keyboard, Enter closes it
        and the keyboard is back in the main window."""
        DESKTOP.key("F4")
        about = program.window("Info su " + ("Quadrivo" if program.name == "quadrivo" else "Dipanero"))
        program.focused(about)
        DESKTOP.key("Return")
        program.gone(about)
        program.focused(program.main)

    def small_disk(self, kilobytes=256):
        if os.geteuid() != 0:
            self.skipTest("mounting a small file system needs root (as in CI)")
        mount = os.path.join(self.work, "disco")
        os.mkdir(mount)
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=%dk" % kilobytes, "tmpfs", mount], check=True)
        self.mounts.append(mount)
        return mount

    @staticmethod
    def fill(mount):
        try:
            with open(os.path.join(mount, "riempitivo"), "wb") as filler:
                while True:
                    filler.write(b"\0" * 4096)
                    filler.flush()
        except OSError:
            pass


class DamagedFiles(Flow):
    GOOD = stored_row("C.A.N.E.")

    def damaged(self):
        whole = layout(4, 3, ["C.A.N.E.", "A.****R.", "S.O.L.E."])
        return whole[:len(whole) - 6]  # cut inside the last grid line

    def test_a_damaged_file_from_the_open_dialog_is_told_once(self):
        path = os.path.join(self.work, "rotto.tvg")
        write(path, self.damaged())
        editor = self.start(QUADRIVO)
        dialog = self.open_with_dialog(editor, path)
        box = self.box(editor, 1, read_error(path))
        DESKTOP.key("Return")
        editor.gone(box)
        editor.gone(dialog)
        self.wait_opened(editor, path)
        self.settle(editor)
        self.assertEqual(editor.messages(), [read_error(path)])
        scratch = read(editor.scratch_file()).split(b"\r\n")
        self.assertEqual(len(scratch), 8, "header and three whole grid lines")
        self.assertEqual(scratch[:6], self.damaged().split(b"\r\n")[:6], "what was read")
        # The first save asks where rather than writing over what was not read.
        DESKTOP.key("ctrl+s")
        save = editor.window(SAVE_EDITOR)
        editor.focused(save)
        DESKTOP.key("Escape")
        editor.gone(save)
        editor.focused(editor.main)
        self.assertEqual(read(path), self.damaged(), "the damaged file is as it was")

    def test_a_damaged_file_on_the_command_line_is_told_once(self):
        path = os.path.join(self.work, "rotto.tvg")
        write(path, self.damaged())
        editor = desk.Program(DESKTOP, QUADRIVO, [path], workdir=self.work)
        self.programs.append(editor)
        box = self.box(editor, 1, read_error(path))
        DESKTOP.key("Return")
        editor.gone(box)
        editor.window("Quadrivo - Cruciverba", exact=False)
        editor.focused(editor.main)
        self.settle(editor)
        self.assertEqual(editor.messages(), [read_error(path)])

    def test_a_trailing_end_of_file_mark_opens_without_a_message(self):
        path = os.path.join(self.work, "dos.tvg")
        write(path, CANE + b"\x1a")
        solver = self.start(DIPANERO)
        self.open_with_dialog(solver, path, OPEN_SOLVER)
        self.wait_opened(solver, path)
        self.settle(solver)
        self.assertEqual(solver.messages(), [])


class Keyboard(Flow):
    def test_after_a_message_the_open_dialog_has_the_keyboard_and_stays_on_top(self):
        path = os.path.join(self.work, "cane.tvg")
        write(path, CANE)
        editor = self.start(QUADRIVO)
        dialog = self.open_with_dialog(editor, os.path.join(self.work, "manca.tvg"))
        box = self.box(editor, 1, "Errore: file inesistente!")
        stack = DESKTOP.stacking()
        self.assertLess(stack.index(editor.main), stack.index(box))
        DESKTOP.key("Return")
        editor.gone(box)
        editor.focused(dialog)
        stack = DESKTOP.stacking()
        self.assertLess(stack.index(editor.main), stack.index(dialog), "the dialog stays above its window")
        DESKTOP.type(path)  # the name box has the keyboard, its text selected
        DESKTOP.key("Return")
        editor.gone(dialog)
        self.wait_opened(editor, path)

    def test_shortcuts_work_again_after_the_information_box(self):
        editor = self.start(QUADRIVO)
        self.settle(editor)
        DESKTOP.key("F3")
        dialog = editor.window(OPEN_EDITOR)
        editor.focused(dialog)
        DESKTOP.key("Escape")
        editor.gone(dialog)
        editor.focused(editor.main)

    def test_the_new_crossword_dialog_keeps_the_keyboard_after_its_message(self):
        editor = self.start(QUADRIVO)
        DESKTOP.key("ctrl+u")
        dialog = editor.window("Quadrivo - Nuovo cruciverba")
        editor.focused(dialog)
        DESKTOP.type("2")
        DESKTOP.key("Return")
        box = self.box(editor, 1, "Numero caselle orizzontali consentito da 3 a 25.")
        DESKTOP.key("Return")
        editor.gone(box)
        editor.focused(dialog)
        stack = DESKTOP.stacking()
        self.assertLess(stack.index(editor.main), stack.index(dialog))


class FullDisk(Flow):
    def open_changed(self, program, path):
        self.open_with_dialog(program, path)
        self.wait_opened(program, path)
        DESKTOP.key("alt+e")
        DESKTOP.key("c")  # Aggiungi Colonna
        desk.wait_for("the fifth column", lambda: any("5x3" in t for t in program.windows().values()))

    def test_a_failed_save_leaves_the_old_file_and_no_temporary_file(self):
        disk = self.small_disk()
        path = os.path.join(disk, "cane.tvg")
        write(path, CANE)
        editor = self.start(QUADRIVO)
        self.open_changed(editor, path)
        self.fill(disk)
        DESKTOP.key("ctrl+s")
        box = self.box(editor, 1, full_disk_error(path))
        DESKTOP.key("Return")
        editor.gone(box)
        self.assertEqual(read(path), CANE)
        self.assertEqual(sorted(os.listdir(disk)), ["cane.tvg", "riempitivo"])

    def test_exit_after_a_failed_save_keeps_the_program_and_the_change(self):
        disk = self.small_disk()
        path = os.path.join(disk, "cane.tvg")
        write(path, CANE)
        editor = self.start(QUADRIVO)
        self.open_changed(editor, path)
        self.fill(disk)
        DESKTOP.key("ctrl+F4")
        question = self.box(editor, 1, title="Modifica del file corrente")
        DESKTOP.key("Return")  # OK: save
        editor.gone(question)
        box = self.box(editor, 2, full_disk_error(path))
        DESKTOP.key("Return")
        editor.gone(box)
        self.assertTrue(editor.running())
        editor.focused(editor.main)
        self.assertTrue(any("5x3" in t for t in editor.windows().values()), "the change is still there")
        self.assertEqual(read(path), CANE)

    def test_a_printout_to_pdf_on_a_full_disk_keeps_the_older_pdf(self):
        disk = self.small_disk()
        path = os.path.join(disk, "cane.tvg")
        pdf = os.path.join(disk, "cane.pdf")
        write(path, CANE)
        write(pdf, b"%PDF-1.4 una stampa di prima\n%%EOF\n")
        editor = self.start(QUADRIVO)
        self.open_with_dialog(editor, path)
        self.wait_opened(editor, path)
        self.fill(disk)
        DESKTOP.key("ctrl+p")
        # No printer: the page's file is named in a dialog, which asks
        # before replacing the older one.
        dialog = editor.window("Quadrivo - Stampa su file PDF")
        editor.focused(dialog)
        DESKTOP.key("Return")
        question = self.box(editor, 1, title="Salvataggio file")
        self.assertIn("cane.pdf", editor.messages()[0])
        DESKTOP.key("Return")
        editor.gone(question)
        box = self.box(editor, 2)
        self.assertNotIn("salvata nel file", editor.messages()[1], "no success on a full disk")
        DESKTOP.key("Return")
        editor.gone(box)
        editor.focused(dialog)
        DESKTOP.key("Escape")
        editor.gone(dialog)
        self.assertEqual(read(pdf), b"%PDF-1.4 una stampa di prima\n%%EOF\n")
        self.assertEqual(sorted(os.listdir(disk)), ["cane.pdf", "cane.tvg", "riempitivo"])


class TwoPrograms(Flow):
    def test_saving_over_a_file_another_editor_changed_asks_first(self):
        path = os.path.join(self.work, "cane.tvg")
        write(path, CANE)
        first = self.start(QUADRIVO)
        self.open_with_dialog(first, path)
        self.wait_opened(first, path)

        second = self.start(QUADRIVO)
        self.open_with_dialog(second, path)
        self.wait_opened(second, path)
        DESKTOP.key("alt+e")
        DESKTOP.key("c")  # Aggiungi Colonna
        desk.wait_for("the fifth column", lambda: any("5x3" in t for t in second.windows().values()))
        DESKTOP.key("ctrl+s")
        theirs = desk.wait_for("the second editor's save", lambda: read(path) != CANE and read(path))
        self.assertEqual(second.messages(), [])
        second.stop()

        subprocess.run(["xdotool", "windowactivate" if DESKTOP.window_manager else "windowfocus",
                        str(first.main)], env=DESKTOP.env)
        first.focused(first.main)
        DESKTOP.key("alt+e")
        DESKTOP.key("r")  # Aggiungi Riga
        desk.wait_for("the fourth row", lambda: any("4x4" in t for t in first.windows().values()))
        DESKTOP.key("ctrl+s")
        box = self.box(first, 1, title="Salvataggio file")
        self.assertIn("modificato da un altro programma", first.messages()[0])
        DESKTOP.key("Escape")  # Annulla: nothing is saved
        first.gone(box)
        self.assertEqual(read(path), theirs)
        first.focused(first.main)
        DESKTOP.key("ctrl+s")
        box = self.box(first, 2, title="Salvataggio file")
        DESKTOP.key("Return")  # a reflexive Enter is No: the other work stays
        first.gone(box)
        first.focused(first.main)
        self.assertEqual(read(path), theirs)
        DESKTOP.key("ctrl+s")
        box = self.box(first, 3, title="Salvataggio file")
        DESKTOP.key("alt+s")  # Sì
        first.gone(box)
        desk.wait_for("the overwrite", lambda: b"Dimensioni : 04x04" in read(path))


class LongDefinitions(Flow):
    LONG = "Definizione molto lunga che supera di gran lunga i sessanta caratteri previsti, 83 c"

    def test_the_words_table_keeps_a_long_definition_that_was_not_edited(self):
        self.assertGreater(len(self.LONG), 60)
        text = layout(4, 3, ["C.A.N.E.", "A.****R.", "S.O.L.E."], [record(1, 1, 1, self.LONG)])
        path = os.path.join(self.work, "lunga.tvg")
        write(path, text)
        editor = self.start(QUADRIVO)
        self.open_with_dialog(editor, path)
        self.wait_opened(editor, path)
        DESKTOP.key("ctrl+w")
        table = editor.window(" ")
        editor.focused(table)
        DESKTOP.key("Tab", "Tab", "Tab")  # into the definition and out of it again
        DESKTOP.key("Escape")
        editor.gone(table)
        editor.focused(editor.main)
        DESKTOP.key("ctrl+s")
        DESKTOP.key("ctrl+F4")  # unchanged: no question, the program ends
        desk.wait_for("the editor to end", lambda: not editor.running())
        self.assertEqual(editor.messages(), [])
        self.assertEqual(read(path), text)


class SolverFolders(Flow):
    def test_a_folder_chosen_in_the_open_dialog_is_where_save_as_saves(self):
        disk = self.small_disk()
        folder = os.path.join(disk, "giochi")
        os.mkdir(folder)
        path = os.path.join(folder, "cane.tvg")
        write(path, CANE)
        solver = self.start(DIPANERO)
        DESKTOP.key("F3")
        dialog = solver.window(OPEN_SOLVER)
        solver.focused(dialog)
        DESKTOP.key("Tab", "Tab", "Tab")  # the drive list: the small disk is a drive
        DESKTOP.type(disk)
        DESKTOP.key("shift+Tab", "End")  # the folder list: "giochi", the last child
        DESKTOP.key("Return")  # Enter in the folder list opens the folder, nothing more
        DESKTOP.key("Escape")  # neither does Escape close the dialog
        DESKTOP.key("shift+Tab", "shift+Tab")
        DESKTOP.type("cane.tvg")
        DESKTOP.key("Return")
        solver.gone(dialog)
        self.wait_opened(solver, path)
        self.assertEqual(solver.messages(), [])

        DESKTOP.key("alt+f")
        DESKTOP.key("c")  # Salva con nome
        save = solver.window("Dipanero- Salvataggio")
        solver.focused(save)
        DESKTOP.key("Tab")
        DESKTOP.type("copia")
        DESKTOP.key("Return")
        solver.gone(save)
        desk.wait_for("copia.tvg in the chosen folder", lambda: os.path.exists(os.path.join(folder, "copia.tvg")))
        self.assertFalse(os.path.exists(os.path.join(BIN_DIR, "copia.tvg")))


class SolverPause(Flow):
    """Leaving the solver pauses its clock; a cancelled Open after coming
    back is still the same game, marks, selection and all."""

    @staticmethod
    def clock_right(screen, top):
        """The right end of the clock's text in the strip under the menu
        bar: " (in pausa)" makes it longer. The buttons lie left of x=200,
        the strip's own text at its right end."""
        ends = [x for y in range(top + 2, top + 26) for x in range(200, 900) if sum(screen.at(x, y)) < 200]
        return max(ends, default=0)

    def test_a_cancelled_open_after_a_pause_keeps_the_revealed_letters(self):
        path = os.path.join(self.work, "primo.tvg")
        shutil.copyfile(PRIMO, path)
        cols, rows, grid = read_layout(path)
        words = words_in_order(cols, rows, grid)
        solver = self.start(DIPANERO, path)
        top = desk.wait_for("the menu bar", lambda: canvas_top(DESKTOP.capture()))
        left, grid_top, size = desk.wait_for("the grid drawn",
                                             lambda: find_grid(DESKTOP.capture(), top + 30, cols, rows))

        def pixels(screen, cell, matches):
            x, y = left + cell[0] * size, grid_top + cell[1] * size
            return screen.count(x + 2, y + 2, x + size - 2, y + size - 2, matches)

        word = words[0]
        letters = [grid[r][c][0] for c, r in word]
        revealed, wrong = word[0], word[2]

        def marks_shown():
            screen = DESKTOP.capture()
            corner = pixels(screen, revealed, lambda p: p == (128, 0, 0))
            strike = pixels(screen, wrong, lambda p: p[0] > 180 and p[1] < 80 and p[2] < 80)
            # The word's tint, deeper on the cursor's cell.
            tinted = [pixels(screen, cell, lambda p: p[0] > 240 and p[1] > 180 and p[2] < 180) for cell in word]
            return corner > size // 4 and strike > size // 2 and min(tinted) > size * size // 4

        # Across half of the word's first cell, above its diagonal.
        DESKTOP.click(left + revealed[0] * size + size * 3 // 4, grid_top + revealed[1] * size + size // 4)
        DESKTOP.key("ctrl+r", "Right")  # Rivela lettera, then the next cell
        DESKTOP.type((letters[1] + ("Q" if letters[2] != "Q" else "K") + "".join(letters[3:])).lower())
        DESKTOP.key("ctrl+k")  # Controlla parola: a red strike on the wrong letter
        desk.wait_for("the corner mark, the red strike and the selection", marks_shown)

        running = self.clock_right(DESKTOP.capture(), top)
        self.assertGreater(running, 0, "the clock shown")
        other = self.other_window()
        # Open (F3) and "Importa ipuz...", the File menu's fourth entry, each
        # cancelled after a pause: the save question, then the dialog.
        cancelled = [(["F3"], OPEN_SOLVER), (["alt+f", "Down", "Down", "Down", "Return"], "Importa ipuz")]
        for count, (keys, title) in enumerate(cancelled, 1):
            with self.subTest(dialog=title):
                self.activate(other)
                desk.wait_for("the keyboard in the other window", lambda: DESKTOP.focused_window() == other)
                desk.wait_for("the clock paused", lambda: self.clock_right(DESKTOP.capture(), top) > running + 30)
                self.activate(solver.main)
                solver.focused(solver.main)
                DESKTOP.key(*keys)
                question = self.box(solver, count, title="Modifica del file corrente")
                DESKTOP.key("Escape")  # Annulla: nothing saved
                solver.gone(question)
                dialog = solver.window(title)
                solver.focused(dialog)
                DESKTOP.key("Escape")
                solver.gone(dialog)
                solver.focused(solver.main)
                desk.wait_for("the same marks and selection after the cancelled dialog", marks_shown, timeout=10)

        DESKTOP.key("Left")
        DESKTOP.type(letters[2].lower())
        filled = set(word)
        for cells in words[1:]:
            DESKTOP.key("Tab")
            empty = [i for i, cell in enumerate(cells) if cell not in filled]
            DESKTOP.type("".join(grid[r][c][0] for c, r in cells[empty[0] if empty else 0:]).lower())
            filled.update(cells)
        DESKTOP.key("ctrl+c")
        report = solver.message(len(cancelled) + 1)
        self.assertTrue(report.startswith("Bravo! hai risolto il cruciverba in "), report)
        self.assertTrue(report.endswith(", con 1 lettera rivelata"), report)


class ExportKeyboard(Flow):
    """Each export dialog, cancelled or saved, gives the keyboard back to
    the main window, with a window manager or without one."""

    # Entry, as many Up keys from the File menu's first entry, the dialog's
    # title and the file it saves.
    # Up presses from the end of the File menu: Esci, File recenti (the
    # crossword opened is there), Stampa, ...
    EXPORTS = [("Esporta PDF...", 5, "Quadrivo - Esporta PDF", "cane.pdf"),
               ("Esporta ipuz...", 9, "Esporta ipuz", "cane.ipuz")]

    def test_shortcuts_work_after_each_export_dialog(self):
        path = os.path.join(self.work, "cane.tvg")
        write(path, CANE)
        editor = self.start(QUADRIVO, path)
        editor.window("Quadrivo - Cruciverba", exact=False)
        for entry, ups, title, saved in self.EXPORTS:
            for key, outcome in (("Escape", "Annulla"), ("Return", "Salva")):
                with self.subTest(entry=entry, outcome=outcome):
                    # Each from a main window with the keyboard, whatever the
                    # one before left.
                    self.activate(editor.main)
                    editor.focused(editor.main)
                    DESKTOP.key("alt+f")
                    DESKTOP.key(*["Up"] * ups)
                    DESKTOP.key("Return")
                    dialog = editor.window(title)
                    editor.focused(dialog)
                    DESKTOP.key(key)
                    editor.gone(dialog)
                    if outcome == "Salva":
                        desk.wait_for(saved, lambda: os.path.exists(os.path.join(self.work, saved)))
                    self.shortcut_works(editor)
        self.assertEqual(editor.messages(), [])


class ScreenFit(Flow):
    """Windows that open as large as the screen allows, or against its
    edge, keep their window manager's frame on the screen too."""

    def outer(self, window):
        """The window with its frame: left, top, right, bottom (exclusive)."""
        info = desk.run(["xwininfo", "-id", str(window)], DESKTOP.env)
        value = {key: int(re.search(key + r":\s+(-?\d+)", info).group(1))
                 for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
        extents = desk.run(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"], DESKTOP.env, check=False) or ""
        found = re.search(r"= (\d+), (\d+), (\d+), (\d+)", extents)
        left, right, top, bottom = map(int, found.groups()) if found else (0, 0, 0, 0)
        x, y = value["Absolute upper-left X"], value["Absolute upper-left Y"]
        return x - left, y - top, x + value["Width"] + right, y + value["Height"] + bottom

    def test_the_words_table_and_the_help_stay_within_the_screen(self):
        path = os.path.join(self.work, "cane.tvg")
        write(path, CANE)
        editor = self.start(QUADRIVO, path)
        editor.window("Quadrivo - Cruciverba", exact=False)
        screen = desk.run(["xwininfo", "-root"], DESKTOP.env)
        width = int(re.search(r"Width:\s+(\d+)", screen).group(1))
        height = int(re.search(r"Height:\s+(\d+)", screen).group(1))
        for key in ("ctrl+w", "F1"):
            with self.subTest(key=key):
                self.activate(editor.main)
                editor.focused(editor.main)
                DESKTOP.key(key)
                shown = desk.wait_for("a window over the editor's", lambda: next(
                    (w for w in editor.windows() if w != editor.main and DESKTOP.focused_window() == w), None))

                def inside():
                    left, top, right, bottom = self.outer(shown)
                    return left >= 0 and top >= 0 and right <= width and bottom <= height

                try:
                    desk.wait_for("the window and its frame within the screen", inside, timeout=10)
                except desk.TimedOut:
                    self.fail("%s: %s reaches past the %dx%d screen" % (key, self.outer(shown), width, height))
                DESKTOP.key("Escape")
                editor.gone(shown)


class CompleteFillKeyboard(Flow):
    """Annulla during a fill gives the keyboard back to the main window,
    with a window manager or without one."""

    def model(self, cols, rows):
        """The grid of a model of TRAVONEW.DAT, as layout rows."""
        models, grid = [], []
        with open(os.path.join(BIN_DIR, "TRAVONEW.DAT"), encoding="cp1252") as data:
            for line in data.read().splitlines():
                if len(line) == 1:
                    models.append(grid)
                    grid = []
                elif line:
                    grid.append(line)
        found = next(m for m in models if len(m) == rows and len(m[0]) == cols)
        return ["".join("**" if ch == "*" else ".." for ch in row) for row in found]

    def test_annulla_during_a_fill_gives_the_keyboard_back(self):
        # No fill of this model is known: the search runs until stopped.
        path = os.path.join(self.work, "vuoto.tvg")
        write(path, layout(13, 13, self.model(13, 13)))
        editor = self.start(QUADRIVO, path)
        self.wait_opened(editor, path)
        self.activate(editor.main)
        editor.focused(editor.main)
        DESKTOP.key("ctrl+r")
        question = editor.window("Riempimento completo")
        editor.focused(question)
        DESKTOP.key("Return")
        editor.gone(question)
        progress = editor.window("Riempimento completo")
        editor.focused(progress)
        DESKTOP.key("Escape")
        editor.gone(progress)
        self.shortcut_works(editor)
        self.assertEqual(editor.messages(), [])


class DialogBeside(Flow):
    """Under a window manager a click on the editor's main window, disabled
    while the new-crossword or the open dialog is beside it, hands the
    keyboard back to that dialog."""

    def click_main_window(self, editor, dialog):
        x, y, width, height = DESKTOP.geometry(editor.main)
        dx, dy, dwidth, dheight = DESKTOP.geometry(dialog)
        point = (x + 40, y + height - 40)
        self.assertFalse(dx <= point[0] < dx + dwidth and dy <= point[1] < dy + dheight, "a point of the main window")
        DESKTOP.click(*point)
        editor.focused(dialog)
        stack = DESKTOP.stacking()
        self.assertLess(stack.index(editor.main), stack.index(dialog), "the dialog above its window")

    def test_a_click_on_the_main_window_gives_the_keyboard_back_to_the_dialog(self):
        if not DESKTOP.window_manager:
            self.skipTest("without a window manager a click moves no keyboard")
        path = os.path.join(self.work, "cane.tvg")
        write(path, CANE)
        editor = self.start(QUADRIVO)
        with self.subTest(dialog="Nuovo cruciverba"):
            DESKTOP.key("ctrl+u")
            dialog = editor.window("Quadrivo - Nuovo cruciverba")
            editor.focused(dialog)
            self.click_main_window(editor, dialog)
            DESKTOP.type("2")  # into the column count, still selected
            DESKTOP.key("Return")
            box = self.box(editor, 1, "Numero caselle orizzontali consentito da 3 a 25.")
            DESKTOP.key("Return")
            editor.gone(box)
            editor.focused(dialog)
            DESKTOP.key("Escape")
            editor.gone(dialog)
        with self.subTest(dialog="Apertura"):
            editor.focused(editor.main)
            DESKTOP.key("F3")
            dialog = editor.window(OPEN_EDITOR)
            editor.focused(dialog)
            self.click_main_window(editor, dialog)
            DESKTOP.type(path)  # into the name box, its text selected
            DESKTOP.key("Return")
            editor.gone(dialog)
            self.wait_opened(editor, path)

if __name__ == "__main__":
    unittest.main()

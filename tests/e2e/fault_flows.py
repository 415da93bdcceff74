"""The programs under faults a user or an administrator meets: a temporary
folder that cannot be used, a file that cannot be read, the session ended
from outside. On a virtual display with a window manager (E2E_WM=openbox)
or without one (E2E_WM=none)."""

import glob
import os
import signal
import unittest

import desktop as desk
from grid_on_screen import find_grid
from layouts import CANE, layout, stored_row
from test_flows import DIPANERO, QUADRIVO, Flow, read, read_error, write
import test_flows

RESTORE = "Ripristina il cruciverba non salvato?"
GATTO = layout(5, 3, ["G.A.T.T.O.", "A.****R.*.", "S.O.L.E.*."])


def setUpModule():
    test_flows.setUpModule()


def tearDownModule():
    test_flows.tearDownModule()


class Faults(Flow):
    def desktop(self):
        return test_flows.DESKTOP

    def start_with(self, binary, env, *args):
        program = desk.Program(self.desktop(), binary, args, workdir=self.work, env=env)
        self.programs.append(program)
        title = "Quadrivo" if binary == QUADRIVO else "Dipanero"
        program.main = program.window(title, exact=False, timeout=desk.START_TIMEOUT)
        program.focused(program.main)
        return program

    def add_column(self, program, size):
        self.desktop().key("alt+e")
        self.desktop().key("c")  # Aggiungi Colonna
        desk.wait_for("the added column", lambda: any(size in t for t in program.windows().values()))

    def activate(self, program):
        d = self.desktop()
        desk.run(["xdotool", "windowactivate" if d.window_manager else "windowfocus", str(program.main)], d.env)
        program.focused(program.main)


class UnusableTemporaryFolder(Faults):
    def test_two_editors_keep_their_own_scratch_copies_when_tmpdir_cannot_be_used(self):
        run = os.path.join(self.work, "run")
        os.mkdir(run, 0o700)
        env = {"TMPDIR": os.path.join(self.work, "manca"), "XDG_RUNTIME_DIR": run}
        a, b = os.path.join(self.work, "a.tvg"), os.path.join(self.work, "b.tvg")
        write(a, CANE)
        write(b, GATTO)
        first = self.start_with(QUADRIVO, env)
        self.open_with_dialog(first, a)
        self.wait_opened(first, a)
        second = self.start_with(QUADRIVO, env)
        self.open_with_dialog(second, b)
        self.wait_opened(second, b)
        self.add_column(second, "6x3")

        self.activate(first)
        self.desktop().key("ctrl+s")
        self.settle(first)
        self.assertIn(b"Dimensioni : 04x03", read(a), "a.tvg holds its own crossword")
        self.assertEqual(read(b), GATTO)
        self.assertFalse(glob.glob(os.path.join(self.work, "_travo_.tmp")))
        self.assertFalse(glob.glob(os.path.join(self.work, "quadrivo-*")))
        self.assertEqual(len(glob.glob(os.path.join(run, "quadrivo-*", "_travo_.tmp"))), 2)
        self.assertEqual(first.messages() + second.messages(), [])

    def check_starts_and_opens(self, env, where):
        path = os.path.join(self.work, "cane.tvg")
        write(path, CANE)
        editor = self.start_with(QUADRIVO, env)
        self.open_with_dialog(editor, path)
        self.wait_opened(editor, path)
        self.settle(editor)
        self.assertEqual(editor.messages(), [])
        scratch = glob.glob(os.path.join(where, "quadrivo-*", "_travo_.tmp"))
        self.assertEqual(len(scratch), 1, "the scratch copy in " + where)
        self.assertEqual(read(scratch[0]), CANE)

    def test_a_missing_tmpdir_at_start_falls_back_to_the_runtime_folder(self):
        run = os.path.join(self.work, "run")
        os.mkdir(run, 0o700)
        self.check_starts_and_opens({"TMPDIR": os.path.join(self.work, "manca"), "XDG_RUNTIME_DIR": run}, run)

    def test_without_a_runtime_folder_the_cache_takes_the_scratch_copy(self):
        home = os.path.join(self.work, "casa")
        os.mkdir(home)
        self.check_starts_and_opens({"TMPDIR": os.path.join(self.work, "manca"), "XDG_RUNTIME_DIR": None,
                                     "HOME": home}, os.path.join(home, ".cache", "cruciverba"))

    def test_a_full_tmpdir_at_start_does_not_end_the_editor(self):
        disk = self.small_disk(64)
        self.fill(disk)
        run = os.path.join(self.work, "run")
        os.mkdir(run, 0o700)
        self.check_starts_and_opens({"TMPDIR": disk, "XDG_RUNTIME_DIR": run}, run)
        self.assertEqual(os.listdir(disk), ["riempitivo"])


class UnreadableFile(Faults):
    def test_a_file_that_ends_before_its_size_leaves_the_window_as_it_was(self):
        path = os.path.join(self.work, "cane.tvg")
        short = os.path.join(self.work, "corto.tvg")
        cut = b"Autore     : Prova\r\nData       : 01-02-2026\r\n"
        write(path, CANE)
        write(short, cut)
        editor = self.start(QUADRIVO)
        self.open_with_dialog(editor, path)
        self.wait_opened(editor, path)
        self.open_with_dialog(editor, short)
        box = self.box(editor, 1, read_error(short))
        self.desktop().key("Return")
        editor.gone(box)
        dialog = editor.window(test_flows.OPEN_EDITOR)
        editor.focused(dialog)
        self.desktop().key("Escape")
        editor.gone(dialog)
        editor.focused(editor.main)
        self.settle(editor)
        titles = list(editor.windows().values())
        self.assertTrue(any(t.endswith(path) for t in titles), titles)
        self.add_column(editor, "5x3")
        self.desktop().key("ctrl+s")
        desk.wait_for("the save into cane.tvg", lambda: b"Dimensioni : 05x03" in read(path))
        self.settle(editor)
        self.assertEqual(read(short), cut, "the file that could not be read is never written")
        self.assertEqual(editor.messages(), [read_error(short)])

    def test_a_file_of_another_format_picked_in_apri_is_told_and_both_programs_go_on(self):
        path = os.path.join(self.work, "cane.tvg")
        wrong = os.path.join(self.work, "foto.tvg")
        write(path, CANE)
        write(wrong, b"\x89PNG\r\n\x1a\nnon\r\nun\r\ncruciverba\r\n" + bytes(range(256)))
        for binary, title in ((QUADRIVO, test_flows.OPEN_EDITOR), (DIPANERO, test_flows.OPEN_SOLVER)):
            program = self.start(binary)
            self.open_with_dialog(program, path, title)
            self.wait_opened(program, path)
            self.open_with_dialog(program, wrong, title)
            box = self.box(program, 1, "Formato del file non valido! " + wrong)
            self.desktop().key("Return")
            program.gone(box)
            dialog = program.window(title)
            program.focused(dialog)
            self.desktop().key("Escape")
            program.gone(dialog)
            program.focused(program.main)
            self.settle(program)
            self.assertTrue(program.running(), "a wrong pick does not end " + program.name)
            titles = list(program.windows().values())
            self.assertTrue(any(t.endswith(path) for t in titles), titles)
            self.assertEqual(program.messages(), ["Formato del file non valido! " + wrong])

    def test_answers_no_player_typed_are_one_box_and_the_solver_goes_on(self):
        # A black cell's mark in a white cell used to end the solver.
        path = os.path.join(self.work, "stella.tvg")
        write(path, layout(4, 3, ["CxA7N.E.", "A*****R.", "S.O.L.E."]))
        solver = self.start_with(DIPANERO, {})
        self.open_with_dialog(solver, path, test_flows.OPEN_SOLVER)
        box = self.box(solver, 1, "Il file %s contiene 3 risposte non valide: "
                                  "le loro caselle sono rimaste vuote." % path)
        self.desktop().key("Return")
        solver.gone(box)
        self.wait_opened(solver, path)
        solver.focused(solver.main)
        desk.wait_for("the emptied answers in the scratch copy", lambda: solver.scratch_file() and
                      stored_row("C.A.N.E.") + b"\r\n" + stored_row("A.****R.") in read(solver.scratch_file()))
        self.assertTrue(solver.running())
        self.assertEqual(len(solver.messages()), 1)


class OneBoxAtStart(Faults):
    """A file on the command line that leaves nothing to show ends the
    program after one box, not two."""

    def ends_after(self, binary, path, text):
        program = desk.Program(self.desktop(), binary, [path], workdir=self.work)
        self.programs.append(program)
        program.message(1, timeout=desk.START_TIMEOUT)
        while program.running():
            self.desktop().key("Return")
            try:
                desk.wait_for("the program to end", lambda: not program.running(), 2.0)
            except desk.TimedOut:
                pass
        self.assertEqual(program.messages(), [text])

    def test_an_empty_file_is_one_read_error(self):
        path = os.path.join(self.work, "vuoto.tvg")
        write(path, b"")
        self.ends_after(QUADRIVO, path, read_error(path))
        self.ends_after(DIPANERO, path, read_error(path))

class EndedFromOutside(Faults):
    def data_env(self):
        data = os.path.join(self.work, "dati")
        return {"XDG_DATA_HOME": data}, os.path.join(data, "cruciverba", "recupero")

    def solver_typing_cane(self, env):
        """Dipanero started with `env`, the CANE crossword opened in it and
        CANE typed as 1 across; the solver and the crossword's path."""
        path = os.path.join(self.work, "cane.tvg")
        write(path, CANE)
        solver = self.start_with(DIPANERO, env)
        self.open_with_dialog(solver, path, test_flows.OPEN_SOLVER)
        self.wait_opened(solver, path)
        _, top, _, _ = self.desktop().geometry(solver.main)
        left, top, size = desk.wait_for("the grid drawn",
                                        lambda: find_grid(self.desktop().capture(), top + 60, 4, 3))
        # The first cell above its diagonal, where the pointer names 1 across.
        self.desktop().click(left + size * 3 // 4, top + size // 4)
        self.desktop().type("cane")
        return solver, path

    def test_a_changed_crossword_survives_sigterm_and_comes_back_at_the_next_start(self):
        env, recovery = self.data_env()
        path = os.path.join(self.work, "cane.tvg")
        write(path, CANE)
        editor = self.start_with(QUADRIVO, env)
        self.open_with_dialog(editor, path)
        self.wait_opened(editor, path)
        self.add_column(editor, "5x3")
        editor.end_with(signal.SIGTERM)
        self.assertEqual(read(path), CANE, "nothing saved without the user")
        self.assertEqual(len(glob.glob(os.path.join(recovery, "quadrivo-*.tvg"))), 1)

        again = desk.Program(self.desktop(), QUADRIVO, (), workdir=self.work, env=env)
        self.programs.append(again)
        box = self.box(again, 1)
        self.assertTrue(again.messages()[0].startswith(RESTORE), again.messages())
        self.desktop().key("Return")  # Sì
        again.gone(box)
        again.focused(again.main)
        desk.wait_for("the kept crossword", lambda: any(t.endswith(path) and "5x3" in t
                                                        for t in again.windows().values()))
        self.desktop().key("ctrl+s")
        desk.wait_for("the save", lambda: b"Dimensioni : 05x03" in read(path))
        self.assertEqual(glob.glob(os.path.join(recovery, "*")), [], "offered once")

    def test_the_solver_keeps_the_answers_typed_when_the_session_hangs_up(self):
        env, recovery = self.data_env()
        solver, path = self.solver_typing_cane(env)
        desk.wait_for("the answers in the scratch copy",
                      lambda: stored_row("CCAANNEE") in read(solver.scratch_file()))
        solver.end_with(signal.SIGHUP)
        kept = glob.glob(os.path.join(recovery, "dipanero-*.tvg"))
        self.assertEqual(len(kept), 1)
        self.assertIn(stored_row("CCAANNEE"), read(kept[0]))

        again = desk.Program(self.desktop(), DIPANERO, (), workdir=self.work, env=env)
        self.programs.append(again)
        again.main = again.window("Dipanero ", timeout=desk.START_TIMEOUT)  # its caption before a crossword
        box = self.box(again, 1)
        self.assertTrue(again.messages()[0].startswith(RESTORE), again.messages())
        self.desktop().key("Return")
        again.gone(box)
        again.focused(again.main)
        desk.wait_for("the kept answers", lambda: again.scratch_file() and
                      stored_row("CCAANNEE") in read(again.scratch_file()))
        self.assertTrue(any(t.endswith(path) for t in again.windows().values()))

    def test_an_unchanged_crossword_leaves_nothing_behind(self):
        env, recovery = self.data_env()
        path = os.path.join(self.work, "cane.tvg")
        write(path, CANE)
        editor = self.start_with(QUADRIVO, env)
        self.open_with_dialog(editor, path)
        self.wait_opened(editor, path)
        editor.end_with(signal.SIGTERM)
        self.assertEqual(glob.glob(os.path.join(recovery, "*")), [])

    def test_changed_work_survives_sigkill_and_comes_back_at_the_next_start(self):
        env, recovery = self.data_env()
        path = os.path.join(self.work, "cane.tvg")
        write(path, CANE)
        editor = self.start_with(QUADRIVO, env)
        self.open_with_dialog(editor, path)
        self.wait_opened(editor, path)
        self.add_column(editor, "5x3")
        copies = os.path.join(recovery, "quadrivo-*.tvg")
        kept = desk.wait_for("the recovery copy", lambda: glob.glob(copies) and
                             b"Dimensioni : 05x03" in read(glob.glob(copies)[0]))
        # Another start while the editor runs leaves its copy alone.
        other = self.start_with(QUADRIVO, env)
        other.end_with(signal.SIGTERM)
        self.assertEqual(other.messages(), [])
        editor.end_with(signal.SIGKILL)
        self.assertEqual(read(path), CANE)

        again = desk.Program(self.desktop(), QUADRIVO, (), workdir=self.work, env=env)
        self.programs.append(again)
        box = self.box(again, 1)
        self.assertTrue(again.messages()[0].startswith(RESTORE), again.messages())
        self.desktop().key("Return")  # Sì
        again.gone(box)
        again.focused(again.main)
        desk.wait_for("the kept crossword", lambda: any(t.endswith(path) and "5x3" in t
                                                        for t in again.windows().values()))
        self.assertEqual(glob.glob(os.path.join(recovery, "*")), [], "offered once")
        self.assertTrue(kept)

    def test_the_solver_keeps_the_answers_typed_through_a_sigkill(self):
        env, recovery = self.data_env()
        solver, path = self.solver_typing_cane(env)
        copies = os.path.join(recovery, "dipanero-*.tvg")
        desk.wait_for("the recovery copy", lambda: glob.glob(copies) and
                      stored_row("CCAANNEE") in read(glob.glob(copies)[0]))
        solver.end_with(signal.SIGKILL)

        again = desk.Program(self.desktop(), DIPANERO, (), workdir=self.work, env=env)
        self.programs.append(again)
        again.main = again.window("Dipanero ", timeout=desk.START_TIMEOUT)
        box = self.box(again, 1)
        self.assertTrue(again.messages()[0].startswith(RESTORE), again.messages())
        self.desktop().key("Return")
        again.gone(box)
        again.focused(again.main)
        desk.wait_for("the kept answers", lambda: again.scratch_file() and
                      stored_row("CCAANNEE") in read(again.scratch_file()))

    def test_a_saved_crossword_is_not_kept(self):
        env, recovery = self.data_env()
        solver, path = self.solver_typing_cane(env)
        desk.wait_for("the answers in the scratch copy",
                      lambda: stored_row("CCAANNEE") in read(solver.scratch_file()))
        self.desktop().key("ctrl+s")
        desk.wait_for("the save", lambda: stored_row("CCAANNEE") in read(path))
        solver.end_with(signal.SIGTERM)
        self.assertEqual(glob.glob(os.path.join(recovery, "*")), [])

if __name__ == "__main__":
    unittest.main()

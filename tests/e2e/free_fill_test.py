"""The complete fill that adds its own black cells, as a user runs it in the
editor: Ctrl+R on an empty 9 x 9 grid, "aggiungi dove serve" picked with
the arrow key, OK, the added black cells shown and kept with OK; the saved
file holds a filled grid with black cells, and one Ctrl+Z gives the empty
grid back."""

import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(__file__))
from desktop import Desktop, Program, wait_for  # noqa: E402
from layouts import layout, letters  # noqa: E402

BIN_DIR = os.environ["BIN_DIR"]


def main():
    folder = tempfile.mkdtemp(prefix="cruciverba-e2e-")
    crossword = os.path.join(folder, "vuoto.tvg")
    with open(crossword, "wb") as out:
        out.write(layout(9, 9, [".." * 9] * 9))
    empty = letters(crossword)
    desktop = Desktop(window_manager=True)
    desktop.start()
    editor = None
    try:
        editor = Program(desktop, os.path.join(BIN_DIR, "quadrivo"), [crossword], workdir=folder)
        editor.window("Quadrivo - Cruciverba 9x9", exact=False, timeout=60)
        desktop.key("ctrl+r")
        choice = editor.window("Riempimento completo")
        editor.focused(choice)
        desktop.key("Right")
        desktop.key("Return")
        # The added black cells are shown with their question.
        question = editor.message(1, timeout=90)
        assert question.startswith("Caselle nere aggiunte"), question
        box = editor.window("Riempimento completo")
        editor.focused(box)
        desktop.key("Return")
        editor.gone(box)

        def saved():
            desktop.key("ctrl+s")
            return letters(crossword) != empty

        wait_for("the filled crossword saved", saved, timeout=60, every=0.5)
        full = letters(crossword)
        blacks = sum(row.count("*") for row in full)
        assert 0 < blacks <= 14, full
        assert all(ch == "*" or "A" <= ch <= "Z" for row in full for ch in row), full

        desktop.key("ctrl+z")
        desktop.key("ctrl+s")
        wait_for("the empty grid back", lambda: letters(crossword) == empty, timeout=20)
        print("free fill kept and undone in one step:", full)
    finally:
        if editor is not None:
            editor.stop()
        desktop.stop()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()

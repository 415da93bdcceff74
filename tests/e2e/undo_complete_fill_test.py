"""Undoing a complete fill in the editor, as a user does: Ctrl+R, OK to its
question, the fill runs behind its progress window, then Ctrl+Z. The saved
file shows every white cell filled, and after the undo the empty grid
again; Ctrl+Y brings the same fill back."""

import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(__file__))
from desktop import Desktop, wait_for  # noqa: E402
from layouts import layout, letters  # noqa: E402

BIN_DIR = os.environ["BIN_DIR"]

# Black cells of a 7 x 7 grid, every white cell empty.
PATTERN = ["*.....*", ".......", "...*...", ".......", "...*...", ".......", "*.....*"]


def main():
    folder = tempfile.mkdtemp(prefix="cruciverba-e2e-")
    crossword = os.path.join(folder, "vuoto.tvg")
    rows = ["".join(("**" if ch == "*" else "..") for ch in row) for row in PATTERN]
    with open(crossword, "wb") as out:
        out.write(layout(7, 7, rows))
    empty = letters(crossword)
    desktop = Desktop(window_manager=True)
    desktop.start()
    try:
        desktop.launch([os.path.join(BIN_DIR, "quadrivo"), crossword], cwd=folder)
        wait_for("the editor's window", lambda: desktop.windows_named("^Quadrivo - Cruciverba 7x7"), timeout=60)
        desktop.key("ctrl+r")
        wait_for("the fill's question", lambda: desktop.windows_named("^Riempimento completo$"))
        desktop.key("Return")
        # A fill ends with its scores; Return closes the report.
        wait_for("the fill's report", lambda: desktop.windows_named("^Riempimento eseguito$"), timeout=90)
        desktop.key("Return")

        def filled():
            if desktop.windows_named("^Riempimento completo$"):
                return False
            desktop.key("ctrl+s")
            return letters(crossword) != empty

        wait_for("the filled crossword saved", filled, timeout=90, every=0.5)
        full = letters(crossword)
        assert all(ch != "." for row in full for ch in row), full

        desktop.key("ctrl+z")
        desktop.key("ctrl+s")
        wait_for("the empty grid back", lambda: letters(crossword) == empty, timeout=20)

        desktop.key("ctrl+y")
        desktop.key("ctrl+s")
        wait_for("the same fill back", lambda: letters(crossword) == full, timeout=20)
        print("complete fill undone and redone")
    finally:
        desktop.stop()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()

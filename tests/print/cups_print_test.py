"""Printing through a real CUPS server, as a user prints: a private cupsd
(configuration, spool and socket in a folder of this run) with a queue that
writes each job as a PDF file, set as the default destination; the real
programs started on a virtual screen of 1024, 1280 and 1920 pixels, Ctrl+P
pressed; the job must reach the queue and its PDF must show the page, with
the same square cells from every screen. When the server cannot be started
the test fails.

As root the queue is cups-pdf (it runs as root only); as any other user it
is the generic PDF printer of cups-filters writing into a file."""

import glob
import os
import pwd
import grp
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

# Nothing is written into the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
import pdf_boxes  # noqa: E402

QUADRIVO = os.path.abspath(os.environ["QUADRIVO"])
DIPANERO = os.path.abspath(os.environ["DIPANERO"])
SAMPLES = Path(os.environ["BIN_DIR"]) / "esempi"
AS_ROOT = os.geteuid() == 0
CUPS_PDF_PPD = "/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd"
GENERIC_PDF_PPD = "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd"


# Generous: the scheduler, the queue and the programs start beside other
# desktops and builds on a shared machine; a step fails only when it never
# becomes ready, and says which.
READY_TIMEOUT = 120


def wait_for(what, check, timeout=READY_TIMEOUT):
    """The first true value of check(), polled until `timeout` seconds."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = check()
        if value:
            return value
        time.sleep(0.2)
    raise AssertionError(f"timed out waiting for {what}")


class PrivateCups:
    """A cupsd of its own in `root`, listening on a socket there only."""

    def __init__(self, root):
        self.root = root
        self.socket = root / "cups.sock"
        self.out = root / "out"
        self.queue = f"cruciverba_{os.getpid()}"
        self.queue_config = None
        self.process = None
        self.env = dict(os.environ, CUPS_SERVER=str(self.socket), HOME=str(root / "home"))

    def start(self):
        for folder in ("etc", "spool/tmp", "cache", "state", "log", "out", "home", "pdf-spool"):
            (self.root / folder).mkdir(parents=True, exist_ok=True)
        # Filters run as the server's user, which must reach the spool.
        for folder in (self.root.parent, self.root):
            os.chmod(folder, 0o755)
        (self.root / "etc" / "cupsd.conf").write_text(f"""Listen {self.socket}
Browsing No
WebInterface No
DefaultAuthType None
LogLevel info
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
""")
        user = pwd.getpwuid(os.geteuid()).pw_name
        group = grp.getgrgid(os.getegid()).gr_name
        (self.root / "etc" / "cups-files.conf").write_text(f"""ServerRoot {self.root}/etc
RequestRoot {self.root}/spool
TempDir {self.root}/spool/tmp
CacheDir {self.root}/cache
StateDir {self.root}/state
ErrorLog {self.root}/log/error_log
AccessLog {self.root}/log/access_log
PageLog {self.root}/log/page_log
Printcap {self.root}/printcap
User {"lp" if AS_ROOT else user}
Group {"lp" if AS_ROOT else group}
SystemGroup {"root" if AS_ROOT else group}
FileDevice Yes
""")
        cupsd = shutil.which("cupsd") or "/usr/sbin/cupsd"
        self.process = subprocess.Popen(
            [cupsd, "-f", "-c", str(self.root / "etc" / "cupsd.conf"), "-s", str(self.root / "etc" / "cups-files.conf")],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
        def ready():
            if self.process.poll() is not None:
                raise AssertionError(f"cupsd ended with exit code {self.process.returncode}")
            return self.run("lpstat", "-r").returncode == 0

        wait_for("the CUPS server", ready)
        if AS_ROOT:
            # cups-pdf reads its settings from /etc/cups only: one file named
            # after this run's queue, removed at the end.
            self.queue_config = Path("/etc/cups") / f"cups-pdf-{self.queue}.conf"
            self.queue_config.write_text(f"""Out {self.out}
AnonDirName {self.out}
Spool {self.root}/pdf-spool
GSTmp {self.root}/spool/tmp
Log {self.root}/log
Grp root
""")
            device, ppd = f"cups-pdf:/{self.queue}", CUPS_PDF_PPD
        else:
            device, ppd = f"file://{self.out}/stampa.pdf", GENERIC_PDF_PPD
        # pdftocairo keeps the text of the page readable through PostScript.
        for arguments in (["-p", self.queue, "-E", "-v", device, "-P", ppd, "-o", "pdftops-renderer-default=pdftocairo"],
                          ["-d", self.queue]):
            # Just after start-up the scheduler may still be reloading and
            # refuse a connection: ask again until it takes the command.
            outcome = {}

            def accepted(arguments=arguments):
                outcome["result"] = self.run("lpadmin", *arguments)
                return outcome["result"].returncode == 0

            try:
                wait_for("lpadmin " + " ".join(arguments), accepted)
            except Exception as error:
                raise AssertionError(outcome["result"].stderr) from error
        return self

    def run(self, *command):
        return subprocess.run(command, env=self.env, capture_output=True, text=True, timeout=30)

    def log(self):
        return "\n".join(Path(f).read_text(errors="replace")[-3000:] for f in sorted(glob.glob(f"{self.root}/log/*")))

    def stop(self):
        if self.process is not None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        if self.queue_config is not None:
            self.queue_config.unlink(missing_ok=True)


class VirtualScreen:
    """An Xvfb of `width` x `height` on a display number it picks itself."""

    def __init__(self, width, height):
        read, write = os.pipe()
        # -noreset: the server must not start over when a client leaves.
        self.process = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-noreset", "-screen", "0",
                                         f"{width}x{height}x24", "-nolisten", "tcp"], pass_fds=(write,),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as numbers:
            self.display = ":" + numbers.readline().strip()
        assert self.display != ":", "Xvfb did not start"

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)


class CupsPrintTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="cruciverba-cups-")
        cls.root = Path(cls.folder.name)
        cls.cups = PrivateCups(cls.root / "cups")
        try:
            cls.cups.start()
        except Exception:
            log = cls.cups.log()
            cls.cups.stop()
            cls.folder.cleanup()
            raise AssertionError("the CUPS server could not be started:\n" + log)

    @classmethod
    def tearDownClass(cls):
        cls.cups.stop()
        cls.folder.cleanup()

    def setUp(self):
        for old in self.cups.out.glob("*"):
            old.unlink()

    def print_with(self, program, crossword, width, height):
        """Starts `program` on a screen of that size with `crossword`,
        presses Ctrl+P, and returns the PDF the queue wrote."""
        screen = VirtualScreen(width, height)
        env = dict(self.cups.env, DISPLAY=screen.display, QT_QPA_PLATFORM="xcb")
        started = None
        try:
            started = subprocess.Popen([program, str(crossword)], env=env, cwd=crossword.parent,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            title = "Quadrivo - Cruciverba" if program == QUADRIVO else "Dipanero - Cruciverba"

            def window():
                found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title], env=env,
                                       capture_output=True, text=True).stdout.split()
                return found[0] if found else None

            shown = wait_for(f"the window {title}", window)
            subprocess.run(["xdotool", "windowfocus", "--sync", shown, "key", "ctrl+p"], env=env, check=True,
                           timeout=30)
            if program == QUADRIVO:
                # The editor asks what the sheets carry, the solution chosen.
                def question():
                    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Quadrivo - Stampa$"],
                                           env=env, capture_output=True, text=True).stdout.split()
                    return found[0] if found else None

                asked = wait_for("the print dialog", question)
                subprocess.run(["xdotool", "windowfocus", "--sync", asked, "key", "Return"], env=env, check=True,
                               timeout=30)
            pdf = wait_for("the queue's PDF", lambda: next(iter(self.cups.out.glob("*.pdf")), None))
            # The file is complete once the job is.
            wait_for("the job to complete", self.queue_done)
            return pdf
        finally:
            if started is not None:
                started.terminate()
                started.wait(timeout=10)
            screen.stop()

    def queue_done(self):
        listed = self.cups.run("lpstat", "-W", "completed", "-o", self.cups.queue).stdout
        pending = self.cups.run("lpstat", "-o", self.cups.queue).stdout
        return listed.strip() and not pending.strip()

    def moved(self, pdf, name):
        kept = self.root / name
        shutil.move(pdf, kept)
        return kept

    def test_the_editor_prints_the_same_page_through_the_default_queue_from_every_screen(self):
        terzo = self.root / "terzo.tvg"
        shutil.copy(SAMPLES / "terzo.tvg", terzo)
        rows = pdf_boxes.read_tvg_rows(terzo)
        cells = {}
        for width, height in ((1024, 768), (1280, 1024), (1920, 1080)):
            with self.subTest(screen=width):
                pdf = self.moved(self.print_with(QUADRIVO, terzo, width, height), f"quadrivo-{width}.pdf")
                problems, found = pdf_boxes.check_grid_page(pdf, 1, "ORIZZONTALI:", rows)
                self.assertEqual(problems, [], self.cups.log())
                texts = " ".join(w[1] for w in pdf_boxes.words(pdf))
                self.assertIn("VERTICALI:", texts)
                self.assertIn("Cruciverba composto con Quadrivo", texts)
                cells[width] = found.cell_width()
        self.assertEqual(len(cells), 3)
        smallest, largest = min(cells.values()), max(cells.values())
        self.assertLessEqual(largest - smallest, 0.01 * smallest, cells)

    def test_a_wide_nine_by_five_crossword_prints_with_square_cells(self):
        rows = ["CANE*GATO", "ARIA*ERBA", "SOLE*ROMA", "A*TRAVE*M", "LUNA*MARE"]
        crossword = self.root / "nove.tvg"
        pdf_boxes.write_tvg(crossword, rows)
        pdf = self.print_with(QUADRIVO, crossword, 1280, 1024)
        problems, _ = pdf_boxes.check_grid_page(pdf, 1, "ORIZZONTALI:", rows)
        self.assertEqual(problems, [], self.cups.log())

    def test_the_solver_prints_the_players_letters_right_or_wrong(self):
        lines = (SAMPLES / "terzo.tvg").read_bytes().decode("cp1252").split("\r\n")
        rows = pdf_boxes.read_tvg_rows(SAMPLES / "terzo.tvg")
        answers = [["." if ch != "*" else "*" for ch in row] for row in rows]
        answers[0][:3] = "OSA"  # right
        answers[1][0] = "X"  # wrong
        for r, answer in enumerate(answers):
            line = list(lines[4 + r])
            line[1::2] = answer
            lines[4 + r] = "".join(line)
        crossword = self.root / "partita.tvg"
        crossword.write_bytes("\r\n".join(lines).encode("cp1252"))

        pdf = self.print_with(DIPANERO, crossword, 1280, 1024)
        problems, _ = pdf_boxes.check_grid_page(pdf, 1, "ORIZZONTALI:", ["".join(row) for row in answers])
        self.assertEqual(problems, [], self.cups.log())
        self.assertIn("Cruciverba risolto con Dipanero", " ".join(w[1] for w in pdf_boxes.words(pdf)))


if __name__ == "__main__":
    unittest.main()

"""A real X display for the programs: Xvfb, optionally a window manager,
screenshots read as pixels, and the mouse and keyboard through xdotool.
Every wait polls with a time-out; nothing sleeps for a fixed time."""

import os
import shutil
import subprocess
import tempfile
import time


class TimedOut(AssertionError):
    pass


def wait_for(what, check, timeout=40.0, every=0.1):
    """Polls `check` until it returns something true, which is returned."""
    end = time.monotonic() + timeout
    while True:
        result = check()
        if result:
            return result
        if time.monotonic() > end:
            raise TimedOut("timed out waiting for " + what)
        time.sleep(every)


class Screen:
    """One screenshot, as RGB pixels."""

    def __init__(self, ppm):
        magic, size, maxval, pixels = ppm.split(b"\n", 3)
        assert magic == b"P6" and maxval == b"255", "unexpected screenshot format"
        self.width, self.height = map(int, size.split())
        self.pixels = pixels

    def at(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.pixels[i:i + 3])

    def count(self, left, top, right, bottom, matches):
        return sum(1 for y in range(top, bottom) for x in range(left, right) if matches(self.at(x, y)))


def is_strong_red(pixel):
    r, g, b = pixel
    return r > 180 and g < 80 and b < 80


class Desktop:
    def __init__(self, display, window_manager=True):
        self.display = display
        self.env = dict(os.environ, DISPLAY=display)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.processes = []
        self.xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("the display " + display,
                 lambda: subprocess.run(["xdpyinfo"], env=self.env, capture_output=True).returncode == 0)
        if window_manager:
            self.start(["openbox"])
            wait_for("the window manager", lambda: self._has_window_manager())

    def _has_window_manager(self):
        out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                             capture_output=True, text=True).stdout
        return "window id" in out

    def start(self, command, cwd=None):
        process = subprocess.Popen(command, env=self.env, cwd=cwd, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        self.processes.append(process)
        return process

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
        self.xvfb.terminate()
        self.xvfb.wait(timeout=10)

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *map(str, args)], env=self.env, capture_output=True,
                              text=True).stdout.strip()

    def windows(self, name):
        """Visible windows whose title matches `name` (a regular expression)."""
        out = self.xdotool("search", "--onlyvisible", "--name", name)
        return [w for w in out.split() if w]

    def geometry(self, window):
        out = self.xdotool("getwindowgeometry", "--shell", window)
        values = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def screenshot(self, save_as=None):
        ppm = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=self.env, capture_output=True,
                             check=True).stdout
        if save_as:
            with open(save_as, "wb") as out:
                out.write(ppm)
        return Screen(ppm)

    def click(self, x, y, double=False):
        self.xdotool("mousemove", x, y)
        self.xdotool("click", "--repeat", 2 if double else 1, "--delay", 80, 1)

    def key(self, *keys):
        self.xdotool("key", "--delay", 40, *keys)

    def type(self, text):
        self.xdotool("type", "--delay", 40, text)


def scratch_copy(source):
    folder = tempfile.mkdtemp(prefix="cruciverba-e2e-")
    target = os.path.join(folder, os.path.basename(source))
    shutil.copyfile(source, target)
    return folder, target


CELL_SHIFT = 5


def read_layout(path):
    """Rows of (solution letter, player's letter) pairs and the size."""
    with open(path, "rb") as f:
        lines = f.read().decode("cp1252").split("\r\n")
    cols, rows = (int(n) for n in lines[3][13:].split("x"))
    grid = []
    for line in lines[4:4 + rows]:
        grid.append([(chr(ord(line[j]) - CELL_SHIFT), line[j + 1]) for j in range(0, 2 * cols, 2)])
    return cols, rows, grid


def canvas_top(screen):
    """The first row of the main window's client area: just below the line
    that ends the menu bar, found at the right edge of the screen."""
    for y in range(screen.height):
        if screen.at(screen.width - 10, y) == (172, 172, 172):
            return y + 1
    return None


def find_grid(screen, top, cols, rows):
    """The grid's left, top and cell size on the screen, from its white
    cells below `top`: the first and last columns and rows that hold white.
    None while there is no white on the screen."""
    white = lambda p: p == (255, 255, 255)
    xs, ys = [], []
    for y in range(top, screen.height, 2):
        for x in range(0, screen.width, 2):
            if white(screen.at(x, y)):
                xs.append(x)
                ys.append(y)
    if not xs:
        return None
    width = max(xs) - min(xs)
    height = max(ys) - min(ys)
    size = round(max(width / cols, height / rows))
    return min(xs) - 2, min(ys) - 2, size

"""A virtual desktop for driving the real programs: Xvfb, a window manager
or none, the programs started as a user would, keys typed through XTEST.
Every wait polls with a time-out; nothing sleeps for a fixed time."""

import glob
import os
import shutil
import signal
import subprocess
import tempfile
import time

# Generous: CI runs these beside the other tests on two shared cores.
TIMEOUT = 30.0
START_TIMEOUT = 60.0
# A desktop starting while the machine builds or runs other desktops may
# take long; it fails only when a step never becomes ready or its process
# ends.
DESKTOP_TIMEOUT = 180.0
POLL = 0.05


# What the sanitizers write when a sanitized build finds a fault.
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:")


class TimedOut(AssertionError):
    pass


def wait_for(what, condition, timeout=TIMEOUT, every=POLL):
    """Polls `condition` every `every` seconds until it gives something
    true; returns that."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TimedOut("timed out waiting for " + what)
        time.sleep(every)


def run(args, env, check=True):
    done = subprocess.run(args, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    if check and done.returncode != 0:
        return None
    return done.stdout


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


class Desktop:
    """One X display of its own, with openbox when `window_manager` is true.
    The X server picks a free display number itself (-displayfd), so two
    desktops never share a display or its socket, whatever else runs."""

    def __init__(self, window_manager):
        self.display = None
        self.window_manager = window_manager
        self.env = None
        self.processes = []
        self.launched = []
        self.logs = tempfile.mkdtemp(prefix="desktop-")

    def _spawn(self, name, args, **kwargs):
        log = open(os.path.join(self.logs, name + ".log"), "w")
        process = subprocess.Popen(args, stdout=log, stderr=subprocess.STDOUT, **kwargs)
        log.close()
        self.processes.append(process)
        return process

    def _log_tail(self, name, whole=False):
        try:
            with open(os.path.join(self.logs, name + ".log"), errors="replace") as log:
                text = log.read()
                return text if whole else text[-2000:]
        except OSError:
            return ""

    def _wait_ready(self, name, process, condition):
        """Waits for `condition` while `process` runs; names the step that
        failed, with what the process wrote, when it does not come."""
        def ready():
            if process.poll() is not None:
                raise TimedOut("%s ended with code %d before it was ready:\n%s"
                               % (name, process.returncode, self._log_tail(name)))
            return condition()
        try:
            return wait_for(name + " to be ready", ready, DESKTOP_TIMEOUT, every=0.1)
        except TimedOut as failure:
            message = str(failure)
            if "before it was ready" not in message:
                message += " (still running after %d s):\n%s" % (DESKTOP_TIMEOUT, self._log_tail(name))
            self.stop()
            raise TimedOut(message) from None

    def start(self):
        read, write = os.pipe()
        # -noreset: by default the server starts over whenever its last client
        # leaves, and a program connecting meanwhile (between two tests
        # without a window manager, or openbox after the readiness probe)
        # is refused.
        server = self._spawn("Xvfb", ["Xvfb", "-displayfd", str(write), "-noreset", "-screen", "0",
                                      "1280x1024x24", "-nolisten", "tcp"], pass_fds=(write,))
        os.close(write)
        number = []
        with os.fdopen(read) as numbers:
            # The server writes its number once it accepts connections.
            number.append(numbers.readline().strip())
        if not number[0].isdigit():
            server.wait(timeout=10)
            self.stop()
            raise TimedOut("the X server did not start (code %s):\n%s" % (server.returncode, self._log_tail("Xvfb")))
        self.display = ":" + number[0]
        self.env = dict(os.environ, DISPLAY=self.display)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env.pop("QT_QPA_PLATFORM", None)
        self._wait_ready("Xvfb", server, lambda: run(["xwininfo", "-root"], self.env) is not None)
        if self.window_manager:
            wm_env = dict(self.env, HOME=self.logs, XDG_CONFIG_HOME=os.path.join(self.logs, "config"),
                          XDG_CACHE_HOME=os.path.join(self.logs, "cache"))
            manager = self._spawn("openbox", ["openbox", "--sm-disable"], env=wm_env)
            self._wait_ready("openbox", manager, lambda: "window id" in
                             (run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], self.env) or ""))

    def launch(self, command, cwd=None):
        """A program started on this display, stopped with the desktop. Its
        home is the desktop's own, so that nothing it keeps at its end
        reaches the user's folders."""
        log = open(os.path.join(self.logs, "launched-%d.log" % len(self.launched)), "w")
        env = dict(self.env, HOME=self.logs, XDG_DATA_HOME=os.path.join(self.logs, "data"),
                   XDG_CACHE_HOME=os.path.join(self.logs, "cache"))
        process = subprocess.Popen(command, env=env, cwd=cwd, stdout=log, stderr=subprocess.STDOUT)
        log.close()
        self.launched.append(process)
        return process

    def stop(self):
        for process in reversed(self.launched + self.processes):
            if process.poll() is not None:
                continue
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
        reports = [self._log_tail("launched-%d" % i, whole=True) for i in range(len(self.launched))]
        shutil.rmtree(self.logs, ignore_errors=True)
        for text in reports:
            for mark in SANITIZER_MARKS:
                if mark in text:
                    raise AssertionError("%s reported by a program:\n%s" % (mark, text[text.index(mark):][:3000]))

    # Input, as a user gives it: to whatever window has the keyboard.
    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "40"] + list(keys), env=self.env, check=True)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "15", text], env=self.env, check=True)

    def focused_window(self):
        out = run(["xdotool", "getwindowfocus"], self.env)
        return int(out) if out and out.strip().isdigit() else None

    def stacking(self):
        """Top-level windows from bottom to top."""
        if self.window_manager:
            out = run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"], self.env) or ""
            return [int(w, 16) for w in out.split("#")[-1].replace(",", " ").split()] if "#" in out else []
        out = run(["xwininfo", "-root", "-children"], self.env) or ""
        ids = [int(line.split()[0], 16) for line in out.splitlines() if line.strip().startswith("0x")]
        return list(reversed(ids))

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], env=self.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def capture(self, save_as=None):
        """The screen's pixels, also written to `save_as` when given."""
        ppm = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=self.env,
                             capture_output=True, check=True).stdout
        if save_as:
            with open(save_as, "wb") as out:
                out.write(ppm)
        return Screen(ppm)

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *map(str, args)], env=self.env, capture_output=True,
                              text=True).stdout.strip()

    def windows_named(self, name):
        """Visible windows whose title matches `name` (a regular expression)."""
        return [w for w in self.xdotool("search", "--onlyvisible", "--name", name).split() if w]

    def geometry(self, window):
        out = self.xdotool("getwindowgeometry", "--shell", window)
        values = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def click(self, x, y, double=False):
        self.xdotool("mousemove", x, y)
        self.xdotool("click", "--repeat", 2 if double else 1, "--delay", 80, 1)


class Program:
    """One running program with its own temporary folder and message log."""

    def __init__(self, desktop, binary, args=(), workdir=None, env=None):
        """`env` changes the program's environment; a value of None removes
        that variable."""
        self.desktop = desktop
        self.temporary = tempfile.mkdtemp(prefix="tmp-", dir=workdir)
        self.log_path = os.path.join(self.temporary, "program.log")
        base = dict(desktop.env, QT_QPA_PLATFORM="xcb", TMPDIR=self.temporary,
                    QT_LOGGING_RULES="cruciverba.messages.info=true", HOME=self.temporary,
                    XDG_RUNTIME_DIR=self.temporary)
        for name, value in (env or {}).items():
            if value is None:
                base.pop(name, None)
            else:
                base[name] = value
        env = base
        self.log = open(self.log_path, "w")
        self.process = subprocess.Popen([binary] + list(args), env=env, stdout=self.log,
                                        stderr=subprocess.STDOUT, cwd=workdir or self.temporary)
        self.name = os.path.basename(binary)
        self.main = None

    def running(self):
        return self.process.poll() is None

    def stop(self):
        if self.running():
            self.process.send_signal(signal.SIGKILL)
            self.process.wait(timeout=10)
        self.log.close()
        self.check_sanitizers()

    def end_with(self, number, timeout=TIMEOUT):
        """Sends signal `number`, as a logout or a shutdown does; waits for
        the program to end."""
        self.process.send_signal(number)
        wait_for("the program to end", lambda: not self.running(), timeout)

    def check_sanitizers(self):
        """A memory error or undefined behaviour the sanitizers reported
        (in a sanitized build) fails the test that ran the program."""
        with open(self.log_path, errors="replace") as log:
            text = log.read()
        for mark in SANITIZER_MARKS:
            if mark in text:
                raise AssertionError("%s reported in %s:\n%s" % (mark, self.name, text[text.index(mark):][:3000]))

    def messages(self):
        """Texts of the message boxes shown so far, in order."""
        with open(self.log_path, errors="replace") as log:
            return [line.split("box: ", 1)[1].rstrip("\n") for line in log if "box: " in line]

    def windows(self):
        """Visible windows of the program: {id: title}."""
        out = run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.process.pid),
                   "--name", ""], self.desktop.env, check=False) or ""
        found = {}
        for line in out.split():
            if line.isdigit():
                title = run(["xdotool", "getwindowname", line], self.desktop.env)
                if title is not None:
                    found[int(line)] = title.rstrip("\n")
        return found

    def state(self):
        """What the program is doing, for a failure's message."""
        with open(self.log_path, errors="replace") as log:
            tail = log.read()[-1500:]
        running = "running" if self.running() else "ended with code %s" % self.process.returncode
        return "%s %s; windows %s; its output:\n%s" % (self.name, running, self.windows(), tail)

    def _wait(self, what, condition, timeout):
        try:
            return wait_for(what, condition, timeout)
        except TimedOut as failure:
            raise TimedOut("%s (%s)" % (failure, self.state())) from None

    def window(self, title, exact=True, timeout=TIMEOUT):
        """Waits for a visible window of that title; its id."""
        def find():
            for wid, name in self.windows().items():
                if (name == title) if exact else name.startswith(title):
                    return wid
            return None
        return self._wait("window " + repr(title), find, timeout)

    def gone(self, wid, timeout=TIMEOUT):
        self._wait("window %d to close" % wid, lambda: wid not in self.windows(), timeout)

    def focused(self, wid, timeout=TIMEOUT):
        self._wait("the keyboard in window %d" % wid, lambda: self.desktop.focused_window() == wid, timeout)

    def message(self, count, timeout=TIMEOUT):
        """Waits for the count-th message box text and its window."""
        texts = self._wait("message %d" % count, lambda: len(self.messages()) >= count and self.messages(),
                           timeout)
        return texts[count - 1]

    def scratch_folders(self):
        return glob.glob(os.path.join(self.temporary, self.name + "-*"))

    def scratch_file(self):
        folders = self.scratch_folders()
        return os.path.join(folders[0], "_travo_.tmp") if folders else None

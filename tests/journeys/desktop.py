"""A private X11 desktop with Pelmora installed in an empty home folder, driven from outside."""

import os
import pathlib
import struct
import subprocess
import tempfile
import time

PROJECT = pathlib.Path(__file__).resolve().parents[2]
PATIENCE_SECONDS = 60


class Desktop:
    """An X server with a window manager. Everything it starts ends with `close`."""

    def __init__(self, executable):
        self._folder = tempfile.TemporaryDirectory(prefix="pelmora-journey-")
        self._processes = []
        self.home = pathlib.Path(self._folder.name)
        self.program_folder = self.home / ".local/share/pelmora"
        self.registry = self.home / ".config/pelmora/registry"
        self.program = None
        self._executable = executable
        self._environment = {
            "PATH": os.environ["PATH"],
            "HOME": str(self.home),
            "XDG_RUNTIME_DIR": str(self.home),
            "LANG": "C.UTF-8",
            "DBUS_SESSION_BUS_ADDRESS": "disabled:",
            "NO_AT_BRIDGE": "1",
            # The X libraries keep memory until the process ends; the other tests look for leaks.
            "ASAN_OPTIONS": "detect_leaks=0",
        }

    def open(self):
        self.install()
        server = self._spawn("Xvfb", "-displayfd", "1", "-screen", "0", "1280x900x24", "-nolisten", "tcp",
                             "-noreset", "-fbdir", self.home, stdout=subprocess.PIPE)
        with server.stdout:
            self._environment["DISPLAY"] = ":" + server.stdout.readline().decode().strip()
        # The window manager announces itself before it handles windows, so its start-up command is the signal.
        ready = self.home / "ready"
        # The window manager's own settings, less the animation of minimising: a window restored while it still
        # runs stays where the animation had taken its frame.
        settings = self.home / "openbox.xml"
        settings.write_text(pathlib.Path("/etc/xdg/openbox/rc.xml").read_text().replace(
            "<animateIconify>yes</animateIconify>", "<animateIconify>no</animateIconify>"))
        self._spawn("openbox", "--sm-disable", "--config-file", settings, "--startup", f"touch {ready}")
        self.wait("the window manager", ready.exists)

    def close(self):
        for process in reversed(self._processes):
            process.kill() if process is not self._processes[0] else process.terminate()
            process.wait()
        self._folder.cleanup()

    def _spawn(self, *command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL):
        self._processes.append(
            subprocess.Popen(command, env=self._environment, cwd=self.home, stdout=stdout, stderr=stderr))
        return self._processes[-1]

    def output(self, *command, patience=PATIENCE_SECONDS):
        return subprocess.run(command, env=self._environment, capture_output=True, encoding="utf-8",
                              errors="replace", timeout=patience).stdout.strip()

    def wait(self, what, condition, patience=PATIENCE_SECONDS):
        """Returns the condition's first true value."""
        deadline = time.monotonic() + patience
        while not (value := condition()):
            if time.monotonic() > deadline:
                raise AssertionError(f"Waited in vain for {what}; the active window is {self.active_title()!r}")
            time.sleep(0.02)
        return value

    def install(self):
        subprocess.run([PROJECT / "scripts/install", self._executable, self.program_folder], check=True)

    def put_on_path(self, name, script):
        """Puts a program of this name before every other on the PATH of what starts from now on."""
        folder = self.home / "bin"
        folder.mkdir(exist_ok=True)
        program = folder / name
        program.write_text(script)
        program.chmod(0o755)
        if not self._environment["PATH"].startswith(f"{folder}:"):
            self._environment["PATH"] = f"{folder}:{self._environment['PATH']}"

    def start(self, *arguments):
        self.program = self._spawn(self.program_folder / "pelmora", *arguments, stderr=None)

    def start_session_manager(self, executable):
        """Starts a session manager for the programs started after it; it talks through its standard streams."""
        manager = subprocess.Popen([executable], env=self._environment, cwd=self.home, stdin=subprocess.PIPE,
                                   stdout=subprocess.PIPE, encoding="utf-8")
        self._processes.append(manager)
        self._environment["SESSION_MANAGER"] = manager.stdout.readline().strip()
        return manager

    def expect_exit(self, code=0):
        self.wait("the program to end", lambda: self.program.poll() is not None)
        if self.program.returncode != code:
            raise AssertionError(f"The program ended with {self.program.returncode}")

    def lose_display(self):
        """Ends the X server, as a remote session that breaks or a server that crashes would."""
        self._processes[0].kill()
        self._processes[0].wait()

    def start_notification_area(self):
        self._spawn("trayer", "--edge", "bottom", "--align", "left", "--widthtype", "request", "--height", "24")
        self.wait("the notification area", lambda: self.output("xdotool", "search", "--class", "trayer"))

    def notification_icon(self):
        """The window of the icon in the notification area, or None."""
        for area in self.output("xdotool", "search", "--onlyvisible", "--class", "trayer").split():
            for line in self.output("xwininfo", "-tree", "-id", area).splitlines():
                if "pelmora" in line.lower() and "IsViewable" in self.output("xwininfo", "-id", line.split()[0]):
                    return line.split()[0]
        return None

    def active_title(self):
        return self.output("xdotool", "getwindowfocus", "getwindowname")

    def is_visible(self, title):
        windows = self.output("xdotool", "search", "--onlyvisible", "--class", "pelmora").split()
        return any(self.output("xdotool", "getwindowname", window) == title for window in windows)

    def expect(self, title):
        """Waits until the window with this title has the keyboard."""
        self.wait(f"the window {title!r}", lambda: self.active_title() == title)

    def keys(self, *keys):
        self.output("xdotool", "key", *keys)

    def type(self, text):
        self.output("xdotool", "type", "--", str(text).replace("\n", "\r"))

    def click(self, x, y, window=None):
        """Clicks a point of a window, by default the active one."""
        window = window or self.output("xdotool", "getwindowfocus")
        self.output("xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1")

    def pixel(self, x, y):
        """The colour on the screen at a point of the active window, as (red, green, blue)."""
        info = self.output("xwininfo", "-id", self.output("xdotool", "getwindowfocus"))
        left, top = (int(line.split()[-1]) for line in info.splitlines() if "Absolute upper-left" in line)
        with open(self.home / "Xvfb_screen0", "rb") as screen:
            header = struct.unpack(">25I", screen.read(100))
            header_size, line_size, colours = header[0], header[12], header[19]
            screen.seek(header_size + 12 * colours + (top + y) * line_size + 4 * (left + x))
            return tuple(reversed(screen.read(3)))

    def clipboard(self, patience=PATIENCE_SECONDS):
        """The text on the clipboard; None when its owner does not hand it over within the patience."""
        try:
            return self.output("xclip", "-selection", "clipboard", "-out", patience=patience)
        except subprocess.TimeoutExpired:
            return None

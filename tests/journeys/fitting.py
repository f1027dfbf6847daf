"""Every window opens whole on a small or strongly scaled screen, frame and buttons included."""

import os
import pty
import threading

from journey import BOOK_TITLE, QUESTION, TEMPLATE_TITLE, Journey, run

SCREEN = (1280, 900)
# Of the window-manager hints: what the flags say is given, the functions and the decorations.
FUNCTIONS, DECORATIONS = 1, 2
RESIZE, MOVE, MINIMIZE, MAXIMIZE, CLOSE = 2, 4, 8, 16, 32
BORDER, TITLE = 2, 8


def answer_as_modem(terminal):
    """Echoes each command and says "OK", until the program lets go of the line."""
    pending = b""
    while True:
        try:
            pending += os.read(terminal, 100)
        except OSError:
            return
        while b"\r" in pending:
            command, pending = pending.split(b"\r", 1)
            os.write(terminal, command + b"\r\r\nOK\r\n")


class Fitting(Journey):
    def start_scaled(self, title, scale):
        self.user._environment["QT_SCALE_FACTOR"] = str(scale)
        self.start(title)

    def frame(self):
        """The active window with its window-manager frame, in the screen's pixels: (left, top, right, bottom)."""
        window = self.user.output("xdotool", "getwindowfocus")
        info = dict(line.strip().split(": ", 1) for line in self.user.output("xwininfo", "-id", window)
                    .splitlines() if ": " in line)
        extents = self.user.output("xprop", "-id", window, "_NET_FRAME_EXTENTS").split("=")[-1]
        left, right, top, bottom = (int(number) for number in extents.split(","))
        x, y = int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"])
        return (x - left, y - top, x + int(info["Width"]) + right, y + int(info["Height"]) + bottom)

    def expect_whole(self, title, *keys):
        """Waits for the window, checks that it lies on the screen, and closes it with the keys."""
        self.user.expect(title)
        # The window manager frames a window just after it has the keyboard.
        self.user.wait(f"the frame of {title!r}", lambda: "=" in self.user.output(
            "xprop", "-id", self.user.output("xdotool", "getwindowfocus"), "_NET_FRAME_EXTENTS"))
        left, top, right, bottom = self.frame()
        with self.subTest(window=title):
            self.assertGreaterEqual(left, 0)
            self.assertGreaterEqual(top, 0)
            self.assertLessEqual(right, SCREEN[0])
            self.assertLessEqual(bottom, SCREEN[1])
        self.user.keys(*keys)

    def test_every_window_at_twice_the_scale(self):
        # A placement stored at the normal scale, far to the right and low, and large for the scaled screen.
        self.start_with_people()
        window = self.user.output("xdotool", "getwindowfocus")
        self.user.output("xdotool", "windowsize", window, "760", "520", "windowmove", window, "470", "350")
        self.user.wait("the window to move", lambda: self.frame()[0] >= 400)
        self.quit()

        self.start_scaled(BOOK_TITLE, 2)
        self.expect_whole(BOOK_TITLE, "alt+f", "i")
        self.expect_whole("Zirozuzovez import", "Escape")
        self.answer(BOOK_TITLE, "alt+f", "e")
        self.expect_whole("Zirozuzovez export", "Escape")
        # "Print..." is the eighth entry of the File menu and has no key of its own.
        self.answer(BOOK_TITLE, "alt+f", *["Down"] * 7, "Return")
        self.expect_whole("Print addresses", "alt+p")
        self.expect_whole("Print", "Escape")
        self.answer("Print addresses", "Escape")
        self.answer(BOOK_TITLE, "alt+o", "s")
        self.expect_whole("Zirozuzovez Settings", "Escape")
        self.answer(BOOK_TITLE, "ctrl+f")
        self.expect_whole("Find", "Escape")
        self.answer(BOOK_TITLE, "alt+f", "p")
        self.expect_whole("Change password settings", "Escape")
        self.answer(BOOK_TITLE, "alt+h", "a")
        self.expect_whole("About Zirozuzovez", "Escape")
        self.answer(BOOK_TITLE, "ctrl+Delete")
        self.expect_whole(QUESTION, "Escape")
        self.quit()

    def framed(self, title):
        """Waits for the window and its frame, and returns the frame."""
        self.user.expect(title)
        self.user.wait(f"the frame of {title!r}", lambda: "=" in self.user.output(
            "xprop", "-id", self.user.output("xdotool", "getwindowfocus"), "_NET_FRAME_EXTENTS"))
        return self.frame()

    def place(self, left, top, width=None, height=None):
        """Moves the active window, and returns its frame. Where the frame goes depends on the window's gravity."""
        window = self.user.output("xdotool", "getwindowfocus")
        size = ["windowsize", window, str(width), str(height)] if width else []
        before = self.frame()
        self.user.output("xdotool", *size, "windowmove", window, str(left), str(top))
        return self.user.wait("the window to move", lambda: (frame := self.frame()) != before and frame)

    def expect_near(self, frame, placed, scale, what):
        """Qt places a scaled window in whole units of the scale, and so may miss an odd pixel."""
        with self.subTest(what):
            self.assertLess(max(abs(a - b) for a, b in zip(frame, placed)), scale, f"{frame} != {placed}")

    def expect_back_where_it_was(self, scale, left, width):
        """Places the main window as far right as its frame allows, and brings it back in every way there is."""
        self.user.start_notification_area()
        self.start_scaled(TEMPLATE_TITLE, scale)
        placed = self.place(left, 100, width, 480)
        self.assertEqual(placed[2], left + width + 2, "the frame at the place, one pixel on either side")

        self.user.keys("ctrl+m")
        icon = self.user.wait("the icon", self.user.notification_icon)
        self.user.wait("the window to hide", lambda: not self.user.is_visible(TEMPLATE_TITLE))
        self.user.click(10, 10, icon)
        self.expect_near(self.framed(TEMPLATE_TITLE), placed, scale, "back from the notification area")

        window = self.user.output("xdotool", "getwindowfocus")
        self.user.output("xdotool", "windowminimize", window)
        self.user.wait("the window to hide", lambda: not self.user.is_visible(TEMPLATE_TITLE))
        self.user.output("xdotool", "windowactivate", window)
        self.expect_near(self.framed(TEMPLATE_TITLE), placed, scale, "restored")

        # The find window in the bottom right corner, its frame touching both edges.
        self.user.keys("ctrl+f")
        left, top, right, bottom = self.framed("Find")
        placed = self.place(SCREEN[0] - (right - left), SCREEN[1] - (bottom - top))
        self.user.keys("Escape")
        self.answer(TEMPLATE_TITLE, "ctrl+f")
        self.expect_near(self.framed("Find"), placed, scale, "the find window again")
        self.user.keys("Escape")
        self.quit(TEMPLATE_TITLE)

    def test_a_window_that_fits_comes_back_where_it_was(self):
        self.expect_back_where_it_was(1, 550, 720)

    def test_a_window_that_fits_comes_back_where_it_was_at_twice_the_scale(self):
        self.expect_back_where_it_was(2, 90, 1180)

    def test_the_call_status_has_a_title_bar_without_buttons(self):
        modem, line = pty.openpty()
        self.addCleanup(os.close, line)
        self.addCleanup(os.close, modem)
        threading.Thread(target=answer_as_modem, args=(modem,), daemon=True).start()
        self.user._environment["PELMORA_MODEM"] = os.ttyname(line)
        self.start(TEMPLATE_TITLE)
        # Name, company and the address's memo; Ctrl+H opens the phone number.
        self.user.keys("ctrl+Insert")
        self.user.type("Ada Quill\nInkworks\n")
        self.user.keys("ctrl+Down")
        self.user.type("0123 45")
        self.user.keys("ctrl+h")
        self.user.expect("Call Status")
        window = self.user.output("xdotool", "getwindowfocus")
        hints = self.user.output("xprop", "-id", window, "_MOTIF_WM_HINTS").split("=")[-1]
        flags, functions, decorations = (int(number, 16) for number in hints.split(",")[:3])
        self.assertEqual(flags & (FUNCTIONS | DECORATIONS), FUNCTIONS | DECORATIONS)
        self.assertEqual(functions & (MOVE | MINIMIZE | MAXIMIZE | CLOSE | RESIZE), MOVE)
        self.assertEqual(decorations, BORDER | TITLE)
        self.user.keys("alt+t")
        self.user.expect(TEMPLATE_TITLE)
        self.user.keys("alt+f", "x")
        self.answer(QUESTION, "alt+n")
        self.user.expect_exit()

    def test_the_default_line_height_follows_the_screen(self):
        # A screen of 120 pixels to the inch: lines of 8 points take 1.5 x 8 / 72 inches.
        self.user.output("xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER",
                         "Xft.dpi:\t120\n")
        self.start(TEMPLATE_TITLE)
        self.quit(TEMPLATE_TITLE)
        self.assertIn("lineheight=integer:20", self.user.registry.read_text())


if __name__ == "__main__":
    run(Fitting)

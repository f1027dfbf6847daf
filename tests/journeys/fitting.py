"""Every window opens whole on a small or strongly scaled screen, frame and buttons included."""

from journey import BOOK_TITLE, MESSAGE, QUESTION, Journey, run

SCREEN = (1280, 900)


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


if __name__ == "__main__":
    run(Fitting)

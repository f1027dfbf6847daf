"""A control that the pointer has left is drawn at rest, whatever came over it in between."""

import time

from journey import MESSAGE, TEMPLATE_TITLE, Journey, run

# Points of the main window at its first place: the list, and the left edge of the frame that a hot toolbar
# button has, and for each button the point where the pointer rests on it.
LIST = (100, 300)
SEARCH, IMPORT = (176, 30), (200, 30)
OVER = {SEARCH: (187, 34), IMPORT: (211, 34)}


class Hovering(Journey):
    def point(self, at, window=None):
        """Moves the pointer to a point of a window, by default the active one."""
        window = window or self.user.output("xdotool", "getwindowfocus")
        self.user.output("xdotool", "mousemove", "--window", window, *map(str, at))

    def drawn_pixel(self, at):
        """The colour at a point of the active window once the window has been drawn and stays so."""
        def settled():
            before = self.user.pixel(*at)
            time.sleep(0.2)
            return before != (0, 0, 0) and before == self.user.pixel(*at) and before
        return self.user.wait("the window drawn", settled)

    def expect_at_rest_after(self, button, menu, title, close):
        """Opens the menu, chooses the item that lies over the button, and closes the window that follows."""
        self.start(TEMPLATE_TITLE)
        window = self.user.output("xdotool", "getwindowfocus")
        self.point(LIST)
        rest = self.drawn_pixel(button)
        self.point(OVER[button])
        self.user.wait("the hot look", lambda: self.user.pixel(*button) != rest)
        self.point(LIST)
        self.user.wait("the look at rest", lambda: self.user.pixel(*button) == rest)

        self.user.keys(menu)
        self.point(OVER[button], window)
        self.user.output("xdotool", "click", "1")
        self.user.expect(title)
        close()
        self.user.expect(TEMPLATE_TITLE)
        self.point(LIST)
        self.user.wait("the look at rest", lambda: self.user.pixel(*button) == rest)
        self.quit(TEMPLATE_TITLE)

    def test_a_menu_item_over_a_button_and_the_message_after_it(self):
        # Without a web browser, the manual gives a message.
        self.expect_at_rest_after(IMPORT, "alt+h", MESSAGE, lambda: self.user.keys("Escape"))


if __name__ == "__main__":
    run(Hovering)

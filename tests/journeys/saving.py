"""Saving a book that another window has saved meanwhile."""

from journey import BOOK_TITLE, PEOPLE, QUESTION, Journey, run


class Saving(Journey):
    last_question = None

    def focus(self, program):
        """Gives the keyboard to the main window of one of the running programs."""
        def window():
            windows = self.user.output("xdotool", "search", "--onlyvisible", "--pid", str(program.pid))
            for found in windows.split():
                if self.user.output("xdotool", "getwindowname", found) == BOOK_TITLE:
                    return found
            return None
        found = self.user.wait("the main window", window)
        self.user.output("xdotool", "windowactivate", "--sync", found)
        self.user.wait("the keyboard", lambda: self.user.output("xdotool", "getwindowfocus") == found)

    def expect_question(self):
        """Waits until a question other than the last one has the keyboard."""
        def question():
            window = self.user.output("xdotool", "getwindowfocus")
            return window if window != self.last_question and self.user.active_title() == QUESTION else None
        self.last_question = self.user.wait("a question", question)

    def test_a_second_window_asks_before_it_replaces_the_first_ones_save(self):
        self.start_with_people()
        self.quit()
        self.start(BOOK_TITLE)
        first = self.user.program
        self.user.start()
        # Once it shows the book, the second window has come to the front and will stay put.
        second = self.user.program
        self.focus(second)

        self.focus(first)
        self.add([("Dora Lark", "Aviary")])
        self.user.keys("ctrl+s")
        self.user.wait("the first window's save", lambda: b"Dora Lark" in self.book.read_bytes())
        saved = self.book.read_bytes()

        self.focus(second)
        self.add([("Eli Moss", "Fernery")])
        self.user.keys("ctrl+s")
        self.expect_question()
        self.user.keys("alt+n")
        self.user.expect(BOOK_TITLE)
        self.assertEqual(self.book.read_bytes(), saved)

        # The second window still holds its change, and replaces the file only when told to.
        self.user.keys("alt+f", "x")
        self.expect_question()  # Save changes before quit?
        self.user.keys("alt+y")
        self.expect_question()  # Replace it?
        self.user.keys("alt+y")
        self.user.expect_exit()
        book = self.book.read_bytes()
        self.assertIn(b"Eli Moss", book)
        self.assertNotIn(b"Dora Lark", book)

        # The first window has nothing left to save.
        self.user.program = first
        self.focus(first)
        self.quit()
        self.start(BOOK_TITLE)
        self.expect_listed(PEOPLE + [("Eli Moss", "Fernery")])
        self.quit()


if __name__ == "__main__":
    run(Saving)

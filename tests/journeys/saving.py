"""Saving a book that another window has saved meanwhile."""

import time

from journey import BOOK_TITLE, PEOPLE, QUESTION, TEMPLATE_TITLE, Journey, run

BIG_BOOK_ITEMS = 40_000


def big_book(template):
    """The template with 40,000 items more, some 23 MB: building and writing its text takes a while."""
    notes = b"n" * 470
    items = b"".join(b"\r\n%%begin entity%%\r\n%%category%%all\r\n"
                     b"\r\n%%ba%%\r\n%%name%%name\r\n%%value%%Person %05d\r\n%%ea%%\r\n"
                     b"\r\n%%ba%%\r\n%%name%%notes\r\n%%value%%%s\r\n%%ea%%\r\n"
                     b"\r\n%%end entity%%\r\n" % (n, notes) for n in range(BIG_BOOK_ITEMS))
    return template.replace(b"%end list entities%", items + b"%end list entities%")


class Saving(Journey):
    last_question = None

    def main_window(self, program, title=BOOK_TITLE):
        def window():
            windows = self.user.output("xdotool", "search", "--onlyvisible", "--pid", str(program.pid))
            for found in windows.split():
                if self.user.output("xdotool", "getwindowname", found) == title:
                    return found
            return None
        return self.user.wait("the main window", window)

    def focus(self, program, title=BOOK_TITLE):
        """Gives the keyboard to the main window of one of the running programs."""
        found = self.main_window(program, title)
        self.user.output("xdotool", "windowactivate", "--sync", found)
        self.user.wait("the keyboard", lambda: self.user.output("xdotool", "getwindowfocus") == found)

    def expect_question(self):
        """Waits until a question other than the last one has the keyboard."""
        def question():
            window = self.user.output("xdotool", "getwindowfocus")
            return window if window != self.last_question and self.user.active_title() == QUESTION else None
        self.last_question = self.user.wait("a question", question)

    def settle(self, program):
        """Waits until the program has done what it was given: while it takes the keys, it keeps its processor
        busy. The keyboard must not move on before, as a slow program hands late keys to the new focus."""
        def busy_ticks():
            with open(f"/proc/{program.pid}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            return int(fields[11]) + int(fields[12])

        def idle():
            before = busy_ticks()
            time.sleep(0.5)
            return busy_ticks() - before <= 2
        self.user.wait("the program to take the keys", idle)

    def save_in_both_at_once(self, title):
        """Two windows on one big book each add an item and save it a moment apart. Exactly one of them must
        ask before it replaces the other's save; No leaves the other's book in place."""
        first = self.user.program
        self.user.start()
        second = self.user.program
        self.focus(second, title)
        self.add([("Eli Moss", "Fernery")])
        self.settle(second)
        self.focus(first, title)
        self.add([("Dora Lark", "Aviary")])
        self.settle(first)

        windows = [self.main_window(first, title), self.main_window(second, title)]
        self.user.keys("ctrl+s")
        self.user.output("xdotool", "windowactivate", "--sync", windows[1], "key", "ctrl+s")

        def question():
            found = self.user.output("xdotool", "search", "--onlyvisible", "--name", f"^{QUESTION}$").split()
            return found[0] if found else None
        asking = self.user.wait("a question before one save replaces the other", question)
        self.user.output("xdotool", "windowactivate", "--sync", asking)
        self.user.wait("the question", lambda: self.user.output("xdotool", "getwindowfocus") == asking)
        self.user.keys("alt+n")
        self.user.wait("the answer", lambda: not question())

        book = self.book.read_bytes()
        self.assertEqual(book.count(b"%value%Person "), BIG_BOOK_ITEMS)
        # The one that did not ask has saved its item; the other still holds its own, unsaved.
        self.assertEqual((b"Dora Lark" in book) + (b"Eli Moss" in book), 1)

    def test_two_windows_on_a_big_book_saving_a_moment_apart_lose_nothing_unasked(self):
        shipped = (self.user.program_folder / "first.dat").read_bytes()
        self.book.write_bytes(big_book(shipped))
        self.start(BOOK_TITLE)
        self.save_in_both_at_once(BOOK_TITLE)

    def test_two_windows_on_the_template_saving_a_moment_apart_lose_nothing_unasked(self):
        template = self.user.program_folder / "first.dat"
        template.write_bytes(big_book(template.read_bytes()))
        self.start(TEMPLATE_TITLE)
        self.save_in_both_at_once(TEMPLATE_TITLE)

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

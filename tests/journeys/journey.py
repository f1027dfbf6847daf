"""The frame of every journey: a private desktop, the installed program and what a user does most.

A journey file holds one `Journey` subclass and ends with `run(ThatClass)`. Usage of such a file:
FILE.py EXECUTABLE [Class.test_name...]
"""

import sys
import unittest

from desktop import Desktop

TEMPLATE_TITLE = "My address book (first.dat)"
BOOK_TITLE = "My address book (address.dat)"
MESSAGE = "Pelmora"
QUESTION = "Confirm"
PEOPLE = [("Ada Quill", "Inkworks"), ("Bram Oak", "Timber & Sons"), ("Cleo Reed", "Marsh, Fen")]


class Journey(unittest.TestCase):
    executable = None

    def setUp(self):
        self.user = Desktop(self.executable)
        self.addCleanup(self.user.close)
        self.user.open()
        self.book = self.user.program_folder / "address.dat"

    def start(self, title):
        self.user.start()
        self.user.expect(title)

    def answer(self, title, *keys):
        self.user.expect(title)
        self.user.keys(*keys)

    def quit(self, title=BOOK_TITLE):
        self.answer(title, "alt+f", "x")
        self.user.expect_exit()

    def add(self, people):
        for name, company in people:
            self.user.keys("ctrl+Insert")
            self.user.type(f"{name}\n{company}")

    def start_with_people(self):
        self.start(TEMPLATE_TITLE)
        self.add(PEOPLE)
        self.user.keys("ctrl+s")
        self.user.expect(BOOK_TITLE)

    def expect_listed(self, people):
        """Reads the list of the open tab by way of the clipboard."""
        self.user.keys("ctrl+l", "ctrl+a", "ctrl+shift+c")
        wanted = [value for person in people for value in person]
        self.user.wait(f"the items {wanted}",
                       lambda: [line for line in self.user.clipboard().splitlines() if line] == wanted)


def run(journey):
    journey.executable = sys.argv.pop(1)
    unittest.main()

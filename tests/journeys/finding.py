"""Finding what the list shows, whatever the encoding of the book and the case of the letters."""

import time

from journey import BOOK_TITLE, MESSAGE, PEOPLE, Journey, run

# An old book holds its text in Windows-1252; a new one in UTF-8. One book may hold both.
MUELLER = ("Hans Müller", PEOPLE[0][1])
ASTROEM = ("Åsa Åström", PEOPLE[1][1])

# `xdotool type` gives these capitals in lower case.
CAPITALS = {"Å": "shift+Aring", "Ö": "shift+Odiaeresis"}
# For a letter that the keyboard lacks, xdotool maps a spare key just before it presses it, and a busy program
# may read the key by the old map. So what was typed is read back, and typed again when it came out wrong.
TRIES = 5
READ_BACK_SECONDS = 2


class Finding(Journey):
    def find(self, text, then=BOOK_TITLE):
        """Searches from the main window, which a message may cover at once."""
        self.user.keys("ctrl+f")
        self.user.expect("Find")
        self.enter(text)
        self.user.keys("Return")
        self.user.expect(then)

    def enter(self, text):
        for _ in range(TRIES):
            self.user.keys("ctrl+a", "BackSpace")
            for character in text:
                self.user.keys(CAPITALS[character]) if character in CAPITALS else self.user.type(character)
            self.user.keys("ctrl+a", "ctrl+c")
            deadline = time.monotonic() + READ_BACK_SECONDS
            while time.monotonic() < deadline:
                if self.user.clipboard() == text:
                    return
                time.sleep(0.05)
        self.fail(f"{text!r} could not be typed; the box holds {self.user.clipboard()!r}")

    def test_find_ignores_encoding_and_case_in_every_alphabet(self):
        self.start_with_people()
        self.quit()
        text = self.book.read_bytes()
        text = text.replace(PEOPLE[0][0].encode(), MUELLER[0].encode("cp1252"))
        text = text.replace(PEOPLE[1][0].encode(), ASTROEM[0].encode())
        self.book.write_bytes(text)

        self.start(BOOK_TITLE)
        self.find("Müller")
        self.expect_listed([MUELLER])
        self.find("ÅSTRÖM")
        self.expect_listed([ASTROEM])
        self.find("ÅSA ÅSTRÖN", then=MESSAGE)
        self.user.keys("Return")
        self.quit()


if __name__ == "__main__":
    run(Finding)

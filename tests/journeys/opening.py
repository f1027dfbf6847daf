"""Links that a value or the Help menu hands to the desktop's opener, which refuses them."""

from journey import MESSAGE, QUESTION, TEMPLATE_TITLE, Journey, run

# As the desktop's opener answers when it knows no program for a link.
REFUSING_OPENER = """#!/bin/sh
printf '%s\\n' "$1" >> "{calls}"
echo "xdg-open: no method available" >&2
exit 3
"""


class Opening(Journey):
    def test_every_link_that_the_opener_refuses_is_reported(self):
        calls = self.user.home / "opened"
        self.user.put_on_path("xdg-open", REFUSING_OPENER.format(calls=calls))
        self.start(TEMPLATE_TITLE)
        self.user.keys("ctrl+Insert")
        self.user.type("Ada Quill")
        # From the notes, the last box, up by the birthday to the e-mail address.
        self.user.keys("ctrl+End", "ctrl+Up", "Up", "Up")
        self.user.type("ada@example.org")
        self.user.keys("Down")
        self.user.type("example.org")

        # The web address, the e-mail address and the short help: each says that it did not open.
        links = ["http://example.org", "mailto:ada@example.org", str(self.user.program_folder / "help.txt")]
        for keys in ("ctrl+h",), ("Up", "ctrl+h"), ("F1",):
            self.answer(TEMPLATE_TITLE, *keys)
            self.answer(MESSAGE, "Return")
        self.user.expect(TEMPLATE_TITLE)
        self.assertEqual(calls.read_text().splitlines(), links)

        self.user.keys("alt+f", "x")
        self.answer(QUESTION, "alt+n")
        self.user.expect_exit()


if __name__ == "__main__":
    run(Opening)

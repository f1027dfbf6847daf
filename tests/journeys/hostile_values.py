"""Books whose values are hostile: texts far longer than any person's, and a file value that names a program."""

from journey import QUESTION, Journey, run

LONG_LINE = b"L" * 1_000_000
LONGER_LINE = b"M" * 50_000_000
LONG_TITLE = b"T" * 20_000_000
LONG_NAME = b"N" * 20_000_000


def book(title, *items, caption=b"All"):
    """A book with a name of one line, a line, a memo and a file for each item, and the caption both of the tab
    that lists them all and of the file's box."""
    lines = [b"%begin addressbook%", b"%fileversion%5.1", b"%imemode%3", b"%filetitle%" + title,
             b"%countlistatt%1", b"%begin list categories%", b"%begin category%", b"%name%all",
             b"%caption%" + caption, b"%visible%true", b"%selective%false", b"%fixed%true", b"%end category%",
             b"%end list categories%", b"%begin list attributes%"]
    for name, kind, rows in (b"name", b"text", 1), (b"line", b"text", 1), (b"memo", b"text", 5), (b"doc", b"file", 1):
        label = caption if kind == b"file" else name
        lines += [b"%begin attribute%", b"%name%" + name, b"%type%" + kind, b"%visible%true", b"%printable%true",
                  b"%printsep%0", b"%lines%" + str(rows).encode(), b"%caption%" + label, b"%end attribute%"]
    lines += [b"%end list attributes%", b"%begin list entities%"]
    for values in items:
        lines.append(b"%begin entity%")
        for name, value in values.items():
            lines += [b"%ba%", b"%name%" + name, b"%value%" + value, b"%ea%"]
        lines.append(b"%end entity%")
    lines += [b"%end list entities%", b"%end addressbook%", b""]
    return b"\r\n".join(lines)


class HostileValues(Journey):
    def start_on(self, title, *items, caption=b"All"):
        path = self.user.home / "hostile.dat"
        path.write_bytes(book(title, *items, caption=caption))
        self.user.start(path)
        return path

    def test_long_values_show_quickly_and_are_kept(self):
        # The first item is shown at the start. The title is cut short, and keeps the file's name; so are the
        # captions of the tab and a box, and the line of the other item in the list.
        path = self.start_on(LONG_TITLE, {b"name": b"Hostile", b"line": LONG_LINE, b"memo": LONGER_LINE},
                             {b"name": LONG_NAME}, caption=LONG_NAME)
        title = self.user.wait("the elided title", lambda: (t := self.user.active_title()).startswith("TTT") and t)
        self.assertTrue(title.endswith(" (hostile.dat)") and "\N{HORIZONTAL ELLIPSIS}" in title, title[-40:])
        self.assertLess(len(title), 1000)

        # The window answers a key at once, and takes an edit of another value of the item.
        self.user.keys("ctrl+f")
        self.user.expect("Find")
        self.answer("Find", "Escape")
        self.answer(title, "Tab")
        self.user.keys("End")
        self.user.type(" Quill")
        self.user.keys("ctrl+s")
        self.user.wait("the save", lambda: b"%value%Hostile Quill\r\n" in path.read_bytes())
        saved = path.read_bytes()
        for value in LONG_LINE, LONGER_LINE, LONG_TITLE, LONG_NAME:
            self.assertIn(b"%" + value + b"\r\n", saved)
        self.assertIsNone(self.user.program.poll())
        self.quit(title)

    def test_an_item_with_a_long_memo_line_is_entered_and_left_at_once(self):
        # The memo wraps short lines. Had it wrapped the long line before it let it go, leaving that item would
        # take minutes.
        self.start_on(b"Memo", {b"name": b"Alpha", b"memo": LONG_LINE}, {b"name": b"Beta", b"memo": b"Brief"})
        for key, name in ("Down", "Beta"), ("Up", "Alpha"), ("Down", "Beta"):
            self.answer("Memo (hostile.dat)", key)
            # The boxes show the item within seconds: its name box hands the name to the clipboard.
            self.user.wait(f"the name {name!r} in its box", lambda: self.copy_name(patience=1) == name, patience=5)
            self.user.keys("ctrl+l")
        self.quit("Memo (hostile.dat)")

    def copy_name(self, patience):
        self.user.keys("ctrl+l", "Tab", "ctrl+a", "ctrl+c")
        return self.user.clipboard(patience)

    def test_a_program_that_a_value_names_runs_only_when_the_user_agrees(self):
        runs = self.user.home / "runs"
        self.start_on(b"Runner", {b"name": b"Runner", b"doc": f'/bin/sh?-c "echo >> {runs}"'.encode()})
        # What the question says is checked where its text can be read: the window's own tests.
        self.answer("Runner (hostile.dat)", "Tab", "ctrl+End", "ctrl+h")
        self.answer(QUESTION, "Return")

        self.answer("Runner (hostile.dat)", "ctrl+h")
        self.answer(QUESTION, "alt+y")
        self.user.wait("the program to run", runs.exists)
        self.quit("Runner (hostile.dat)")
        self.assertEqual(runs.read_text(), "\n")


if __name__ == "__main__":
    run(HostileValues)

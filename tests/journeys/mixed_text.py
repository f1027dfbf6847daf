"""Texts of one book in both encodings, joined on one line: each part reads as its own box shows it."""

from journey import Journey, run

# An old book holds its text in Windows-1252, a new one in UTF-8, and a book that both have edited holds both.
TITLE = "Freunde von Müller".encode("cp1252")
NAME = "Müller".encode("cp1252")
FIRST_NAME = "Jürgen".encode()
CITY = "Köln".encode()


def book():
    """One item, whose first two values make its line in the list."""
    lines = [b"%begin addressbook%", b"%fileversion%5.1", b"%filetitle%" + TITLE, b"%countlistatt%2",
             b"%begin list categories%", b"%begin category%", b"%name%all", b"%caption%All", b"%visible%true",
             b"%selective%false", b"%fixed%true", b"%end category%", b"%end list categories%",
             b"%begin list attributes%"]
    for name in b"name", b"firstname", b"city":
        lines += [b"%begin attribute%", b"%name%" + name, b"%type%text", b"%visible%true", b"%printable%true",
                  b"%printsep%0", b"%lines%1", b"%caption%" + name, b"%end attribute%"]
    lines += [b"%end list attributes%", b"%begin list entities%", b"%begin entity%"]
    for name, value in (b"name", NAME), (b"firstname", FIRST_NAME), (b"city", CITY):
        lines += [b"%ba%", b"%name%" + name, b"%value%" + value, b"%ea%"]
    lines += [b"%end entity%", b"%end list entities%", b"%end addressbook%", b""]
    return b"\r\n".join(lines)


class MixedText(Journey):
    def test_title_and_copy_read_each_part_in_its_own_encoding(self):
        path = self.user.home / "Bücher.dat"
        path.write_bytes(book())
        self.user.start(path)
        title = "Freunde von Müller (Bücher.dat)"
        self.user.expect(title)

        self.user.keys("ctrl+l", "ctrl+a", "ctrl+shift+c")
        wanted = ["Müller", "Jürgen", "Köln"]
        self.user.wait(f"the values {wanted}", lambda: self.user.clipboard().splitlines() == wanted)
        self.quit(title)
        self.assertEqual(path.read_bytes(), book())


if __name__ == "__main__":
    run(MixedText)

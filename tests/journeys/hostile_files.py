"""The program among files that are not what a book should be, and under limits of the system."""

import os

from journey import BOOK_TITLE, MESSAGE, PEOPLE, QUESTION, TEMPLATE_TITLE, Journey, run

FILE_SIZE_LIMIT = 16384


def book_of(template, people):
    """The template's text with these items added to it."""
    items = b"".join(b"\r\n%%begin entity%%\r\n%%category%%all\r\n\r\n%%ba%%\r\n%%name%%name\r\n%%value%%%s\r\n"
                     b"%%ea%%\r\n\r\n%%end entity%%\r\n" % name.encode() for name in people)
    return template.replace(b"%end list entities%", items + b"%end list entities%")


class HostileFiles(Journey):
    def test_a_save_beyond_the_file_size_limit_keeps_the_program_and_the_edits(self):
        shipped = (self.user.program_folder / "first.dat").read_bytes()
        self.book.write_bytes(book_of(shipped, [f"Person number {n:05}" for n in range(400)]))
        before = self.book.read_bytes()
        self.assertGreater(len(before), FILE_SIZE_LIMIT)
        self.start(BOOK_TITLE)
        self.user.output("prlimit", f"--pid={self.user.program.pid}", f"--fsize={FILE_SIZE_LIMIT}")
        self.add(PEOPLE[:1])
        self.user.keys("ctrl+s")
        # The message says "File too large"; its text cannot be read from outside.
        self.answer(MESSAGE, "Return")
        self.user.expect(BOOK_TITLE)
        self.assertEqual(self.book.read_bytes(), before)
        self.assertEqual([name for name in os.listdir(self.user.program_folder) if name.endswith(".tmp")], [])

        # The book is still modified.
        self.user.keys("alt+f", "x")
        self.answer(QUESTION, "alt+n")
        self.user.expect_exit()

    def test_a_pipe_named_on_the_command_line_is_reported_and_passed_over(self):
        pipe = self.user.home / "pipe.dat"
        os.mkfifo(pipe)
        self.user.start(pipe)
        self.answer(MESSAGE, "Return")
        self.user.expect(TEMPLATE_TITLE)
        self.quit(TEMPLATE_TITLE)

    def test_a_pipe_at_the_top_of_the_recent_files_is_passed_over(self):
        pipe = self.user.home / "pipe.dat"
        self.start_with_people()
        self.user.keys("alt+f", "a")
        self.user.expect("Save address book as")
        self.user.type(f"{pipe}\n")
        self.quit("My address book (pipe.dat)")
        self.assertIn(str(pipe), self.user.registry.read_text())

        pipe.unlink()
        os.mkfifo(pipe)
        self.start(BOOK_TITLE)
        self.expect_listed(PEOPLE)
        self.quit()


if __name__ == "__main__":
    run(HostileFiles)

"""The end of a session that nobody answers for: a signal, the display going away."""

import os
import signal

from hostile_files import FILE_SIZE_LIMIT, book_of
from journey import BOOK_TITLE, PEOPLE, Journey, run

LATE = ("Dora Lark", "Aviary")
PASSWORD = "sesame42"


class Ending(Journey):
    def start_with_an_unsaved_edit(self):
        """A saved book, and one more item whose values are still only in the boxes."""
        self.start_with_people()
        self.add([LATE])

    def expect_saved_on(self, sent, person=LATE, code=0):
        """Sends the signal, and sees the program end with the person in the book and the preferences written."""
        self.user.registry.unlink(missing_ok=True)
        self.user.program.send_signal(sent)
        self.user.expect_exit(code)
        self.assertIn(person[0].encode(), self.book.read_bytes())
        self.assertIn(str(self.book), self.user.registry.read_text())

    def visible_windows(self):
        return self.user.output("xdotool", "search", "--onlyvisible", "--pid", str(self.user.program.pid)).split()

    def test_each_signal_saves_the_edit_and_the_preferences_and_ends(self):
        self.start_with_people()
        people = list(PEOPLE)
        for sent in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
            with self.subTest(sent.name):
                person = (f"Sent {sent.name}", "Signals")
                self.add([person])
                # A second signal while the first is handled changes nothing.
                self.user.program.send_signal(sent)
                self.expect_saved_on(sent, person)
                people.append(person)
                self.start(BOOK_TITLE)
                self.expect_listed(sorted(people))
        self.quit()

    def test_an_open_question_or_menu_is_closed_before_the_save(self):
        self.start_with_people()
        people = list(PEOPLE)
        for what, keys, sent in (("question", ("alt+f", "x"), signal.SIGTERM),
                                 ("menu", ("alt+f",), signal.SIGHUP)):
            with self.subTest(what):
                person = (f"Asked by a {what}", "Dialogs")
                self.add([person])
                windows = len(self.visible_windows())
                self.user.keys(*keys)
                self.user.wait(f"the {what}", lambda: len(self.visible_windows()) > windows)
                self.expect_saved_on(sent, person)
                people.append(person)
                self.start(BOOK_TITLE)
                self.expect_listed(sorted(people))
        self.quit()

    def test_a_locked_book_is_saved_locked_without_a_question(self):
        self.start_with_people()
        self.user.keys("alt+f", "p")
        self.user.expect("Change password settings")
        self.user.type(f"\n{PASSWORD}\n{PASSWORD}\n")
        self.answer("Pelmora", "Return")
        self.add([LATE])
        self.user.program.send_signal(signal.SIGTERM)
        self.user.expect_exit()
        self.assertNotIn(LATE[0].encode(), self.book.read_bytes())
        self.assertNotIn(b"Quill", self.book.read_bytes())

        self.start("Pelmora login")
        self.user.type(f"{PASSWORD}\n")
        self.user.expect(BOOK_TITLE)
        self.expect_listed(PEOPLE + [LATE])
        self.quit()

    def test_a_book_changed_by_another_program_stays_and_the_edit_goes_to_a_copy(self):
        self.start_with_an_unsaved_edit()
        theirs = self.book.read_bytes().replace(b"Bram Oak", b"Bram Oakes")
        self.book.write_bytes(theirs)
        self.user.program.send_signal(signal.SIGTERM)
        self.user.expect_exit()
        self.assertEqual(self.book.read_bytes(), theirs)
        copy = self.user.program_folder / "address.000.dat"
        self.assertIn(LATE[0].encode(), copy.read_bytes())

        # The next start shows the edit, and the other program's book is one step away.
        self.start("My address book (address.000.dat)")
        self.expect_listed(PEOPLE + [LATE])
        self.user.keys("alt+f", "r", "Return")
        self.user.expect(BOOK_TITLE)
        self.expect_listed([PEOPLE[0], ("Bram Oakes", PEOPLE[1][1]), PEOPLE[2]])
        self.quit()

    def test_a_save_that_fails_leaves_the_book_whole_and_still_ends(self):
        shipped = (self.user.program_folder / "first.dat").read_bytes()
        self.book.write_bytes(book_of(shipped, [f"Person number {n:05}" for n in range(400)]))
        before = self.book.read_bytes()
        self.start(BOOK_TITLE)
        self.add([LATE])
        self.user.output("prlimit", f"--pid={self.user.program.pid}", f"--fsize={FILE_SIZE_LIMIT}")
        self.user.program.send_signal(signal.SIGTERM)
        self.user.expect_exit(1)
        self.assertEqual(self.book.read_bytes(), before)
        self.assertEqual([name for name in os.listdir(self.user.program_folder) if name.endswith(".tmp")], [])

    def test_the_session_managers_logout_saves_the_edit_and_the_preferences_without_a_question(self):
        manager = self.user.start_session_manager(os.environ["PELMORA_SESSION_MANAGER"])
        self.start_with_people()
        self.assertEqual(manager.stdout.readline().strip(), "registered")
        self.add([LATE])
        manager.stdin.write("logout\n")
        manager.stdin.flush()
        self.assertEqual(manager.stdout.readline().strip(), "saved 1")
        self.user.expect_exit()
        self.assertIn(LATE[0].encode(), self.book.read_bytes())
        self.assertIn(str(self.book), self.user.registry.read_text())

    def test_the_display_going_away_saves_the_edit_and_the_preferences(self):
        self.start_with_an_unsaved_edit()
        self.user.lose_display()
        # The exit code is the one that the windowing library ends with.
        self.user.expect_exit(1)
        self.assertIn(LATE[0].encode(), self.book.read_bytes())
        self.assertIn(str(self.book), self.user.registry.read_text())


if __name__ == "__main__":
    run(Ending)

"""What a user does with the installed program, from its first start on."""

import csv

from journey import BOOK_TITLE, MESSAGE, PEOPLE, QUESTION, TEMPLATE_TITLE, Journey, run


class Journeys(Journey):
    def test_first_start_edit_and_restart(self):
        template = self.user.program_folder / "first.dat"
        shipped = template.read_bytes()
        self.start_with_people()
        self.add([("Dora Lark", "Aviary")])
        self.user.keys("alt+f", "x")
        self.answer(QUESTION, "alt+y")
        self.user.expect_exit()
        self.assertEqual(template.read_bytes(), shipped)

        template.write_bytes(shipped + b"\r\n")
        self.user.install()
        self.assertEqual(template.read_bytes(), shipped + b"\r\n")

        self.start(BOOK_TITLE)
        self.expect_listed(PEOPLE + [("Dora Lark", "Aviary")])
        self.user.keys("ctrl+f")
        self.user.expect("Find")
        self.user.type("timber\n")
        self.user.expect(BOOK_TITLE)
        self.expect_listed(PEOPLE[1:2])
        self.quit()

    def test_password_and_login(self):
        self.start_with_people()
        self.user.keys("alt+f", "p")
        self.user.expect("Change password settings")
        self.user.type("\nsesame42\nsesame42\n")
        self.answer(MESSAGE, "Return")
        self.quit()
        self.assertNotIn(b"Quill", self.book.read_bytes())

        self.start("Pelmora login")
        self.user.type("barley42\n")
        self.answer(MESSAGE, "Return")
        self.user.expect("Pelmora login")
        self.user.type("sesame42\n")
        self.user.expect(BOOK_TITLE)
        self.expect_listed(PEOPLE)
        self.quit()

    def choose_two_columns_and_start(self):
        """From the file name of the import or export window: all items, commas, double quotes, two columns."""
        self.user.keys("Tab", "Tab", "Down", "Tab", "Down", "Tab", "Down")
        self.user.keys("Tab", "Home", "space", "Down", "space")
        self.user.keys("Tab", "Tab", "Tab", "space")
        self.answer(MESSAGE, "Return")

    def test_import_export_and_print(self):
        source, exported, printed = (self.user.home / name for name in ("in.csv", "out.csv", "out.pdf"))
        with open(source, "w", newline="") as file:
            csv.writer(file).writerows(reversed(PEOPLE))

        self.start(TEMPLATE_TITLE)
        self.user.keys("alt+f", "i")
        self.user.expect("Zirozuzovez import")
        self.user.type(source)
        self.choose_two_columns_and_start()
        self.answer("Zirozuzovez import", "alt+c")
        self.answer(QUESTION, "alt+y")
        self.answer(TEMPLATE_TITLE, "ctrl+s")

        self.answer(BOOK_TITLE, "alt+f", "e")
        self.answer("Zirozuzovez export", "ctrl+a")
        self.user.type(exported)
        self.choose_two_columns_and_start()
        self.answer("Zirozuzovez export", "alt+c")
        with open(exported, newline="") as file:
            self.assertEqual([tuple(row) for row in csv.reader(file)], PEOPLE)

        # "Print..." is the eighth entry of the File menu and has no key of its own.
        self.answer(BOOK_TITLE, "alt+f", *["Down"] * 7, "Return")
        self.answer("Print addresses", "alt+p")
        self.answer("Print", "alt+p", "End", "alt+f", "ctrl+a")
        self.user.type(printed)
        self.user.keys("Return")
        self.user.wait("the printed file", printed.exists)
        words = self.user.output("pdftotext", printed, "-").split()
        self.assertEqual([word for word in words if word in ("Ada", "Bram", "Cleo")], ["Ada", "Bram", "Cleo"])
        self.answer("Print addresses", "Escape")

        self.quit()

    def test_theme_and_preferences_in_both_stores(self):
        ini_file = self.user.program_folder / "plm.ini"
        panel = (400, 56)

        def expect_panel(colour):
            self.user.wait(f"the panel in {colour}", lambda: self.user.pixel(*panel) == colour)

        self.start_with_people()
        vanilla = self.user.pixel(*panel)
        self.user.click(380, 35)
        self.user.keys("Home", "Return")
        self.user.wait("another theme", lambda: self.user.pixel(*panel) != vanilla)
        blue = self.user.pixel(*panel)
        self.assertGreater(blue[2], blue[0] + 20)
        self.quit()
        self.assertIn("plmtheme=integer:0", self.user.registry.read_text())

        self.start(BOOK_TITLE)
        expect_panel(blue)
        self.user.keys("alt+o", "s")
        self.answer("Zirozuzovez Settings", "Tab", "Tab", "Tab", "Down", "alt+o")
        self.quit()
        self.assertIn("plmtheme=0", ini_file.read_text())
        self.assertNotIn("plmtheme", self.user.registry.read_text())

        self.start(BOOK_TITLE)
        expect_panel(blue)
        self.quit()

    def test_to_the_notification_area_and_back(self):
        self.user.start_notification_area()
        self.start_with_people()
        self.add([("Dora Lark", "Aviary")])
        self.user.keys("ctrl+m")
        icon = self.user.wait("the icon", self.user.notification_icon)
        self.user.wait("the window to hide", lambda: not self.user.is_visible(BOOK_TITLE))
        self.assertIn(b"Aviary", self.book.read_bytes())

        self.user.click(10, 10, icon)
        self.user.expect(BOOK_TITLE)
        self.user.wait("the icon to go", lambda: not self.user.notification_icon())
        self.quit()

    def test_uninstall(self):
        self.start_with_people()
        self.quit()

        self.user.start("/uninstall")
        self.answer(QUESTION, "alt+n")
        self.user.expect_exit()
        self.assertIn("plmtheme", self.user.registry.read_text())

        self.user.start("/UNINSTALL")
        self.answer(QUESTION, "alt+y")
        self.answer(MESSAGE, "Return")
        self.user.expect_exit()
        self.assertNotIn("plmtheme", self.user.registry.read_text())
        self.assertIn(b"Ada Quill", self.book.read_bytes())


if __name__ == "__main__":
    run(Journeys)

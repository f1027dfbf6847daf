#include "app/MainWindow.h"

#include "kit/panels/pages/KitPageControl.h"
#include "platform/ui/Strings.h"

namespace pelmora::test {

std::filesystem::path MainWindow::WriteBook(const std::string& name,
                                            const std::function<void(TZirozuzOvez&)>& change) const
{
    TZirozuzOvez sample;
    sample.FileTitle = "Sample";
    for (const char* caption : {"All", "Friends", "Work"}) {
        TCategory& category = Categories->Add();
        category.Name = NormaliseName(caption);
        category.Caption = caption;
    }
    for (const auto& [caption, type, lines] :
         {std::tuple{"Name", "text", 1}, {"Web", "url", 1}, {"Notes", "text", 3}}) {
        TAttribute& attribute = Attributes->Add();
        attribute.Name = NormaliseName(caption);
        attribute.Caption = caption;
        attribute.Type = type;
        attribute.Lines = lines;
    }
    const std::pair<const char*, Texts> people[] = {
        {"Ann", {"friends"}}, {"bob", {"friends", "work"}}, {"Cy", {"work"}}, {"Dee", {}}};
    for (const auto& [person, categories] : people) {
        TEntity& item = sample.Entities.Add();
        item.FindOrCreateInstance("name").SetText(person);
        for (const std::string& category : categories)
            item.AddCategory(category);
    }
    if (change)
        change(sample);
    sample.SaveToFile(home / name);
    return sample.FileName;
}

void MainWindow::Start(const std::filesystem::path& argument)
{
    window.reset();
    book.reset();
    book = std::make_unique<TZirozuzOvez>();
    book->StartupFile = argument;
    window = std::make_unique<TFormMain>(*book, taskbar);
    window->show();
    QCoreApplication::processEvents();
    Activate();
}

void MainWindow::Activate() const
{
    if (!window->isActiveWindow())
        ShowActive(*window);
}

std::string MainWindow::Stored(const std::filesystem::path& file, int item, const char* attribute)
{
    TZirozuzOvez stored;
    stored.LoadFromFile(file);
    return std::string(stored.Entities.GetItems(item).ValueText(attribute));
}

std::string MainWindow::Value(int item, const char* attribute) const
{
    return std::string(book->Entities.GetItems(item).ValueText(attribute));
}

Texts MainWindow::Lines() const
{
    Texts texts;
    for (const TItemLine& line : List().Lines())
        texts.push_back(line.Text);
    return texts;
}

Texts MainWindow::Tabs() const
{
    const auto& tabs = Find<pages::TKitPageControl>(*window, "PageControl");
    Texts texts;
    for (int index = 0; index < tabs.PageCount(); ++index)
        texts.push_back(ToBytes(tabs.Pages(index)->Caption()));
    return texts;
}

Texts MainWindow::Captions(const TMenuItem& menu)
{
    Texts texts;
    for (const TMenuItem* item : menu.Children())
        texts.push_back(ToBytes(StripHotkey(item->Caption())));
    return texts;
}

std::string MainWindow::Focused()
{
    return QApplication::focusWidget() ? ToBytes(QApplication::focusWidget()->objectName()) : "";
}

void MainWindow::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    Activate();
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

void MainWindow::Type(QWidget& box, const char* text) const
{
    Activate();
    box.setFocus();
    Press(Qt::Key_End);
    QTest::keyClicks(&box, ToQString(text));
}

void MainWindow::ClickLine(int line, Qt::KeyboardModifiers modifiers) const
{
    Activate();
    const QPoint point = List().visualRect(List().model()->index(line, 0)).center();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, modifiers,
                      List().viewport()->mapTo(window.get(), point));
}

void MainWindow::ClickTab(int index) const
{
    Activate();
    const auto& tabs = Find<pages::TKitPageControl>(*window, "PageControl");
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      tabs.mapTo(window.get(), tabs.TabRectOfPage(index).ToQRect().center()));
}

} // namespace pelmora::test

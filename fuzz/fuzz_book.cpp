// Loads arbitrary bytes as a book, plain or locked with the default key. A load may fail with a message and
// leave the document as it was; one that succeeds must give a book that saves and loads back unchanged.
#include "BookMaker.h"
#include "Scratch.h"

#include "model/ClassZirozuzovez.h"
#include "platform/system/Files.h"
#include "storage/ClassZTTextFile.h"

using namespace pelmora;
using namespace pelmora::fuzz;

namespace {

std::string BookText(TZirozuzOvez& book)
{
    TZTTextFile file;
    book.SaveBook(file);
    return std::string(file.Lines());
}

/// An item may keep a category that a later list of categories in the same file drops. No save writes such
/// a file, the model expects such names, and the next load leaves them out, so they are no difference.
void ForgetUndefinedCategories(TZirozuzOvez& book)
{
    for (TEntity& item : book.Entities) {
        for (int index = item.CategoryCount() - 1; index >= 0; --index) {
            if (!item.GetCategoryObject(index))
                item.RemoveCategory(item.GetCategoryFromIndex(index));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TZirozuzOvez book;
    const std::filesystem::path input = ScratchFolder() / "input.dat";
    const std::filesystem::path copy = ScratchFolder() / "copy.dat";
    static const std::filesystem::path before = [] {
        const std::filesystem::path file = ScratchFolder() / "before.dat";
        FillBook(book, 2, 1);
        book.SaveAs(file);
        return file;
    }();
    ReplaceFile(input, AsText(data, size));

    // The book that a failed load must leave as it was.
    book.LoadFromFile(before);
    const std::string old = BookText(book);
    try {
        std::string hash;
        TZirozuzOvez::ReadPasswordHash(input, hash);
        book.LoadFromFile(input);
    } catch (const Exception&) {
        Expect(BookText(book) == old, "a failed load changed the document");
        return 0;
    }

    // Saving, locked when the book has a password, and loading again must keep every value. A save may
    // refuse a book that would not read back, with a message.
    ForgetUndefinedCategories(book);
    std::string text;
    try {
        text = BookText(book);
        book.SaveAs(copy);
    } catch (const Exception&) {
        return 0;
    }
    book.Clear();
    book.LoadFromFile(copy);
    Expect(BookText(book) == text, "a saved book loads back different");
    return 0;
}

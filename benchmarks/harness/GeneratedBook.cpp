#include "harness/GeneratedBook.h"

#include "model/ClassZirozuzovez.h"
#include "platform/system/Text.h"

#include <cstdlib>
#include <random>

namespace pelmora::bench {

namespace {

/// In a pattern, "W" stands for a made-up word, "w" for one in lower case and "#" for a digit.
constexpr struct {
    const char* Name;
    const char* Type;
    const char* Pattern;
} kFields[] = {
    {"name", "text", "W W"},
    {"company", "text", "W Ltd"},
    {"address", "text", "### W Street"},
    {"city", "text", "##### W"},
    {"phone", "phone", "+## ### #######"},
    {"mobile", "phone", "+## # ########"},
    {"mail", "mail", "w@w.example"},
    {"web", "url", "w.example/w"},
    {"birthday", "date", "19##-0#-1#"},
    {"notes", "text", "W w w\nW w"},
};

std::string Word(std::minstd_rand& random)
{
    constexpr std::string_view kConsonants = "bcdfghklmnprstvz";
    constexpr std::string_view kVowels = "aeiou";
    std::string word;
    for (auto syllables = 2 + random() % 3; syllables > 0; --syllables) {
        word += kConsonants[random() % kConsonants.size()];
        word += kVowels[random() % kVowels.size()];
    }
    return word;
}

std::string Fill(std::string_view pattern, std::minstd_rand& random)
{
    std::string text;
    for (const char c : pattern) {
        const std::size_t start = text.size();
        if (LowerCase(c) == 'w')
            text += Word(random);
        else
            text += c == '#' ? static_cast<char>('0' + random() % 10) : c;
        if (c == 'W')
            text[start] = UpperCase(text[start]);
    }
    return text;
}

std::string Numbered(const char* stem, int number)
{
    return stem + std::to_string(number);
}

void WriteBook(const std::filesystem::path& file, int items, TBookShape shape)
{
    TZirozuzOvez book;
    for (const char* name : {"all", "friends", "work"})
        Categories->Add() = {.Name = name, .Caption = name};
    for (int n = 1; n <= shape.ExtraCategories; ++n)
        Categories->Add() = {.Name = Numbered("group", n), .Caption = Numbered("Group ", n)};
    for (const auto& field : kFields) {
        TAttribute& attribute = Attributes->Add();
        attribute.Name = attribute.Caption = field.Name;
        attribute.Type = field.Type;
        attribute.Lines = static_cast<int>(SplitLines(field.Pattern).size());
    }
    for (int n = 1; n <= shape.ExtraAttributes; ++n) {
        TAttribute& attribute = Attributes->Add();
        attribute.Name = Numbered("field", n);
        attribute.Caption = Numbered("Field ", n);
        attribute.Type = "text";
    }
    std::minstd_rand random;
    for (int i = 0; i < items; ++i) {
        TEntity& item = book.Entities.Add();
        item.AddCategory(i % 2 ? "friends" : "work");
        if (shape.ExtraCategories > 0)
            item.AddCategory(Numbered("group", i % shape.ExtraCategories + 1));
        for (const auto& field : kFields)
            item.FindOrCreateInstance(field.Name).SetText(Fill(field.Pattern, random));
        if (shape.ExtraAttributes > 0)
            item.FindOrCreateInstance(Numbered("field", i % shape.ExtraAttributes + 1))
                .SetText(Fill("W w", random));
    }
    book.SaveAs(file);
}

} // namespace

GeneratedBook::GeneratedBook(int items, TBookShape shape)
{
    std::string pattern = std::filesystem::temp_directory_path() / "pelmora-benchmark-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw Exception("Cannot create " + pattern);
    folder_ = pattern;
    WriteBook(File(), items, shape);
}

GeneratedBook::~GeneratedBook()
{
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

} // namespace pelmora::bench

#pragma once

#include "model/ClassZirozuzovez.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

/// Fills the open document with a book whose every value depends on `version`, so that two versions differ
/// throughout. Its items have the categories, attribute types and several-line values of real books.
namespace pelmora::fuzz {

inline void FillBook(TZirozuzOvez& book, int items, int version)
{
    book.Clear();
    book.FileTitle = "Version " + std::to_string(version);
    for (const char* name : {"all", "friends", "work"})
        Categories->Add() = {.Name = name, .Caption = name};
    constexpr struct {
        const char* Name;
        const char* Type;
    } kFields[] = {{"name", "text"}, {"phone", "phone"}, {"mail", "mail"}, {"web", "url"}, {"notes", "text"}};
    for (const auto& field : kFields) {
        TAttribute& attribute = Attributes->Add();
        attribute.Name = attribute.Caption = field.Name;
        attribute.Type = field.Type;
    }
    for (int i = 0; i < items; ++i) {
        TEntity& item = book.Entities.Add();
        item.AddCategory(i % 2 ? "friends" : "work");
        const std::string tag = std::to_string(version) + "-" + std::to_string(i);
        item.FindOrCreateInstance("name").SetText("Name " + tag);
        item.FindOrCreateInstance("phone").SetText("+41 " + tag);
        item.FindOrCreateInstance("mail").SetText("m" + tag + "@example.org");
        item.FindOrCreateInstance("web").SetText("example.org/" + tag);
        item.FindOrCreateInstance("notes").SetText("First line " + tag + "\r\nsecond \"line\"; <b>" + tag +
                                                   "</b>");
    }
}

/// What a long run of saves takes from its command line, [ROUNDS [ITEMS [SEED]]] (200 rounds of books of
/// 20,000 items and a random seed by default), and the folder of its own that it works in. It prints each
/// line as it comes, and its locked books use the built-in key.
struct TLongRun {
    TLongRun(int argc, char** argv, const char* name)
        : Rounds(argc > 1 ? std::atoi(argv[1]) : 200), Items(argc > 2 ? std::atoi(argv[2]) : 20'000),
          Random(argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : std::random_device()())
    {
        std::setvbuf(stdout, nullptr, _IOLBF, 0);
        ::unsetenv("PELMORA_LOCK_KEY");
        std::string pattern = "/tmp/pelmora-" + std::string(name) + "-XXXXXX";
        Folder = ::mkdtemp(pattern.data());
    }

    int Rounds;
    int Items;
    std::mt19937 Random;
    std::filesystem::path Folder;
};

} // namespace pelmora::fuzz

#pragma once

#include "model/ClassZirozuzovez.h"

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

} // namespace pelmora::fuzz

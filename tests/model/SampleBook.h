#pragma once

#include "model/ClassZirozuzovez.h"
#include "storage/ClassZTTextFile.h"
#include "support/Raises.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace pelmora::test {

/// A document with the categories "friends" and "work", the attributes "last", "first", "secret" (hidden)
/// and "web", and no items.
class SampleBook : public testing::Test {
protected:
    SampleBook()
    {
        for (const char* name : {"friends", "work"})
            Categories->Add().Name = name;
        for (const char* name : {"last", "first", "secret", "web"}) {
            TAttribute& attribute = Attributes->Add();
            attribute.Name = attribute.Caption = name;
        }
        Attributes->FindByName("secret")->Visible = false;
        Attributes->FindByName("web")->Type = "url";
    }

    TEntity& AddItem(std::initializer_list<std::pair<const char*, const char*>> values)
    {
        TEntity& item = book.Entities.Add();
        for (const auto& [name, text] : values)
            item.FindOrCreateInstance(name).SetText(text);
        return item;
    }

    static std::vector<std::string> Names(const TEntities& items)
    {
        std::vector<std::string> names;
        for (const TEntity& item : items)
            names.push_back(item.DisplayName());
        return names;
    }

    std::string BookText()
    {
        TZTTextFile text;
        book.SaveBook(text);
        return std::string(text.Lines());
    }

    void LoadBytes(std::string_view bytes)
    {
        WriteBytes(path, bytes);
        book.LoadFromFile(path);
    }

    ScopedEnvironment defaultKey{"PELMORA_LOCK_KEY", std::nullopt};
    TempFolder folder;
    std::filesystem::path path = folder / "book.dat";
    TZirozuzOvez book;
};

} // namespace pelmora::test

#include "app/exchange/formats/Writers.h"

#include "app/exchange/formats/classCSVLineImporter.h"
#include "model/Markup.h"
#include "platform/system/Files.h"
#include "platform/system/Text.h"

namespace pelmora {

namespace {

constexpr std::string_view kDefaultFileName = "zirozuzovez_exportfile";
/// By TExportForm.
constexpr std::string_view kExtensions[] = {".csv", ".xml", ".html", ".txt"};

/// What the four forms share: a head, the items one by one, and a tail.
class TWriter {
public:
    explicit TWriter(const TExchangeTemplate& choices)
    {
        for (const TColumn& column : choices.Columns) {
            if (column.Checked)
                columns_.push_back(column.Attribute);
        }
    }
    virtual ~TWriter() = default;

    std::string Write(std::span<const TEntity* const> items)
    {
        WriteHead();
        const std::size_t sample = std::min(items.size(), kSampleItems);
        for (const TEntity* item : items.first(sample))
            WriteExportItem(*item);
        // Room for a quarter more than the first items suggest spares copying a large text as it grows.
        text_.reserve(text_.size() / kSampleItems * (items.size() + items.size() / 4));
        for (const TEntity* item : items.subspan(sample))
            WriteExportItem(*item);
        WriteTail();
        return std::move(text_);
    }

protected:
    virtual void WriteHead() {}
    virtual void WriteExportItem(const TEntity& item) = 0;
    virtual void WriteTail() {}

    void WriteLine(const auto&... pieces)
    {
        ((text_ += pieces), ...);
        text_ += kLineBreak;
    }

    /// Null for an empty field.
    std::vector<const TAttribute*> columns_;
    std::string text_;

private:
    static constexpr std::size_t kSampleItems = 1000;
};

class TCsvWriter : public TWriter {
public:
    explicit TCsvWriter(const TExchangeTemplate& choices)
        : TWriter(choices), separator_(choices.Separator.value_or(' ')),
          qualifier_(choices.Qualifier.value_or(kNoQualifier))
    {
    }

private:
    void WriteExportItem(const TEntity& item) override
    {
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            if (i > 0)
                text_ += separator_;
            WriteField(columns_[i] ? ToUtf8(item.ValueText(columns_[i]->Name)) : "");
        }
        WriteLine();
    }

    /// A qualified field keeps the value's line breaks, as readers of such files expect. Without a
    /// qualifier an item must take one line, so a blank joins the lines of a value.
    void WriteField(std::string_view value)
    {
        if (qualifier_ == kNoQualifier) {
            for (std::string_view rest = value; !rest.empty();) {
                text_ += TakeLine(rest);
                if (!rest.empty())
                    text_ += ' ';
            }
            return;
        }
        text_ += qualifier_;
        for (const char c : value) {
            if (c == qualifier_)
                text_ += c;
            text_ += c;
        }
        text_ += qualifier_;
    }

    char separator_;
    char qualifier_;
};

class TXmlWriter : public TWriter {
public:
    explicit TXmlWriter(const TExchangeTemplate& choices) : TWriter(choices)
    {
        std::erase(columns_, nullptr);
        for (const TAttribute* attribute : columns_)
            elements_.push_back(XmlElementName(attribute->Name));
    }

private:
    void WriteHead() override
    {
        WriteLine("<addressbook>");
        WriteLine();
    }

    void WriteExportItem(const TEntity& item) override
    {
        WriteLine("  <entity>");
        for (int i = 0; i < item.CategoryCount(); ++i)
            WriteElement("category", item.GetCategoryFromIndex(i));
        for (std::size_t i = 0; i < columns_.size(); ++i)
            WriteElement(elements_[i], item.ValueText(columns_[i]->Name));
        WriteLine("  </entity>");
        WriteLine();
    }

    void WriteTail() override
    {
        WriteLine();
        WriteLine("</addressbook>");
    }

    void WriteElement(std::string_view name, std::string_view value)
    {
        text_ += "    <";
        text_ += name;
        text_ += '>';
        AppendMarkup(text_, value);
        WriteLine("</", name, '>');
    }

    std::vector<std::string> elements_;
};

class THtmlWriter : public TWriter {
public:
    THtmlWriter(const TExchangeTemplate& choices, std::string_view homePage)
        : TWriter(choices), homePage_(homePage)
    {
        std::erase(columns_, nullptr);
        for (const TAttribute* attribute : columns_) {
            TAttributeInstance missing;
            missing.SetAttributeName(attribute->Name);
            rows_.push_back({EscapeMarkup(missing.Caption()), missing.AsHtml()});
        }
    }

private:
    struct TRow {
        std::string Caption;
        std::string MissingValue;
    };

    void WriteHead() override
    {
        WriteLine("<html>");
        WriteLine("<head>");
        WriteLine(R"(<meta name="generator" content="Pelmora, )", EscapeMarkup(homePage_), R"(">)");
        WriteLine("</head>");
        WriteLine(R"(<body bgcolor="#FFFFFF">)");
        WriteLine(R"(<center><table width="90%" cellspacing=0 cellpadding=6 border=0><tr><td align=left>)");
    }

    void WriteExportItem(const TEntity& item) override
    {
        WriteLine(R"(<table cellspacing=0 width=600 bgcolor="#EEEEEE" cellpadding=6 border=0>)");
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            text_ += "<tr><td nowrap width=150><b>";
            text_ += rows_[i].Caption;
            text_ += "</b></td><td>";
            if (const TAttributeInstance* value = item.FindInstance(columns_[i]->Name))
                value->AppendHtml(text_);
            else
                text_ += rows_[i].MissingValue;
            WriteLine("</td></tr>");
        }
        WriteLine("</table>");
        WriteLine("&nbsp;<br>");
    }

    void WriteTail() override
    {
        WriteLine();
        WriteLine("</td></tr></table></center>");
        WriteLine("</body></html>");
    }

    std::string_view homePage_;
    std::vector<TRow> rows_;
};

class TTextWriter : public TWriter {
public:
    explicit TTextWriter(const TExchangeTemplate& choices) : TWriter(choices)
    {
        std::erase(columns_, nullptr);
    }

private:
    void WriteExportItem(const TEntity& item) override
    {
        for (const TAttribute* attribute : columns_) {
            if (const std::string_view value = item.ValueText(attribute->Name); !value.empty())
                WriteLine(ToUtf8(value));
        }
        WriteLine();
    }
};

} // namespace

TExportForm ExportFormOf(std::string_view fileName)
{
    const auto* found = std::ranges::find(kExtensions, LowerCase(ExtractFileExt(fileName)));
    return found == std::end(kExtensions) ? efCsv : static_cast<TExportForm>(found - kExtensions);
}

std::string ExportFileName(std::string_view name, TExportForm form)
{
    name = Trim(name);
    const std::string file = name.empty() ? (HomeFolder() / kDefaultFileName).string() : std::string(name);
    return SameText(ExtractFileExt(file), kExtensions[form]) ? file : ChangeFileExt(file, kExtensions[form]);
}

std::vector<const TEntity*> ItemsToExport(const TZirozuzOvez& book, const TCategory& category)
{
    std::vector<const TEntity*> items;
    for (const TEntity& item : category.IsSearchResults ? book.ViewList : book.Entities) {
        if (category.IsSearchResults || !category.Selective || item.InCategory(category.Name))
            items.push_back(&item);
    }
    return items;
}

std::string ExportText(std::span<const TEntity* const> items, TExportForm form,
                       const TExchangeTemplate& choices, std::string_view homePage)
{
    switch (form) {
    case efXml: return TXmlWriter(choices).Write(items);
    case efHtml: return THtmlWriter(choices, homePage).Write(items);
    case efText: return TTextWriter(choices).Write(items);
    default: return TCsvWriter(choices).Write(items);
    }
}

} // namespace pelmora

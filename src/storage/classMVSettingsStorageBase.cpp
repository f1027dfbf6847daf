#include "storage/classMVSettingsStorageBase.h"

#include "platform/system/Text.h"
#include "storage/classZTStringUtil.h"

#include <exception>
#include <span>

namespace pelmora {

namespace {

using TFontItem = TMVSettingsStorageFont;
using TFormItem = TMVSettingsStorageForm;

constexpr std::string_view kColorKey = "color";
constexpr std::string_view kFontNameKey = "font_name";
constexpr std::string_view kFontColorKey = "font_color";
constexpr std::string_view kFontCharsetKey = "font_charset";
constexpr std::string_view kFontSizeKey = "font_size";
constexpr std::string_view kWindowStateKey = "form_WindowState";
constexpr std::string_view kFormStyleKey = "form_style";

constexpr std::pair<std::string_view, bool TFontItem::*> kFontStyles[] = {
    {"font_style_bold", &TFontItem::Bold},
    {"font_style_italic", &TFontItem::Italic},
    {"font_style_underline", &TFontItem::Underline},
    {"font_style_strikeout", &TFontItem::StrikeOut}};

constexpr std::pair<std::string_view, int TFormItem::*> kFormBounds[] = {{"form_left", &TFormItem::Left},
                                                                         {"form_top", &TFormItem::Top},
                                                                         {"form_height", &TFormItem::Height},
                                                                         {"form_width", &TFormItem::Width}};

/// Flags of which only one is stored, by its name.
using TChoice = std::pair<std::string_view, bool TFormItem::*>;
constexpr TChoice kWindowStates[] = {{"Maximized", &TFormItem::Maximized},
                                     {"Minimized", &TFormItem::Minimized}};
constexpr TChoice kFormStyles[] = {{"StayOnTop", &TFormItem::StayOnTop},
                                   {"MDIChild", &TFormItem::MDIChild},
                                   {"MDIForm", &TFormItem::MDIForm}};

std::string_view ChosenName(std::span<const TChoice> choices, const TFormItem& form)
{
    for (const auto& [name, flag] : choices) {
        if (form.*flag)
            return name;
    }
    return "Normal";
}

void Choose(std::span<const TChoice> choices, std::string_view chosen, TFormItem& form)
{
    for (const auto& [name, flag] : choices)
        form.*flag = SameText(name, chosen);
}

} // namespace

bool TMVSettingsStorageBase::OpenWrite(std::string_view section)
{
    CurrentSection = section;
    OpenedForWrite = true;
    OpenedForRead = false;
    return true;
}

bool TMVSettingsStorageBase::OpenRead(std::string_view section)
{
    CurrentSection = section;
    OpenedForWrite = false;
    OpenedForRead = true;
    return true;
}

void TMVSettingsStorageBase::WriteBool(std::string_view section, std::string_view key, bool value)
{
    WriteInteger(section, key, value);
}

void TMVSettingsStorageBase::WriteChar(std::string_view section, std::string_view key, char value)
{
    WriteInteger(section, key, static_cast<unsigned char>(value));
}

bool TMVSettingsStorageBase::ReadChar(std::string_view section, std::string_view key, char& value)
{
    int code = static_cast<unsigned char>(value);
    const bool found = ReadInteger(section, key, code);
    value = code >= 0 && code <= 0xFF ? static_cast<char>(code) : ' ';
    return found;
}

void TMVSettingsStorageBase::WriteColor(std::string_view section, const TMVColor& color)
{
    WriteColorValue(section, kColorKey, color);
}

bool TMVSettingsStorageBase::ReadColor(std::string_view section, TMVColor& color)
{
    return ReadColorValue(section, kColorKey, color);
}

void TMVSettingsStorageBase::WriteColorValue(std::string_view section, std::string_view key,
                                             const TMVColor& color)
{
    if (color.Assigned)
        WriteInteger(section, key, color.GetAsInteger());
}

bool TMVSettingsStorageBase::ReadColorValue(std::string_view section, std::string_view key, TMVColor& color)
{
    int value = 0;
    if (!ReadInteger(section, key, value) || !TMVColor::IsValidColor(value))
        return false;
    color.SetAsInteger(value);
    return true;
}

void TMVSettingsStorageBase::WriteFont(std::string_view section, const TMVSettingsStorageFont& font)
{
    if (!font.Valid)
        return;
    WriteString(section, kFontNameKey, font.Name);
    WriteInteger(section, kFontColorKey, font.Color.GetAsInteger());
    WriteInteger(section, kFontCharsetKey, font.Charset);
    WriteInteger(section, kFontSizeKey, font.Size);
    for (const auto& [key, style] : kFontStyles)
        WriteBool(section, key, font.*style);
}

bool TMVSettingsStorageBase::ReadFont(std::string_view section, TMVSettingsStorageFont& font)
{
    font.Valid = false;
    try {
        if (!SectionExists(section))
            return false;
        bool complete = ReadString(section, kFontNameKey, false, font.Name);
        complete &= ReadColorValue(section, kFontColorKey, font.Color);
        complete &= ReadInteger(section, kFontCharsetKey, font.Charset);
        complete &= ReadInteger(section, kFontSizeKey, font.Size);
        for (const auto& [key, style] : kFontStyles) {
            font.*style = false;
            ReadBool(section, key, font.*style);
        }
        font.Valid = complete;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TMVSettingsStorageBase::WriteForm(std::string_view section, const TMVSettingsStorageForm& form)
{
    if (!form.Valid)
        return;
    WriteString(section, kWindowStateKey, ChosenName(kWindowStates, form));
    WriteString(section, kFormStyleKey, ChosenName(kFormStyles, form));
    for (const auto& [key, bound] : kFormBounds) {
        if (form.Maximized || form.Minimized)
            DeleteValue(section, key);
        else
            WriteInteger(section, key, form.*bound);
    }
}

bool TMVSettingsStorageBase::ReadForm(std::string_view section, TMVSettingsStorageForm& form)
{
    form.Valid = false;
    if (!SectionExists(section))
        return false;
    std::string state;
    std::string style;
    form.Valid = ReadString(section, kWindowStateKey, false, state);
    form.Valid &= ReadString(section, kFormStyleKey, false, style);
    Choose(kWindowStates, state, form);
    Choose(kFormStyles, style, form);
    for (const auto& [key, bound] : kFormBounds) {
        if (ValueExists(section, key))
            ReadInteger(section, key, form.*bound);
    }
    return true;
}

bool TMVSettingsStorageBase::ValueExistsInOpenSection(std::string_view key)
{
    return (OpenedForRead || OpenedForWrite) && ValueExists(CurrentSection, key);
}

std::string TMVSettingsStorageBase::ListItemKey(int index)
{
    return 'i' + TZTStringUtil::IntToStr3(index);
}

std::string TMVSettingsStorageBase::SectionPath(std::string_view section) const
{
    if (Trim(section).empty())
        return RootPath;
    return RootPath + (section.starts_with('\\') ? "" : "\\") + std::string(section);
}

} // namespace pelmora

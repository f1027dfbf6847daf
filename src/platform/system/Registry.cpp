#include "platform/system/Registry.h"

#include "platform/system/Files.h"
#include "platform/system/IniText.h"
#include "platform/system/Text.h"

namespace pelmora {

namespace {

constexpr std::string_view kText = "text:";
constexpr std::string_view kInteger = "integer:";
constexpr std::string_view kBytes = "bytes:";

std::string KeyPath(std::string_view key)
{
    std::string path = "\\";
    for (const char c : LowerCase(key) + '\\') {
        if (c != '\\' || path.back() != '\\')
            path += c;
    }
    return path;
}

std::string FormatValue(const TRegistry::TValue& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return std::string(kText) + *text;
    if (const auto* number = std::get_if<int>(&value))
        return std::string(kInteger) + std::to_string(*number);
    const auto& bytes = std::get<TRegistry::TBytes>(value);
    return std::string(kBytes) + std::string(bytes.begin(), bytes.end());
}

std::optional<TRegistry::TValue> ParseValue(std::string_view text)
{
    if (text.starts_with(kText))
        return std::string(text.substr(kText.size()));
    if (text.starts_with(kInteger))
        return TryStrToInt(text.substr(kInteger.size()));
    if (text.starts_with(kBytes))
        return TRegistry::TBytes(text.begin() + kBytes.size(), text.end());
    return std::nullopt;
}

} // namespace

TRegistry::TRegistry() : keys_(Load()) {}

TRegistry::~TRegistry()
{
    try {
        Flush();
    } catch (const std::exception&) {
        // Whoever needs to know has called Flush.
    }
}

std::filesystem::path TRegistry::FileName()
{
    return ConfigFolder() / "registry";
}

bool TRegistry::KeyExists(std::string_view key) const
{
    const std::string path = KeyPath(key);
    const auto first = keys_.lower_bound(path);
    return first != keys_.end() && first->first.starts_with(path);
}

void TRegistry::CreateKey(std::string_view key)
{
    if (!KeyExists(key))
        Apply([path = KeyPath(key)](TKeys& keys) { keys.try_emplace(path); });
}

bool TRegistry::DeleteKey(std::string_view key)
{
    if (!KeyExists(key))
        return false;
    Apply([path = KeyPath(key)](TKeys& keys) {
        std::erase_if(keys, [&](const auto& entry) { return entry.first.starts_with(path); });
    });
    return true;
}

const TRegistry::TValue* TRegistry::Find(std::string_view key, std::string_view name) const
{
    const auto values = keys_.find(KeyPath(key));
    if (values == keys_.end())
        return nullptr;
    const auto value = values->second.find(LowerCase(name));
    return value == values->second.end() ? nullptr : &value->second;
}

std::vector<std::string> TRegistry::ValueNames(std::string_view key) const
{
    std::vector<std::string> names;
    if (const auto values = keys_.find(KeyPath(key)); values != keys_.end())
        for (const auto& [name, value] : values->second)
            names.push_back(name);
    return names;
}

void TRegistry::Write(std::string_view key, std::string_view name, TValue value)
{
    Apply([path = KeyPath(key), name = LowerCase(name), value = std::move(value)](TKeys& keys) {
        keys[path][name] = value;
    });
}

bool TRegistry::DeleteValue(std::string_view key, std::string_view name)
{
    if (!Find(key, name))
        return false;
    Apply([path = KeyPath(key), name = LowerCase(name)](TKeys& keys) { keys[path].erase(name); });
    return true;
}

void TRegistry::Flush()
{
    const std::vector<TChange> changes = std::exchange(changes_, {});
    if (changes.empty())
        return;
    std::error_code reportedByTheWrite;
    std::filesystem::create_directories(file_.parent_path(), reportedByTheWrite);
    // The changes go onto the file as it is when it is replaced: another process that writes it between the
    // read and the replace has its values read anew, instead of losing them.
    for (;;) {
        TFileState read;
        keys_ = Load(&read);
        for (const TChange& change : changes)
            change(keys_);

        std::string text;
        for (const auto& [path, values] : keys_) {
            text += SectionLine(path) + '\n';
            for (const auto& [name, value] : values)
                text += EntryLine(name, FormatValue(value)) + '\n';
        }
        try {
            ReplaceFile(file_, text, [&read](const TFileState& found) { return found == read; });
            return;
        } catch (const EFileChanged&) {
        }
    }
}

TRegistry::TKeys TRegistry::Load(TFileState* read) const
{
    TKeys keys;
    if (read)
        *read = {StateOf(file_).File, std::nullopt};
    if (!FileExists(file_))
        return keys;
    TFileStamp stamp;
    const std::string text = ReadFile(file_, stamp);
    if (read)
        read->Stamp = stamp;
    TKeys::mapped_type* values = nullptr;
    for (const std::string& line : SplitLines(text)) {
        if (const auto key = ParseSectionLine(line)) {
            values = &keys[KeyPath(*key)];
        } else if (const auto entry = ParseEntryLine(line); entry && values) {
            if (auto value = ParseValue(entry->second))
                (*values)[LowerCase(entry->first)] = std::move(*value);
        }
    }
    return keys;
}

void TRegistry::Apply(TChange change)
{
    change(keys_);
    changes_.push_back(std::move(change));
}

} // namespace pelmora

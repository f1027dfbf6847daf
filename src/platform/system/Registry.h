#pragma once

#include "platform/system/Files.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pelmora {

/// The user's tree of keys with typed values, kept in one file in the configuration folder.
///
/// A key is a path of names joined by backslashes; no name has a case. The object sees the file as it was
/// when the object was made, with its own changes, which reach the disk together at `Flush`.
class TRegistry {
public:
    using TBytes = std::vector<unsigned char>;
    using TValue = std::variant<std::string, int, TBytes>;

    /// Throws when the file exists and cannot be read. Damaged lines are passed over.
    TRegistry();
    /// Flushes, but cannot report a failure.
    ~TRegistry();
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    static std::filesystem::path FileName();

    bool KeyExists(std::string_view key) const;
    void CreateKey(std::string_view key);
    /// With all it holds. False when there was no such key.
    bool DeleteKey(std::string_view key);

    /// Null when there is none. Valid until the next change.
    const TValue* Find(std::string_view key, std::string_view name) const;
    /// The names of the key's values, in lower case; none when there is no such key.
    std::vector<std::string> ValueNames(std::string_view key) const;
    /// Creates the key when it is missing.
    void Write(std::string_view key, std::string_view name, TValue value);
    bool DeleteValue(std::string_view key, std::string_view name);

    /// Applies the changes to the file as it is now, so what others have written meanwhile stays. Throws when
    /// it cannot.
    void Flush();

private:
    /// By key path, in lower case and with a backslash at either end.
    using TKeys = std::map<std::string, std::map<std::string, TValue>>;
    using TChange = std::function<void(TKeys&)>;

    /// Also tells what was read, when asked.
    TKeys Load(TFileState* read = nullptr) const;
    void Apply(TChange change);

    std::filesystem::path file_ = FileName();
    TKeys keys_;
    std::vector<TChange> changes_;
};

} // namespace pelmora

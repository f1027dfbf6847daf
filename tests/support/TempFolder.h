#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pelmora::test {

/// A fresh folder that is removed, with all it holds, when the object dies.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

/// Sets an environment variable, or unsets it, for the object's lifetime.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, const std::optional<std::string>& value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string name_;
    std::optional<std::string> previous_;
};

/// A temporary folder that stands in for the user's home and configuration folders.
class TempHome : public TempFolder {
    ScopedEnvironment home_{"HOME", Path().string()};
    ScopedEnvironment config_{"XDG_CONFIG_HOME", (Path() / ".config").string()};
    ScopedEnvironment data_{"XDG_DATA_HOME", (Path() / ".local/share").string()};
};

/// A temporary folder that stands in for the folder of the executable.
class TempProgramFolder : public TempFolder {
public:
    TempProgramFolder();
    ~TempProgramFolder();
};

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);

} // namespace pelmora::test

#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

/// A folder of this process's own for the files that a target writes, in memory where the system offers
/// it, so that syncing costs nothing. It is removed when the process ends normally.
namespace pelmora::fuzz {

class Scratch {
public:
    Scratch()
    {
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        folder_ = base / ("pelmora-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    ~Scratch()
    {
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::filesystem::path operator/(std::string_view name) const { return folder_ / name; }

private:
    std::filesystem::path folder_;
};

inline const Scratch& ScratchFolder()
{
    static const Scratch folder;
    return folder;
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

/// Stops the run, with the fault's name, where a check of a target fails.
inline void Expect(bool condition, const char* fault)
{
    if (!condition) {
        std::fprintf(stderr, "FAULT: %s\n", fault);
        std::abort();
    }
}

} // namespace pelmora::fuzz

#pragma once

#include <filesystem>

namespace pelmora::bench {

inline constexpr int kLargeBookItems = 100'000;

/// A plain book file in a temporary folder of its own, which goes when the object dies.
/// It has the categories "all", "friends" and "work", and ten values in each item; the same on every run.
class GeneratedBook {
public:
    explicit GeneratedBook(int items = kLargeBookItems);
    ~GeneratedBook();
    GeneratedBook(const GeneratedBook&) = delete;
    GeneratedBook& operator=(const GeneratedBook&) = delete;

    std::filesystem::path File() const { return folder_ / "book.dat"; }
    /// Has room for what a benchmark writes.
    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

} // namespace pelmora::bench

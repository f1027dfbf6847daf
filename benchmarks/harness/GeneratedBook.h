#pragma once

#include <filesystem>

namespace pelmora::bench {

inline constexpr int kLargeBookItems = 100'000;
/// The items of the books whose categories or attributes are many.
inline constexpr int kShapedBookItems = 1'000;

/// What a book holds beyond its items.
struct TBookShape {
    /// Categories "group1", "group2", ... after the three of every book; item i is in group i % n + 1 too.
    int ExtraCategories = 0;
    /// Visible one-line attributes "field1", "field2", ... after the ten of every book; item i has a value
    /// for field i % n + 1.
    int ExtraAttributes = 0;
};

/// A plain book file in a temporary folder of its own, which goes when the object dies.
/// It has the categories "all", "friends" and "work", and ten values in each item; the same on every run.
class GeneratedBook {
public:
    explicit GeneratedBook(int items = kLargeBookItems, TBookShape shape = {});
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

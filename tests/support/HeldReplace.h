#pragma once

#include "platform/system/FileDescriptor.h"

#include <atomic>
#include <filesystem>

namespace pelmora::test {

/// Stands for a replace of a file in another process, between its last look at the file and its rename: it
/// holds the lock ".NAME.lock" beside the file, so that every other replace of the file waits.
class HeldReplace {
public:
    explicit HeldReplace(const std::filesystem::path& file);

    /// Returns once a replace of the file has written its new text beside it, or `done` holds.
    void AwaitWriting(const std::atomic<bool>& done) const;
    /// Lets the waiting replaces go on.
    void Release() { lock_ = TFileDescriptor(); }

private:
    std::filesystem::path folder_;
    std::string prefix_;
    TFileDescriptor lock_;
};

} // namespace pelmora::test

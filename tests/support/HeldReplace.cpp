#include "support/HeldReplace.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <thread>

namespace pelmora::test {

HeldReplace::HeldReplace(const std::filesystem::path& file)
    : folder_(file.parent_path()), prefix_("." + file.filename().string() + "."),
      lock_(::open((folder_ / (prefix_ + "lock")).c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600))
{
    EXPECT_TRUE(lock_ && ::flock(lock_.Number(), LOCK_EX) == 0);
}

void HeldReplace::AwaitWriting(const std::atomic<bool>& done) const
{
    const auto writing = [&] {
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder_)) {
            const std::string name = entry.path().filename();
            if (name.starts_with(prefix_) && name.ends_with(".tmp"))
                return true;
        }
        return false;
    };
    while (!done && !writing())
        std::this_thread::yield();
}

} // namespace pelmora::test

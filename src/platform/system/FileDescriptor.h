#pragma once

#include <unistd.h>
#include <utility>

namespace pelmora {

/// Owns a descriptor of the operating system and closes it. A negative number stands for none.
class TFileDescriptor {
public:
    explicit TFileDescriptor(int number = -1) : number_(number) {}
    TFileDescriptor(TFileDescriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    TFileDescriptor& operator=(TFileDescriptor other) noexcept
    {
        std::swap(number_, other.number_);
        return *this;
    }
    ~TFileDescriptor() { Close(); }

    explicit operator bool() const { return number_ >= 0; }
    int Number() const { return number_; }

    /// False, with `errno` set, when the system reports an error of an earlier write.
    bool Close() { return number_ < 0 || ::close(std::exchange(number_, -1)) == 0; }

private:
    int number_;
};

} // namespace pelmora

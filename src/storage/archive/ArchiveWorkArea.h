#pragma once

#include "storage/archive/ArchiveErrors.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace pelmora {

enum TArchiveProcessMode { cmCompress, cmExpand, cmDelete };

/// Hears the percentage done, and sets it to -1 to cancel.
using TProgressEvent = std::function<void(int& percentageDone)>;

/// The stored size as a percentage of the unpacked size, which must not be 0.
int CompressionRatio(std::size_t stored, std::size_t unpacked);

/// Tells the handler, if there is one, and returns whether to go on.
bool ReportProgress(const TProgressEvent& handler, int percentageDone);

/// The byte pump of one run of a method. It applies the key to the stored side, sums the plain side,
/// reports progress, keeps compressed data from growing longer than its source and expanded data from
/// growing longer than its member claims.
class TArchiveWorkArea {
public:
    /// The output is appended to `dest`. A key of 0 changes nothing. An expansion may write `expandedSize`
    /// bytes, which is what its member claims.
    TArchiveWorkArea(std::string& dest, std::string_view source, TArchiveProcessMode mode, std::int32_t key,
                     TProgressEvent onProgress, std::size_t expandedSize = kUnbounded);

    /// Nothing at the end of the input, and once the run is cancelled.
    std::optional<std::uint8_t> ReadSourceByte()
    {
        if (position_ == chunkEnd_ && !NextChunk())
            return std::nullopt;
        const auto byte = static_cast<std::uint8_t>(source_[position_++]);
        if (!compressing_)
            return XorKeyByte(byte);
        plainSum_ += byte;
        return byte;
    }

    /// Throws when the output outgrows its budget: EUnableToCompress, or for an expansion EBadChecksum.
    void WriteDestByte(std::uint8_t byte)
    {
        if (written_++ == budget_)
            OutgrowBudget();
        if (compressing_)
            byte = XorKeyByte(byte);
        else
            plainSum_ += byte;
        dest_ += static_cast<char>(byte);
    }

    /// All the input that is left.
    std::string ReadSource();

    std::size_t BytesWritten() const { return written_; }
    std::uint32_t PlainSum() const { return plainSum_; }

private:
    static constexpr std::size_t kUnbounded = std::numeric_limits<std::size_t>::max();

    bool NextChunk();
    [[noreturn]] void OutgrowBudget() const;
    std::uint8_t XorKeyByte(std::uint8_t byte)
    {
        return static_cast<std::uint8_t>(byte ^ key_ >> 8 * (keyIndex_++ % 4));
    }

    std::string& dest_;
    std::string_view source_;
    bool compressing_;
    std::uint32_t key_;
    TProgressEvent onProgress_;
    std::size_t budget_;
    std::size_t position_ = 0;
    std::size_t chunkEnd_ = 0;
    std::size_t written_ = 0;
    std::uint32_t keyIndex_ = 0;
    std::uint32_t plainSum_ = 0;
};

} // namespace pelmora

#include "storage/archive/ArchiveWorkArea.h"

#include <algorithm>

namespace pelmora {

namespace {

/// Progress is reported once for each chunk of the input.
constexpr std::size_t kChunkSize = 8192;

} // namespace

int CompressionRatio(std::size_t stored, std::size_t unpacked)
{
    return static_cast<int>(unpacked <= 100000 ? stored * 100 / unpacked : stored / (unpacked / 100));
}

bool ReportProgress(const TProgressEvent& handler, int percentageDone)
{
    if (handler)
        handler(percentageDone);
    return percentageDone != -1;
}

TArchiveWorkArea::TArchiveWorkArea(std::string& dest, std::string_view source, TArchiveProcessMode mode,
                                   std::int32_t key, TProgressEvent onProgress, std::size_t expandedSize)
    : dest_(dest), source_(source), compressing_(mode == cmCompress), key_(static_cast<std::uint32_t>(key)),
      onProgress_(std::move(onProgress)), budget_(compressing_ ? source.size() : expandedSize)
{
}

std::string TArchiveWorkArea::ReadSource()
{
    std::string bytes;
    bytes.reserve(source_.size() - position_);
    while (const auto byte = ReadSourceByte())
        bytes += static_cast<char>(*byte);
    return bytes;
}

void TArchiveWorkArea::OutgrowBudget() const
{
    if (compressing_)
        throw EUnableToCompress();
    throw EBadChecksum(budget_);
}

bool TArchiveWorkArea::NextChunk()
{
    if (position_ == source_.size())
        return false;
    const std::size_t end = std::min(position_ + kChunkSize, source_.size());
    if (!ReportProgress(onProgress_, CompressionRatio(end, source_.size()))) {
        source_ = source_.substr(0, position_);
        return false;
    }
    chunkEnd_ = end;
    return true;
}

} // namespace pelmora

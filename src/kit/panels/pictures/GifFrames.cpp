#include "kit/panels/pictures/GifFrames.h"

#include <QtEndian>

#include <algorithm>
#include <vector>

namespace pelmora::panels {

namespace {

constexpr qsizetype kScreenOffset = 6;
// From a frame's mark to its left, top, width and height, and past them.
constexpr qsizetype kBoundsOffset = 9;
constexpr qsizetype kBoundsEnd = kBoundsOffset + 8;

std::vector<qsizetype> FrameMarks(const QByteArray& data)
{
    std::vector<qsizetype> marks;
    if (!IsGifData(data))
        return marks;
    for (qsizetype i = 0; i + kBoundsOffset < data.size(); ++i)
        if (data[i] == '!' && data[i + 1] == '\xF9' && data[i + 2] == 4 && data[i + kBoundsOffset - 1] == ',')
            marks.push_back(i);
    return marks;
}

QSize PairAt(const QByteArray& data, qsizetype offset)
{
    const char* pair = data.constData() + offset;
    return {qFromLittleEndian<quint16>(pair), qFromLittleEndian<quint16>(pair + 2)};
}

} // namespace

bool IsGifData(const QByteArray& data)
{
    return data.size() >= 5 && data.startsWith("GIF8");
}

int CountGifFrames(const QByteArray& data)
{
    return IsGifData(data) ? static_cast<int>(FrameMarks(data).size()) : -1;
}

TGifFrame CutGifFrame(const QByteArray& data, int number)
{
    const std::vector<qsizetype> marks = FrameMarks(data);
    if (marks.empty())
        return {.Bytes = data};

    TGifFrame frame{.Bytes = data.first(marks.front()), .Screen = PairAt(data, kScreenOffset)};
    const std::size_t index = std::max(number, 1) - 1;
    if (index >= marks.size())
        return frame;
    const qsizetype mark = marks[index];
    frame.Bytes += data.sliced(mark);
    if (mark + kBoundsEnd <= data.size()) {
        const QSize corner = PairAt(data, mark + kBoundsOffset);
        frame.Bounds = {{corner.width(), corner.height()}, PairAt(data, mark + kBoundsOffset + 4)};
    }
    return frame;
}

} // namespace pelmora::panels

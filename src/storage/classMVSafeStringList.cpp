#include "storage/classMVSafeStringList.h"

#include <algorithm>

namespace pelmora {

namespace {

bool IsText(unsigned char byte)
{
    return byte >= ' ' || byte == '\t';
}

bool IsStray(unsigned char byte)
{
    return !IsText(byte) && byte != '\r' && byte != '\n';
}

std::string_view TakeWhile(std::string_view& bytes, bool (*test)(unsigned char))
{
    const std::string_view run(bytes.begin(), std::ranges::find_if_not(bytes, test));
    bytes.remove_prefix(run.size());
    return run;
}

} // namespace

TMVSafeStringList::TMVSafeStringList(std::string_view bytes)
{
    while (!bytes.empty()) {
        TakeWhile(bytes, IsStray);
        emplace_back(TakeWhile(bytes, IsText));
        TakeWhile(bytes, IsStray);
        for (const char lineEnd : {'\r', '\n'}) {
            if (bytes.starts_with(lineEnd))
                bytes.remove_prefix(1);
        }
    }
}

} // namespace pelmora

// Two ways in, chosen by the first byte: even, the rest is an archive to list and expand with and without
// the default key; odd, the rest is data that every method must pack and unpack to the same bytes.
#include "Scratch.h"

#include "storage/ConstantsZirozuzovez.h"
#include "storage/archive/compress.h"

using namespace pelmora;
using namespace pelmora::fuzz;

namespace {

void Expand(std::string_view bytes)
{
    for (const std::int32_t key : {0, kDefaultLockKey}) {
        TArchive archive;
        archive.Key = key;
        try {
            for (const TCompressedFileInfo& member : archive.ScanArchive(bytes)) {
                std::string text;
                try {
                    archive.ExpandMember(text, bytes, member);
                } catch (const Exception&) {
                }
            }
        } catch (const Exception&) {
        }
    }
}

void RoundTrip(std::string_view bytes)
{
    const std::filesystem::path file = ScratchFolder() / "archive.dat";
    for (const TArchiveMethod method : {amStored, amRle, amLzh, amLh5}) {
        TArchive archive;
        archive.Key = method == amLzh || method == amLh5 ? kDefaultLockKey : 0;
        archive.CreateArchive(file, bytes, method, "iaf");
        std::string text;
        archive.ExtractStreamMember(file, text, "iaf");
        Expect(text == bytes, "a member does not expand to what was packed");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view rest = AsText(data + 1, size - 1);
    if (data[0] % 2 == 0)
        Expand(rest);
    else
        RoundTrip(rest);
    return 0;
}

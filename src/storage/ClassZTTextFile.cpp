#include "storage/ClassZTTextFile.h"

#include "platform/system/Files.h"
#include "platform/system/Text.h"
#include "storage/archive/compress.h"

#include <algorithm>
#include <utility>

namespace pelmora {

namespace {

constexpr std::string_view kMemberName = "iaf";

} // namespace

void TZTTextFile::Reset(const std::filesystem::path& fileName)
{
    std::filesystem::path name = fileName;
    ResetState();
    fileName_ = std::move(name);
    Compressed = false;
    std::string bytes = ReadFile(fileName_, stamp_);
    Compressed = bytes.starts_with(kArchiveMagic);
    try {
        text_ = Compressed ? ExpandText(bytes) : std::move(bytes);
    } catch (const EInvalidKey&) {
        NoLoad = true;
    }
}

std::string TZTTextFile::ExpandText(std::string_view archiveBytes)
{
    TArchive archive = KeyedArchive();
    const std::vector<TCompressedFileInfo> members = archive.ScanArchive(archiveBytes);
    const auto member = std::ranges::find(members, kMemberName, &TCompressedFileInfo::Name);
    if (member != members.end() && member->DataOffset() + member->StoredSize <= archiveBytes.size()) {
        std::string text;
        archive.ExpandMember(text, archiveBytes, *member);
        if (std::ssize(text) >= member->UnpackedSize)
            return text;
    }
    throw Exception("File is damaged, its text is missing or incomplete: " + fileName_.string());
}

void TZTTextFile::Rewrite(const std::filesystem::path& fileName)
{
    std::filesystem::path name = fileName;
    ResetState();
    fileName_ = std::move(name);
    writing_ = true;
}

void TZTTextFile::Close()
{
    const std::filesystem::path fileName = std::exchange(fileName_, {});
    const std::string text = std::exchange(text_, {});
    cursor_ = 0;
    if (!std::exchange(writing_, false))
        return;
    try {
        stamp_ = Compressed ? KeyedArchive().CreateArchive(fileName, text, amLh5, kMemberName, Check)
                            : ReplaceFile(fileName, text, Check);
    } catch (const EUnconfirmedWrite& unconfirmed) {
        stamp_ = unconfirmed.Stamp;
        throw;
    }
}

void TZTTextFile::ResetState()
{
    NoLoad = false;
    writing_ = false;
    Close();
    stamp_ = {};
}

std::string_view TZTTextFile::ReadLine()
{
    std::string_view rest = Lines();
    rest.remove_prefix(cursor_);
    const std::string_view line = TakeLine(rest);
    cursor_ = text_.size() - rest.size();
    return line;
}

bool TZTTextFile::ReadBlockLine(std::string_view endMarker, std::string_view& line)
{
    line = ReadLine();
    return !Eof() && line != endMarker;
}

void TZTTextFile::WriteLine(std::string_view line)
{
    text_.append(line).append(kLineBreak);
}

void TZTTextFile::WriteLine(std::string_view tag, std::string_view value)
{
    text_.append(tag);
    WriteLine(value);
}

void TZTTextFile::BeginBlock(std::string_view marker)
{
    WriteLine();
    WriteLine(marker);
}

void TZTTextFile::EndBlock(std::string_view marker)
{
    WriteLine(marker);
    WriteLine();
}

std::size_t TZTTextFile::TextLength() const
{
    std::size_t length = 0;
    for (std::string_view rest = text_; !rest.empty();)
        length += TakeLine(rest).size() + kLineBreak.size();
    return length;
}

bool TZTTextFile::FileExists() const
{
    return pelmora::FileExists(fileName_);
}

void TZTTextFile::DeleteFile() const
{
    pelmora::DeleteFile(fileName_);
}

bool TZTTextFile::IsCompressed() const
{
    try {
        return std::ranges::count(TArchive().ListArchive(fileName_), kMemberName,
                                  &TCompressedFileInfo::Name) > 0;
    } catch (const Exception&) {
        return false;
    }
}

TArchive TZTTextFile::KeyedArchive()
{
    if (KeySource)
        Key = KeySource();
    if (Key == 0)
        Key = 1;
    TArchive archive;
    archive.Key = Key;
    archive.ExceptionOnFileError = true;
    return archive;
}

} // namespace pelmora

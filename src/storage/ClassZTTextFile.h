#pragma once

#include "platform/system/Files.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace pelmora {

class TArchive;

/// A file of text lines, held whole in memory and stored either plain or as the member of a locked archive.
/// Only Close writes. A write that is abandoned, by the destructor or by opening anew, leaves the old file.
class TZTTextFile {
public:
    /// Set it to write an archive. After Reset it tells what the file is.
    bool Compressed = false;
    /// Set by Reset when the archive does not open with the key; there are no lines then.
    bool NoLoad = false;
    /// The archive's lock key; 0 becomes 1.
    std::int32_t Key = 0;
    /// Gives the key in its place when set. It is asked only when an archive is read or written, so that a
    /// key that cannot be had stops nothing else.
    std::function<std::int32_t()> KeySource;
    /// Asked by Close about the file as it is found at the moment of its replacement (see ReplaceFile).
    TReplaceCheck Check;

    /// Opens for reading. Throws when the file cannot be read or is a damaged archive.
    void Reset(const std::filesystem::path& fileName);
    /// Opens for writing; the file is not touched yet.
    void Rewrite(const std::filesystem::path& fileName);
    /// Replaces a file that is open for writing, whole or not at all, and forgets the text either way.
    /// Throws EFileChanged when Check refuses, and EUnconfirmedWrite, after which Stamp is the new file's.
    void Close();
    /// Forgets the open file without writing it.
    void ResetState();

    bool Eof() const { return cursor_ >= text_.size(); }
    /// The next line, or an empty one at the end. A line ends at CR LF, CR or LF.
    /// The view lasts until the text changes or the file is closed.
    std::string_view ReadLine();
    /// Reads the next line of a block and tells whether it is one to handle. Neither the end marker is,
    /// nor the last line of the text, which in a truncated file may be cut short.
    bool ReadBlockLine(std::string_view endMarker, std::string_view& line);

    void WriteLine(std::string_view line = {});
    void WriteLine(std::string_view tag, std::string_view value);
    /// Every block of a book stands between empty lines.
    void BeginBlock(std::string_view marker);
    void EndBlock(std::string_view marker);

    /// All lines with their line ends.
    std::string_view Lines() const { return text_; }
    /// The length of the text with every line followed by CR LF.
    std::size_t TextLength() const;

    const std::filesystem::path& FileName() const { return fileName_; }
    /// The file as Reset read it or Close wrote it; it outlasts the Close.
    const TFileStamp& Stamp() const { return stamp_; }
    bool FileExists() const;
    void DeleteFile() const;
    /// Whether the file is an archive that lists the text's member.
    bool IsCompressed() const;

private:
    TArchive KeyedArchive();
    std::string ExpandText(std::string_view archiveBytes);

    std::filesystem::path fileName_;
    std::string text_;
    TFileStamp stamp_;
    std::size_t cursor_ = 0;
    bool writing_ = false;
};

} // namespace pelmora

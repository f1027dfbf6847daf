#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The fixed file names and tags of the program's own files, and the parser of their "%tag%value" lines.
namespace pelmora {

inline constexpr std::string_view kAddressFile = "address.dat";
inline constexpr std::string_view kFirstFile = "first.dat";
inline constexpr std::string_view kImportTemplateExtension = ".cfg";
inline constexpr std::string_view kExportSettingsFile = "expsettings.cfg";
inline constexpr std::string_view kTrueText = "TRUE";
inline constexpr std::int32_t kDefaultLockKey = 0x4E2B91D7;

inline constexpr std::string_view kBeginEntity = "%begin entity%";
inline constexpr std::string_view kEndEntity = "%end entity%";
inline constexpr std::string_view kBeginEntities = "%begin list entities%";
inline constexpr std::string_view kEndEntities = "%end list entities%";
inline constexpr std::string_view kBeginCategories = "%begin list categories%";
inline constexpr std::string_view kEndCategories = "%end list categories%";
inline constexpr std::string_view kBeginCategory = "%begin category%";
inline constexpr std::string_view kEndCategory = "%end category%";
inline constexpr std::string_view kBeginBook = "%begin addressbook%";
inline constexpr std::string_view kEndBook = "%end addressbook%";
inline constexpr std::string_view kBeginAttributes = "%begin list attributes%";
inline constexpr std::string_view kEndAttributes = "%end list attributes%";
inline constexpr std::string_view kBeginAttribute = "%begin attribute%";
inline constexpr std::string_view kEndAttribute = "%end attribute%";
inline constexpr std::string_view kBeginValue = "%ba%";
inline constexpr std::string_view kEndValue = "%ea%";

inline constexpr std::string_view kTagName = "%name%";
inline constexpr std::string_view kTagType = "%type%";
inline constexpr std::string_view kTagValue = "%value%";
inline constexpr std::string_view kTagVisible = "%visible%";
inline constexpr std::string_view kTagPrintable = "%printable%";
inline constexpr std::string_view kTagPrintSep = "%printsep%";
inline constexpr std::string_view kTagFixed = "%fixed%";
inline constexpr std::string_view kTagSelective = "%selective%";
inline constexpr std::string_view kTagLines = "%lines%";
inline constexpr std::string_view kTagCaption = "%caption%";

inline constexpr std::string_view kTagFileVersion = "%fileversion%";
inline constexpr std::string_view kTagFileTitle = "%filetitle%";
inline constexpr std::string_view kTagCountListAtt = "%countlistatt%";
inline constexpr std::string_view kTagImeMode = "%imemode%";
inline constexpr std::string_view kTagPasswordHash = "%ayr%";

inline constexpr std::string_view kTagCategory = "%category%";
inline constexpr std::string_view kTagId = "%ID%";

inline constexpr char kTagSeparator = '%';

/// The import template and the export settings have the same lines under different tags.
struct TTemplateTags {
    std::string_view Begin;
    std::string_view End;
    std::string_view File;
    std::string_view Category;
    std::string_view CheckedAttribute;
    std::string_view UncheckedAttribute;
    std::string_view CheckedDummy;
    std::string_view UncheckedDummy;
    std::string_view FieldSeparator;
    std::string_view TextQualifier;
};

inline constexpr TTemplateTags kImportTags{
    .Begin = "%begin import template%",
    .End = "%end import template%",
    .File = "%import file%",
    .Category = "%import category%",
    .CheckedAttribute = "%impatt+%",
    .UncheckedAttribute = "%impatt-%",
    .CheckedDummy = "%impatt+du%",
    .UncheckedDummy = "%impatt-du%",
    .FieldSeparator = "%import fieldseparator%",
    .TextQualifier = "%import textqualifier%",
};

inline constexpr TTemplateTags kExportTags{
    .Begin = "%begin export template%",
    .End = "%end export template%",
    .File = "%export file%",
    .Category = "%export category%",
    .CheckedAttribute = "%expatt+%",
    .UncheckedAttribute = "%expatt-%",
    .CheckedDummy = "%expatt+du%",
    .UncheckedDummy = "%expatt-du%",
    .FieldSeparator = "%export fieldseparator%",
    .TextQualifier = "%export textqualifier%",
};

/// The key that locks protected books: the hex number in $PELMORA_LOCK_KEY, else the default.
/// Throws when the variable is malformed; ask for the key only where a locked book needs it.
std::int32_t LockKey();

/// The form in which all names are stored and compared: trimmed, with ASCII letters in lower case.
std::string NormaliseName(std::string_view text);

/// Whether two texts have the same normal form.
bool SameNormalName(std::string_view left, std::string_view right);

/// Splits "%tag%value" into the normalised tag and the unchanged value. Throws for any other line.
void SplitTagLine(std::string_view line, std::string& tag, std::string& value);

/// The value of a tag line, as a view into it. Throws for any other line.
std::string_view TagValue(std::string_view line);
bool TagBool(std::string_view line);
int TagInt(std::string_view line, int fallback);

/// Whether the tag occurs anywhere in the line, the value included, in any case.
bool LineHasTag(std::string_view tag, std::string_view line);

/// Which of the tags a line of a book carries, or empty. A line that begins with a tag of the book format
/// carries only that one, whatever its value holds; any other carries the first it contains. Case is ignored.
std::string_view FindTag(std::initializer_list<std::string_view> tags, std::string_view line);

} // namespace pelmora

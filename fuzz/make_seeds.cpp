// Writes the seed corpora of the fuzz targets into the folder given, one sub-folder each, with the
// program's own writers, so that the seeds follow the formats as they are.
#include "BookMaker.h"

#include "platform/system/Files.h"
#include "storage/archive/BitStream.h"
#include "storage/archive/compress.h"
#include "storage/classMVSettingsStorageIni.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>

using namespace pelmora;
using namespace pelmora::fuzz;
namespace fs = std::filesystem;

namespace {

void Seed(const fs::path& folder, const std::string& name, std::string_view bytes)
{
    fs::create_directories(folder);
    ReplaceFile(folder / name, bytes);
}

void BookSeeds(const fs::path& folder)
{
    TZirozuzOvez book;
    FillBook(book, 3, 1);
    book.SaveAs(folder / "plain.dat");
    FillBook(book, 2, 2);
    book.Password.SetPassword("secret");
    book.SaveAs(folder / "locked.dat");
}

/// -lh5- blocks whose tables have a single symbol each, so that a token takes no bits and a few bytes
/// expand to 16 MiB, under a member that claims more than may be expanded and one that claims less.
void ExpansionSeeds(const fs::path& folder)
{
    std::string stream;
    TArchiveWorkArea pump(stream, "", cmExpand, 0, {});
    TBitWriter bits(pump);
    for (int block = 0; block < 400; ++block) {
        bits.Write(0xFFFF, 16);
        bits.Write(0, 10);
        bits.Write(0, 9);
        bits.Write(509, 9);
        bits.Write(0, 8);
    }
    bits.Flush();
    for (const std::uint32_t claim : {0x7FFFFFFFu, 1u << 20}) {
        std::string bytes = EncodeArchiveHeader({.MethodId = "LH5", .TotalSize = claim});
        WriteMemberHeader(bytes, {.Name = "iaf",
                                  .UnpackedSize = static_cast<std::int32_t>(claim),
                                  .StoredSize = static_cast<std::int32_t>(stream.size()),
                                  .MethodIndex = amLh5});
        Seed(folder, "endless-matches-" + std::to_string(claim), '\0' + bytes + stream);
    }
}

void ArchiveSeeds(const fs::path& folder)
{
    const std::string text = "aaaaaaaaaabcabcabcabc\r\nline two, line two\r\n" + std::string(300, 'x');
    const fs::path scratch = folder / "scratch";
    for (const TArchiveMethod method : {amStored, amRle, amLzh, amLh5}) {
        TArchive archive;
        archive.Key = method % 2 ? kDefaultLockKey : 0;
        archive.CreateArchive(scratch, text, method, "iaf");
        Seed(folder, "expand-" + std::string(kMethodIds[method]), '\0' + ReadFile(scratch));
    }
    fs::remove(scratch);
    Seed(folder, "pack", '\1' + text);

    ExpansionSeeds(folder);
}

void IniSeeds(const fs::path& folder)
{
    TMVSettingsStorageIni store;
    store.InitType = "mine";
    store.WriteList("list", {"one", "two=2", "th\\ree"});
    store.WriteFont("font", {});
    store.WriteForm("form", {});
    store.WriteString("s", "a", "text");
    store.WriteInteger("s", "n", -5);
    store.WriteFloat("s", "f", 2.5);
    store.WriteChar("s", "c", 'x');
    store.SaveToFile(folder / "store.ini");
    Seed(folder, "ini", "[section]\nname\nvalue=1\n; comment\n[other]\nname=%0D%0A\n");
}

void CsvSeeds(const fs::path& folder)
{
    Seed(folder, "quoted",
         std::string("\0\1", 2) + "a,\"b, c\",\"d \"\"e\"\"\"\r\n,,\r\n \" f \" ,g\n\"open");
    Seed(folder, "tabs", std::string("\2\0", 2) + "a\tb\t\tc\r\n\td");
    Seed(folder, "apostrophes",
         std::string("\0\2", 2) + "O'Neill,'Main St\r\nApt 5',Cork\r\n't Hart,Delft\n''");
}

void HtmlSeeds(const fs::path& folder)
{
    constexpr const char* kCaptions[] = {
        "<b>bold</b> <i>it</i> <u>un</u> <s>st</s><br>line &amp; &lt;more&gt; &nbsp;<hr>",
        "<a href=\"h\">link <img src=\"red\" alt=\"red\" align=\"middle\"></a> <img src=\"idx:0\"> <img "
        "src=\"ssys:3\" width=\"5\" height=\"7\">",
        "<font face=\"Serif\" size=\"5\" color=\"clRed\" "
        "bgcolor=\"#00FF00\">font</font><sub>2</sub><sup>3</sup>",
        "<body bgcolor=\"clRed\" background=\"red\"><p align=\"right\" "
        "indent=\"7\">para</p><ul><li>one<li>two"
        "<ul><li>in</ul></ul>",
        "<ind x=\"50\">in<of x=\"-5\">off <r a=\"-90\">turn</r> <shad>sh</shad> <blink>bl</blink> "
        "<hi>hi</hi> "
        "<e>err</e> <z>hidden</z>",
    };
    int number = 0;
    for (const char* caption : kCaptions)
        Seed(folder, "caption" + std::to_string(++number), std::string("\x01\x78") + caption);
}

std::string ImageBytes(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    image.save(&buffer, format);
    return bytes.toStdString();
}

void PictureSeeds(const fs::path& folder)
{
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.setPixel(1, 1, qRgb(0, 0, 255));
    for (const char* format : {"bmp", "png", "jpg", "ico"})
        Seed(folder, format, ImageBytes(image, format));
    // A screen of 8 by 6 with three frames of one pixel each.
    QByteArray gif = "GIF89a" + QByteArray::fromHex("0800 0600 810000 ffffff ff0000 00ff00 0000ff");
    for (const char* frame : {"0100 0100 0100 0100 00 02 024c01 00", "0200 0200 0100 0100 00 02 025401 00",
                              "0300 0300 0100 0100 00 02 025c01 00"})
        gif += QByteArray::fromHex("21f904 00000000 00 2c") + QByteArray::fromHex(frame);
    Seed(folder, "animated.gif", (gif + ';').toStdString());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds FOLDER\n");
        return 2;
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);
    const fs::path seeds = argv[1];
    for (const char* name : {"book", "archive", "ini", "csv", "html", "picture"})
        fs::create_directories(seeds / name);
    BookSeeds(seeds / "book");
    ArchiveSeeds(seeds / "archive");
    IniSeeds(seeds / "ini");
    CsvSeeds(seeds / "csv");
    HtmlSeeds(seeds / "html");
    PictureSeeds(seeds / "picture");
    return 0;
}

// Reads arbitrary bytes as the two kinds of ini file. The program's ini store must save what it loaded so
// that loading it again changes nothing; the settings file must give back a value written into it.
#include "Scratch.h"

#include "platform/system/Files.h"
#include "platform/system/IniFiles.h"
#include "storage/classMVSettingsStorageIni.h"

using namespace pelmora;
using namespace pelmora::fuzz;

namespace {

void ReadStore(TMVSettingsStorageIni& store)
{
    TMVSettingsStorageBase::TList list;
    store.ReadList("list", list);
    list.resize(3);
    store.ReadListFixed("list", list);
    TMVSettingsStorageFont font;
    store.ReadFont("font", font);
    TMVSettingsStorageForm form;
    store.ReadForm("form", form);
    TMVColor color;
    store.ReadColor("color", color);
    std::string text;
    store.ReadString("s", "a", false, text);
    int number = 0;
    store.ReadInteger("s", "n", number);
    double real = 0;
    store.ReadFloat("s", "f", real);
    char character = 0;
    store.ReadChar("s", "c", character);
}

std::string SavedStore(const std::filesystem::path& from, const std::filesystem::path& to)
{
    TMVSettingsStorageIni store;
    store.InitType = "mine";
    if (!store.LoadFromFile(from))
        return {};
    ReadStore(store);
    store.SaveToFile(to);
    return ReadFile(to);
}

/// The first line of the input names the section, the second the value's name and the third its text.
void WriteIniFile(const std::filesystem::path& file, std::string_view bytes)
{
    std::string_view parts[3];
    for (std::string_view& part : parts) {
        const std::size_t end = bytes.find('\n');
        part = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    const auto& [section, name, value] = parts;
    {
        TIniFile ini(file);
        ini.ReadInteger(section, name, 0);
        ini.WriteString(section, name, value);
        ini.UpdateFile();
    }
    const TIniFile ini(file);
    Expect(ini.ReadString(section, name, "\x01missing") == value, "a value does not come back as written");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path input = ScratchFolder() / "input.ini";
    const std::filesystem::path first = ScratchFolder() / "first.ini";
    const std::filesystem::path second = ScratchFolder() / "second.ini";
    ReplaceFile(input, AsText(data, size));

    const std::string saved = SavedStore(input, first);
    if (!saved.empty())
        Expect(SavedStore(first, second) == saved, "a saved store loads back different");

    WriteIniFile(input, AsText(data, size));
    return 0;
}

// Splits arbitrary text into records and fields. The first byte picks the separator and the second the text
// qualifier; every field must be whole and every strip must shrink.
#include "Scratch.h"

#include "app/exchange/formats/classCSVLineImporter.h"
#include "platform/system/Exception.h"

using namespace pelmora;
using namespace pelmora::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    constexpr char kSeparators[] = {',', ';', '\t', ' ', '|', '"'};
    constexpr char kQualifiers[] = {kNoQualifier, '"', '\'', ','};
    TCSVLineImporter importer;
    importer.Separator = kSeparators[data[0] % std::size(kSeparators)];
    importer.TextQualifier = kQualifiers[data[1] % std::size(kQualifiers)];

    for (std::string_view text = AsText(data + 2, size - 2); !text.empty();) {
        const std::size_t before = text.size();
        try {
            importer.ReadLine(text);
        } catch (const Exception&) {
            // A field that the qualifier opened runs to the end, which fails the whole import.
            return 0;
        }
        Expect(text.size() < before, "reading a line took nothing");
        std::size_t length = 0;
        for (int index = -1; index <= importer.FieldCount(); ++index) {
            std::string_view field;
            if (importer.GetField(index, field)) {
                length += field.size();
                Expect(importer.StripField(field).size() <= field.size(), "stripping a field made it longer");
            }
        }
        Expect(length <= before, "the fields are longer than the line");
        importer.StripQualifiers();
    }
    return 0;
}

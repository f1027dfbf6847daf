// Splits arbitrary text into records and fields. The first byte picks the separator and the second the text
// qualifier; every text must read to its end, each record must split alone as it split within the text,
// and every strip must shrink.
#include "Scratch.h"

#include "app/exchange/formats/classCSVLineImporter.h"

using namespace pelmora;
using namespace pelmora::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    constexpr char kSeparators[] = {',', ';', '\t', ' ', '|', '"'};
    constexpr char kQualifiers[] = {kNoQualifier, '"', '\'', ','};
    TCSVLineImporter importer;
    TCSVLineImporter alone;
    importer.Separator = alone.Separator = kSeparators[data[0] % std::size(kSeparators)];
    importer.TextQualifier = alone.TextQualifier = kQualifiers[data[1] % std::size(kQualifiers)];

    for (std::string_view text = AsText(data + 2, size - 2); !text.empty();) {
        const std::string_view before = text;
        importer.ReadLine(text);
        Expect(text.size() < before.size(), "reading a line took nothing");
        alone.ParseLine(before.substr(0, before.size() - text.size()));
        Expect(alone.Fields == importer.Fields, "a record splits otherwise on its own");
        std::size_t length = 0;
        for (int index = -1; index <= importer.FieldCount(); ++index) {
            std::string_view field;
            if (importer.GetField(index, field)) {
                length += field.size();
                Expect(importer.StripField(field).size() <= field.size(), "stripping a field made it longer");
            }
        }
        Expect(length <= before.size(), "the fields are longer than the line");
        importer.StripQualifiers();
    }
    return 0;
}

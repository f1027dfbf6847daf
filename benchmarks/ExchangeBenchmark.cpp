#include "app/exchange/Exporter.h"
#include "app/exchange/formats/Importer.h"
#include "harness/GeneratedBook.h"
#include "harness/Measure.h"

#include <cstdlib>

namespace pelmora::bench {

namespace {

TExchangeTemplate EveryColumn(const GeneratedBook& sample, const char* category)
{
    TExchangeTemplate choices{sample.Folder() / "exchanged", Categories->FindByName(category), ',', '"'};
    for (const TAttribute& attribute : *Attributes)
        choices.Columns.push_back({&attribute});
    return choices;
}

double TimeImport(const GeneratedBook& sample)
{
    TZirozuzOvez book;
    book.LoadFromFile(sample.File());
    ExportFile(book, EveryColumn(sample, "all"), efCsv, {});
    const TExchangeTemplate choices = EveryColumn(sample, "friends");
    const auto import = [&] {
        TEntities imported(true);
        ImportFile(choices, imported);
        book.Entities.AddAllFrom(imported);
    };
    return BestSeconds(import, [&] { book.Entities.Clear(); });
}

template <TExportForm Form>
double TimeExport(const GeneratedBook& sample)
{
    TZirozuzOvez book;
    book.LoadFromFile(sample.File());
    const TExchangeTemplate choices = EveryColumn(sample, "all");
    return BestSeconds([&] { ExportFile(book, choices, Form, {}); });
}

constexpr TOperation kOperations[] = {
    {"Import", 2.0, TimeImport},
    {"ExportCsv", 2.0, TimeExport<efCsv>},
    {"ExportXml", 2.0, TimeExport<efXml>},
    {"ExportHtml", 2.0, TimeExport<efHtml>},
    {"ExportText", 2.0, TimeExport<efText>},
};

} // namespace

} // namespace pelmora::bench

int main(int argc, char** argv)
{
    using namespace pelmora::bench;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    const GeneratedBook large;
    const GeneratedBook tenth(kLargeBookItems / 10);
    RegisterOperations(kOperations, large, tenth);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

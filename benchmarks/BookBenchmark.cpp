#include "harness/GeneratedBook.h"
#include "harness/Measure.h"
#include "model/ClassZirozuzovez.h"

#include <cstdlib>

namespace pelmora::bench {

namespace {

double TimeLoad(const GeneratedBook& sample)
{
    TZirozuzOvez book;
    return BestSeconds([&] { book.LoadFromFile(sample.File()); }, [&] { book.Clear(); });
}

double TimeSave(const GeneratedBook& sample, bool locked)
{
    TZirozuzOvez book;
    book.LoadFromFile(sample.File());
    if (locked)
        book.Password.SetPassword("benchmark");
    return BestSeconds([&] { book.SaveAs(sample.Folder() / "saved.dat"); });
}

double TimePlainSave(const GeneratedBook& sample)
{
    return TimeSave(sample, false);
}

double TimeSearch(const GeneratedBook& sample)
{
    TZirozuzOvez book;
    book.LoadFromFile(sample.File());
    // Common letters but few hits, so nearly every value is searched to its end.
    return BestSeconds([&] { book.Entities.Filter("Aleno", "", "", false, false); });
}

double TimeDisplayNames(const GeneratedBook& sample)
{
    TZirozuzOvez book;
    book.LoadFromFile(sample.File());
    return BestSeconds([&] {
        for (const TEntity& item : book.Entities)
            benchmark::DoNotOptimize(item.DisplayName());
    });
}

constexpr TOperation kOperations[] = {
    {"Load", 1.0, TimeLoad},
    {"PlainSave", 1.0, TimePlainSave},
    {"Search", 0.1, TimeSearch},
    {"DisplayNames", 0.1, TimeDisplayNames},
};

void CompareLockedSaveWithGzip(benchmark::State& state, const GeneratedBook& sample)
{
    const std::string gzip = "gzip -6 --keep --force '" + sample.File().string() + "'";
    const double gzipSeconds = BestSeconds([&] {
        if (std::system(gzip.c_str()) != 0)
            throw Exception("Failed: " + gzip);
    });
    const double seconds = TimeSave(sample, true);
    state.SetIterationTime(seconds);
    state.counters["gzips"] = seconds / gzipSeconds;
    state.counters["target"] = 2;
}

void MeasureLoadMemory(benchmark::State& state, const GeneratedBook& sample)
{
    TZirozuzOvez book;
    const double peak = PeakMemoryGrowth([&] { book.LoadFromFile(sample.File()); });
    const auto fileSize = static_cast<double>(std::filesystem::file_size(sample.File()));
    state.counters["file_bytes"] = fileSize;
    state.counters["peak_bytes"] = peak;
    state.counters["files"] = peak / fileSize;
    state.counters["target"] = 6;
}

/// Ten times as many categories or attributes take at most about ten times as long to load.
void RegisterTenfoldLoad(const char* name, TBookShape small, TBookShape large)
{
    Register(name, [=](benchmark::State& state) {
        const GeneratedBook smallBook(kShapedBookItems, small);
        const GeneratedBook largeBook(kShapedBookItems, large);
        const double seconds = TimeLoad(largeBook);
        state.SetIterationTime(seconds);
        state.counters["times"] = seconds / TimeLoad(smallBook);
        state.counters["target"] = 13;
    });
}

void RegisterAll(const GeneratedBook& large, const GeneratedBook& tenth)
{
    Register("Baseline",
             [&](benchmark::State& state) { state.SetIterationTime(BaselineSeconds(large.File())); });
    RegisterOperations(kOperations, large, tenth);
    Register("LockedSave", [&](benchmark::State& state) { CompareLockedSaveWithGzip(state, large); });
    Register("LoadMemory", [&](benchmark::State& state) { MeasureLoadMemory(state, large); });
    RegisterTenfoldLoad("TenfoldCategories/Load", {.ExtraCategories = 1'000}, {.ExtraCategories = 10'000});
    RegisterTenfoldLoad("TenfoldAttributes/Load", {.ExtraAttributes = 1'000}, {.ExtraAttributes = 10'000});
}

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
    RegisterAll(large, tenth);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

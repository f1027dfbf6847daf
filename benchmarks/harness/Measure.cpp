#include "harness/Measure.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <limits>
#include <malloc.h>
#include <optional>
#include <stdexcept>
#include <vector>

namespace pelmora::bench {

namespace {

constexpr int kRuns = 5;

void EmptyProcessorCaches()
{
    constexpr std::size_t kBeyondAnyCache = 256 << 20;
    constexpr std::size_t kCacheLine = 64;
    static std::vector<unsigned char> ballast(kBeyondAnyCache);
    for (std::size_t i = 0; i < ballast.size(); i += kCacheLine)
        ++ballast[i];
    benchmark::DoNotOptimize(ballast.data());
}

double PeakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kibibytes = 0; word == "VmHWM:" && status >> kibibytes)
            return kibibytes * 1024;
    }
    throw std::runtime_error("The system does not tell the peak memory");
}

} // namespace

double BestSecondsUntil(const std::function<void(const Action& stop)>& action, const Action& prepare)
{
    using Clock = std::chrono::steady_clock;
    double best = std::numeric_limits<double>::infinity();
    for (int run = 0; run < kRuns; ++run) {
        if (prepare)
            prepare();
        malloc_trim(0);
        EmptyProcessorCaches();
        const auto start = Clock::now();
        std::optional<Clock::time_point> end;
        action([&] { end = end.value_or(Clock::now()); });
        if (!end)
            throw std::logic_error("The action never reached its result");
        best = std::min(best, std::chrono::duration<double>(*end - start).count());
    }
    return best;
}

double BestSeconds(const Action& action, const Action& prepare)
{
    return BestSecondsUntil(
        [&](const Action& stop) {
            action();
            stop();
        },
        prepare);
}

double BaselineSeconds(const std::filesystem::path& file)
{
    std::vector<std::string> lines;
    const auto read = [&] {
        std::ifstream stream(file);
        for (std::string line; std::getline(stream, line);)
            lines.push_back(line);
    };
    return BestSeconds(read, [&] { lines = std::vector<std::string>(); });
}

double PeakMemoryGrowth(const Action& action)
{
    constexpr const char* kResetPeak = "5";
    malloc_trim(0);
    if (!(std::ofstream("/proc/self/clear_refs") << kResetPeak << std::flush))
        throw std::runtime_error("The system cannot reset the peak memory");
    const double before = PeakResidentBytes();
    action();
    return PeakResidentBytes() - before;
}

void Register(const std::string& name, std::function<void(benchmark::State&)> body)
{
    const auto once = [body = std::move(body)](benchmark::State& state) {
        while (state.KeepRunning())
            body(state);
    };
    benchmark::RegisterBenchmark(name.c_str(), once)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

void RegisterAgainstBaseline(const std::string& name, const std::filesystem::path& book, double target,
                             std::function<double()> measure)
{
    Register(name, [=](benchmark::State& state) {
        const double seconds = measure();
        state.SetIterationTime(seconds);
        state.counters["B"] = seconds / BaselineSeconds(book);
        state.counters["target"] = target;
    });
}

void RegisterOperations(std::span<const TOperation> operations, const GeneratedBook& large,
                        const GeneratedBook& tenth)
{
    for (const TOperation& operation : operations)
        RegisterAgainstBaseline(operation.Name, large.File(), operation.Target,
                                [&] { return operation.Seconds(large); });
    for (const TOperation& operation : operations) {
        Register(std::string("TenfoldItems/") + operation.Name, [&](benchmark::State& state) {
            const double seconds = operation.Seconds(large);
            state.SetIterationTime(seconds);
            state.counters["times"] = seconds / operation.Seconds(tenth);
            state.counters["target"] = 13;
        });
    }
}

} // namespace pelmora::bench

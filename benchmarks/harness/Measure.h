#pragma once

#include "harness/GeneratedBook.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <span>
#include <string>

/// Measurements that hold from one machine to the next, being ratios within one run.
namespace pelmora::bench {

using Action = std::function<void()>;

/// The seconds of the fastest of several runs, by the clock on the wall. Before each, `prepare` runs untimed.
/// Each starts cold, as the user's one run does: without freed memory at hand, and with nothing in the
/// processor's caches, which would favour a small book over a large one.
double BestSeconds(const Action& action, const Action& prepare = {});

/// Like `BestSeconds`, for an action that reaches its result before it returns: the clock stops when the
/// action calls the function it is given, and what follows, such as closing a window, is not timed.
double BestSecondsUntil(const std::function<void(const Action& stop)>& action, const Action& prepare = {});

/// The unit B: the seconds it takes to read the file with std::getline into a vector of strings.
double BaselineSeconds(const std::filesystem::path& file);

/// By how many bytes the process's memory grows, at its peak, during the action.
double PeakMemoryGrowth(const Action& action);

/// Registers a benchmark of one iteration, which times itself.
void Register(const std::string& name, std::function<void(benchmark::State&)> body);

/// Registers a benchmark whose `measure` gives seconds, reported as a ratio "B" beside its "target".
/// B is measured afresh for each, so that both see the same load on the machine.
void RegisterAgainstBaseline(const std::string& name, const std::filesystem::path& book, double target,
                             std::function<double()> measure);

struct TOperation {
    const char* Name;
    /// In B.
    double Target;
    double (*Seconds)(const GeneratedBook&);
};

/// Registers each operation twice: against B on the large book, and against itself on a tenth of the items.
void RegisterOperations(std::span<const TOperation> operations, const GeneratedBook& large,
                        const GeneratedBook& tenth);

} // namespace pelmora::bench

#include "bench/figure.h"

#include <algorithm>
#include <map>
#include <vector>

#include <fmt/format.h>

namespace vantoro::bench {
namespace {

std::vector<const Figure*>& Figures() {
    static std::vector<const Figure*> figures;
    return figures;
}

/// Pairs of runs that count, after one pair that warms the caches and the code up and is left out.
constexpr int TIME_PAIRS = 9;
/// Memory is measured in a fresh process each run, which nothing warms up, and varies little.
constexpr int MEMORY_PAIRS = 3;

/// In nanoseconds, bytes or a ratio; one for each run or pair.
using Values = std::vector<double>;

double Median(Values values) {
    std::ranges::sort(values);
    const std::size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

std::string Spread(const Values& values, double unit, const char* format) {
    const auto [low, high] = std::ranges::minmax(values);
    return fmt::format(fmt::runtime(format), Median(values) / unit, low / unit, high / unit);
}

std::string Describe(const Values& values, Figure::Quantity quantity) {
    const bool isMemory = quantity == Figure::Quantity::Memory;
    const bool isLong = Median(values) >= 1e6;
    const double unit = isMemory ? 1 << 20 : isLong ? 1e6 : 1;
    const char* format = isMemory ? "{:.1f} MiB ({:.1f} to {:.1f})"
                         : isLong ? "{:.1f} ms ({:.1f} to {:.1f})"
                                  : "{:.1f} ns ({:.1f} to {:.1f})";
    return Spread(values, unit, format);
}

}  // namespace

class Figure::Reporter final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            const auto bytes = run.counters.find(Figure::BYTES);
            _values[run.run_name.function_name].push_back(bytes != run.counters.end() ? bytes->second.value
                                                                                      : run.GetAdjustedRealTime());
        }
    }

    void Finalize() override {
        fmt::print(
            "Each figure is how many times its baseline the work takes, in time or memory: lower is better.\n"
            "It is the median of the pairs' ratios, with the lowest and the highest in brackets.\n");
        for (const Figure* figure : Figures()) {
            Values work = _values[figure->NameOf(figure->_work)];
            Values baseline = _values[figure->NameOf(figure->_baseline)];
            const int skipped = figure->_quantity == Quantity::Time ? 1 : 0;
            const auto pairs = static_cast<int>(std::min(work.size(), baseline.size())) - skipped;
            if (pairs <= 0) continue;
            work.erase(work.begin(), work.begin() + skipped);
            baseline.erase(baseline.begin(), baseline.begin() + skipped);
            work.resize(pairs);
            baseline.resize(pairs);
            Values ratios;
            for (int pair = 0; pair < pairs; ++pair) ratios.push_back(work[pair] / baseline[pair]);
            fmt::print("{}: {}\n", figure->_name, Spread(ratios, 1, "{:.2f} ({:.2f} to {:.2f})"));
            fmt::print("    {} {}, {} {}; medians of {} pairs, each run beside the other{}\n", figure->_work.label,
                       Describe(work, figure->_quantity), figure->_baseline.label,
                       Describe(baseline, figure->_quantity), pairs, skipped ? ", after a pair to warm up" : "");
        }
    }

private:
    /// By benchmark, in the order of the runs.
    std::map<std::string, Values> _values;
};

Figure::Figure(std::string name, Side work, Side baseline, Quantity quantity)
    : _name(std::move(name)), _work(std::move(work)), _baseline(std::move(baseline)), _quantity(quantity) {
    Figures().push_back(this);
}

bool Figure::RunAll() {
    // The two sides take turns, one run each, so that a busy spell of the machine falls on a pair and not on a side;
    // the figure is the median of the pairs' ratios. Benchmarks run in the order in which they are registered.
    for (const Figure* figure : Figures()) {
        const bool isMemory = figure->_quantity == Quantity::Memory;
        const int runs = isMemory ? MEMORY_PAIRS : TIME_PAIRS + 1;
        for (int run = 0; run < runs; ++run) {
            for (const Side& side : {figure->_work, figure->_baseline}) {
                auto* benchmark = benchmark::RegisterBenchmark(figure->NameOf(side).c_str(), side.run);
                benchmark->UseRealTime()->Repetitions(1);
                if (isMemory) benchmark->Iterations(1);
            }
        }
    }
    Reporter reporter;
    return benchmark::RunSpecifiedBenchmarks(&reporter) > 0;
}

}  // namespace vantoro::bench

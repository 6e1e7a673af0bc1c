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

constexpr int MEMORY_REPETITIONS = 3;

/// In nanoseconds or bytes, one for each repetition, the smallest first.
using Times = std::vector<double>;

double Median(const Times& times) {
    return times[times.size() / 2];
}

std::string Describe(const Times& times, Figure::Quantity quantity) {
    const bool isMemory = quantity == Figure::Quantity::Memory;
    const bool isLong = Median(times) >= 1e6;
    const double unit = isMemory ? 1 << 20 : isLong ? 1e6 : 1;
    return fmt::format("{:.1f} {} ({:.1f} to {:.1f})", Median(times) / unit,
                       isMemory ? "MiB"
                       : isLong ? "ms"
                                : "ns",
                       times.front() / unit, times.back() / unit);
}

}  // namespace

class Figure::Reporter final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            Times& times = _times[run.run_name.function_name];
            const auto bytes = run.counters.find(Figure::BYTES);
            times.push_back(bytes != run.counters.end() ? bytes->second.value : run.GetAdjustedRealTime());
            std::ranges::sort(times);
        }
    }

    void Finalize() override {
        for (const Figure* figure : Figures()) {
            const Times& work = _times[figure->NameOf(figure->_work)];
            const Times& baseline = _times[figure->NameOf(figure->_baseline)];
            if (work.empty() || baseline.empty()) continue;
            fmt::print("{}: {:.2f}\n", figure->_name, Median(work) / Median(baseline));
            fmt::print("    {} {}, {} {}; medians of {} runs\n", figure->_work.label, Describe(work, figure->_quantity),
                       figure->_baseline.label, Describe(baseline, figure->_quantity), work.size());
        }
    }

private:
    std::map<std::string, Times> _times;
};

Figure::Figure(std::string name, Side work, Side baseline, Quantity quantity)
    : _name(std::move(name)), _work(std::move(work)), _baseline(std::move(baseline)), _quantity(quantity) {
    Figures().push_back(this);
}

bool Figure::RunAll() {
    for (const Figure* figure : Figures()) {
        for (const Side& side : {figure->_work, figure->_baseline}) {
            auto* benchmark = benchmark::RegisterBenchmark(figure->NameOf(side).c_str(), side.run)->UseRealTime();
            // Memory is measured once a run, in a process of its own, and varies little.
            if (figure->_quantity == Quantity::Memory) benchmark->Iterations(1)->Repetitions(MEMORY_REPETITIONS);
        }
    }
    Reporter reporter;
    return benchmark::RunSpecifiedBenchmarks(&reporter) > 0;
}

}  // namespace vantoro::bench

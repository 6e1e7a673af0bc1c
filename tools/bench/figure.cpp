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

/// In nanoseconds, one for each repetition, the shortest first.
using Times = std::vector<double>;

double Median(const Times& times) {
    return times[times.size() / 2];
}

std::string Describe(const Times& times) {
    const bool isLong = Median(times) >= 1e6;
    const double unit = isLong ? 1e6 : 1;
    return fmt::format("{:.1f} {} ({:.1f} to {:.1f})", Median(times) / unit, isLong ? "ms" : "ns", times.front() / unit,
                       times.back() / unit);
}

}  // namespace

class Figure::Reporter final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            Times& times = _times[run.run_name.function_name];
            times.push_back(run.GetAdjustedRealTime());
            std::ranges::sort(times);
        }
    }

    void Finalize() override {
        for (const Figure* figure : Figures()) {
            const Times& work = _times[figure->NameOf(figure->_work)];
            const Times& baseline = _times[figure->NameOf(figure->_baseline)];
            if (work.empty() || baseline.empty()) continue;
            fmt::print("{}: {:.2f}\n", figure->_name, Median(work) / Median(baseline));
            fmt::print("    {} {}, {} {}; medians of {} runs\n", figure->_work.label, Describe(work),
                       figure->_baseline.label, Describe(baseline), work.size());
        }
    }

private:
    std::map<std::string, Times> _times;
};

Figure::Figure(std::string name, Side work, Side baseline)
    : _name(std::move(name)), _work(std::move(work)), _baseline(std::move(baseline)) {
    Figures().push_back(this);
}

bool Figure::RunAll() {
    for (const Figure* figure : Figures()) {
        for (const Side& side : {figure->_work, figure->_baseline}) {
            benchmark::RegisterBenchmark(figure->NameOf(side).c_str(), side.run)->UseRealTime();
        }
    }
    Reporter reporter;
    return benchmark::RunSpecifiedBenchmarks(&reporter) > 0;
}

}  // namespace vantoro::bench

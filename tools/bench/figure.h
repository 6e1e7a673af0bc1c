#pragma once

#include <string>

#include <benchmark/benchmark.h>

namespace vantoro::bench {

/// One figure of ./bench: how many times as much as a baseline some work takes, for one iteration. A ratio says the
/// same on a fast and on a slow machine. The two sides run in turn, one run of each to a pair, and the figure is the
/// median of the pairs' ratios, so that the machine's drift falls on both sides alike. Each figure is a file in
/// figures/ that ends with one of these:
///
///     const Figure figure{"net.receive_ratio", {"socket to listener", Receive}, {"parsing alone", Parse}};
class Figure {
public:
    /// What a side takes. Time is real time; memory is what each run sets as `state.counters[Figure::BYTES]`, once.
    enum class Quantity { Time, Memory };
    static constexpr char BYTES[] = "bytes";

    struct Side {
        std::string label;
        /// Throws when it cannot do its work.
        void (*run)(benchmark::State&);
    };

    Figure(std::string name, Side work, Side baseline, Quantity quantity = Quantity::Time);

    /// Runs the figures that the command line selects and prints them. False when there are none.
    static bool RunAll();

private:
    class Reporter;

    std::string NameOf(const Side& side) const { return _name + "/" + side.label; }

    std::string _name;
    Side _work;
    Side _baseline;
    Quantity _quantity;
};

}  // namespace vantoro::bench

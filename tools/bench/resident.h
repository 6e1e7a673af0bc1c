#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace vantoro::bench {

/// What a process holds in memory now, in bytes.
std::size_t ResidentBytes();

/// Work whose memory is measured in a fresh process of this program, so that what earlier work left behind does not
/// count. It returns the resident bytes at the moment that matters. A figure's file defines one like this:
///
///     const Probe probe{"crowd", [](int residents) { CrowdedSquare square(residents, true); return ResidentBytes();
///     }};
class Probe {
public:
    Probe(std::string name, std::size_t (*run)(int count));

    /// Runs the probe in a new process of this program and returns what it reports. Throws when that fails.
    static std::size_t Measure(const std::string& name, int count);
    /// For main: when the command line asks for a probe, runs it and prints its figure, then says how the program ends.
    static std::optional<int> RunIfAsked(int argc, char** argv);

private:
    std::string _name;
    std::size_t (*_run)(int count);
};

}  // namespace vantoro::bench

#pragma once
// The entry of a benchmark that starts an X server of its own: the display
// it is given (--display :N or --display=:N), taken out before the
// benchmark's options, then the benchmarks.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// The display given on the command line, as ":N"; empty without one.
inline std::string& GivenDisplay() {
    static std::string Name;
    return Name;
}

inline int RunBenchmarksOnGivenDisplay(int argc, char** argv) {
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--display" && i + 1 < argc)
            GivenDisplay() = argv[++i];
        else if (a.rfind("--display=", 0) == 0)
            GivenDisplay() = a.substr(10);
        else
            rest.push_back(argv[i]);
    }
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    if (benchmark::ReportUnrecognizedArguments(count, rest.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

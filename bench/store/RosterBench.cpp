// Loading a roster of 200,000 entries in random order, beside the baseline
// of reading the same file and sorting its lines by their bytes. The ratio
// stays small when loading is n log n; inserting entries one by one made it
// grow with the roster.

#include "store/Roster.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int EntryCount = 200000;

// The roster file, written once for the whole run.
const std::string& RosterFile() {
    static QTemporaryDir dir;
    static const std::string file = [] {
        std::mt19937 random(5);
        QByteArray text;
        for (int i = 0; i < EntryCount; ++i) {
            std::string name;
            for (int n = 4 + int(random() % 12); n > 0; --n)
                name += char((random() % 2 ? 'a' : 'A') + random() % 26);
            if (random() % 4 == 0)
                name += "*" + std::to_string(random() % 5);
            text += QByteArray::fromStdString(name) + "\r\n";
        }
        const QString path = dir.filePath("players.dat");
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
            std::abort();
        return path.toStdString();
    }();
    return file;
}

void BM_ReadAndSortLinesBaseline(benchmark::State& State) {
    for (auto _ : State) {
        QFile f(QString::fromStdString(RosterFile()));
        if (!f.open(QIODevice::ReadOnly))
            std::abort();
        const QByteArray data = f.readAll();
        std::vector<std::string> lines;
        for (const QByteArray& line : data.split('\n'))
            lines.push_back(line.toStdString());
        std::sort(lines.begin(), lines.end());
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_ReadAndSortLinesBaseline)->Unit(benchmark::kMillisecond);

void BM_LoadRoster(benchmark::State& State) {
    for (auto _ : State) {
        TRoster roster;
        if (!roster.LoadFromFile(RosterFile()))
            std::abort();
        benchmark::DoNotOptimize(roster.Count());
    }
}
BENCHMARK(BM_LoadRoster)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

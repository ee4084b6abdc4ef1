// Reading a table from a text file of 100 MB, in the pieces the table window reads: junk that
// gives no row is read as far as rows can lie apart, and a file whose first lines fill the table
// no further than them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "table_text_exchange.h"

namespace {

constexpr std::size_t FileSize = 100 * 1024 * 1024;
constexpr std::size_t PieceSize = 64 * 1024;
constexpr int MaxRows = 100;

// Short lines of words, the worst case for a reader that keeps every line.
std::string Junk()
{
    std::string text;
    text.reserve(FileSize);
    while (text.size() < FileSize)
        text += "junk line, not a number\n";
    return text;
}

void Read(benchmark::State& state, const std::string& file)
{
    for (auto _ : state) {
        TableFileRows rows(2, MaxRows, '.');
        const std::string_view whole = file;
        for (std::size_t start = 0; start < whole.size() && !rows.Done(); start += PieceSize)
            rows.Add(whole.substr(start, PieceSize));
        benchmark::DoNotOptimize(rows.Finish());
    }
}

void BM_JunkWithoutRows(benchmark::State& state)
{
    static const std::string file = Junk();
    Read(state, file);
}

void BM_TableFilledByTheFirstLines(benchmark::State& state)
{
    static const std::string file = [] {
        std::string text;
        for (int i = 0; i <= MaxRows; ++i)
            text += std::to_string(i) + "," + std::to_string(2 * i) + "\r\n";
        return text + Junk();
    }();
    Read(state, file);
}

}  // namespace

BENCHMARK(BM_JunkWithoutRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableFilledByTheFirstLines)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

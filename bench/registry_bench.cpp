// Reading a registry file into the store, for texts of 64 KiB to the 1 MiB the program
// reads, in the shapes that cost the most for their size. Time per byte stays flat as
// the text grows when the cost is in proportion to the text (the "BigO" line: N).
#include "platform/regedit4.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace {

const std::string Root = "HKEY_LOCAL_MACHINE";

// A key path below the root of `levels` names of `length` characters.
std::string keyPath(const std::string& first, std::size_t levels, std::size_t length)
{
    std::string path = Root + '\\' + first;
    for (std::size_t level = 2; level <= levels; ++level)
        path += '\\' + std::string(length, 'k');
    return path;
}

// "REGEDIT4" and then lines made by `line` (given their number) until the text is `size` long.
std::string textOf(std::size_t size, const std::function<std::string(std::size_t)>& line)
{
    std::string text = "REGEDIT4\n";
    for (std::size_t n = 0; text.size() < size; ++n)
        text += line(n) + '\n';
    text.resize(size);
    return text;
}

// Sections 512 levels deep of one-letter names, each in a tree of its own: the most keys.
std::string deepSections(std::size_t size)
{
    return textOf(size, [](std::size_t n) { return '[' + keyPath(std::to_string(n), 512, 1) + ']'; });
}

// One section at both limits (512 names of 255 characters), then short values below it.
std::string valuesBelowTheLongestPath(std::size_t size)
{
    const std::string section = '[' + keyPath("k", 512, 255) + ']';
    return textOf(size, [&](std::size_t n) { return n == 0 ? section : '"' + std::to_string(n) + "\"=hex:"; });
}

// Sections far past the depth limit, each as long as a section line gets here.
std::string sectionsPastTheLimit(std::size_t size)
{
    const std::string section = '[' + keyPath("k", 60000, 1) + ']';
    return textOf(size, [&](std::size_t) { return section; });
}

void readText(benchmark::State& state, std::string (*make)(std::size_t))
{
    const std::string text = make(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        platform::RegistryStore store;
        platform::readRegedit4(text, store);
        benchmark::DoNotOptimize(store);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK_CAPTURE(readText, deepSections, deepSections)
    ->RangeMultiplier(2)->Range(64 << 10, 1 << 20)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readText, valuesBelowTheLongestPath, valuesBelowTheLongestPath)
    ->RangeMultiplier(2)->Range(256 << 10, 1 << 20)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readText, sectionsPastTheLimit, sectionsPastTheLimit)
    ->RangeMultiplier(2)->Range(256 << 10, 1 << 20)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

// What an upcoming list holds per match once filled: resident size and heap
// in use after a fill of 20,000 matches, less the same window with an empty list.
#include "app/Unit1.h"
#include "bench/lists/ListDocuments.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace {
struct TMemory {
    double resident = 0;
    double heap = 0;
};

TMemory MemoryInUse()
{
    malloc_trim(0);  // freed pages go back, so resident size counts what is held
    long pages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    const struct mallinfo2 info = mallinfo2();
    return {double(residentPages) * double(sysconf(_SC_PAGESIZE)), double(info.uordblks + info.hblkhd)};
}
}  // namespace

static void BM_LineListMemory(benchmark::State& state)
{
    const int matches = int(state.range(0));
    TForm1 form(TServiceUrls("127.0.0.1:9", "www.hoopline.test"));
    form.FillLineMatches({});
    TMemory empty, full;
    for (auto _ : state) {
        form.RX->ClearRows();
        form.RG->ClearRows();
        empty = MemoryInUse();
        {
            const std::string body = benchdocs::LineDocument(matches);
            form.FillLineMatches(body);
        }
        full = MemoryInUse();
    }
    state.counters["resident_per_match"] = (full.resident - empty.resident) / matches;
    state.counters["heap_per_match"] = (full.heap - empty.heap) / matches;
}
BENCHMARK(BM_LineListMemory)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);

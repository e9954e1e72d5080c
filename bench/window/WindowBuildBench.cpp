// Building the main window: whole, as tests build it, against the login page
// first, as the program starts, and the rest that the login then builds.
#include "ui/Form1Definition.h"

#include <benchmark/benchmark.h>

static void BM_BuildWholeWindow(benchmark::State& state)
{
    for (auto _ : state) {
        TForm1Definition form;
        benchmark::DoNotOptimize(form.RX);
    }
}
BENCHMARK(BM_BuildWholeWindow)->Unit(benchmark::kMillisecond);

static void BM_BuildLoginPageFirst(benchmark::State& state)
{
    for (auto _ : state) {
        TForm1Definition form(nullptr, TFormBuild::fbLoginPageFirst);
        benchmark::DoNotOptimize(form.loginedit);
    }
}
BENCHMARK(BM_BuildLoginPageFirst)->Unit(benchmark::kMillisecond);

static void BM_BuildPagesAtLogin(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<TForm1Definition>(nullptr, TFormBuild::fbLoginPageFirst);
        state.ResumeTiming();
        form->BuildPages();
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildPagesAtLogin)->Unit(benchmark::kMillisecond);

// Filling the match lists from a document already received: the part of a
// refresh that blocks the window after the network is done.
#include "app/Unit1.h"
#include "bench/lists/ListDocuments.h"
#include "demo/DemoService.h"

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <benchmark/benchmark.h>
#include <string>

using namespace benchdocs;

namespace {
std::unique_ptr<TForm1> NewForm()
{
    // No request is made: the documents are handed over directly.
    auto form = std::make_unique<TForm1>(TServiceUrls("127.0.0.1:9", "www.hoopline.test"));
    form->PlaySound = [](std::string_view) {};
    return form;
}
}  // namespace

static void BM_FillLiveMatches(benchmark::State& state)
{
    const std::string body = LiveDocument(int(state.range(0)));
    auto form = NewForm();
    for (auto _ : state) {
        form->LG->ClearRows();
        form->FillLiveMatches(body);
    }
    benchmark::DoNotOptimize(form->LG->RowCount());
    state.counters["announced"] = form->ListBox1->Count();
}
BENCHMARK(BM_FillLiveMatches)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

static void BM_FillLineMatches(benchmark::State& state)
{
    const std::string body = LineDocument(int(state.range(0)));
    auto form = NewForm();
    for (auto _ : state) {
        form->RX->ClearRows();
        form->RG->ClearRows();
        form->FillLineMatches(body);
    }
    benchmark::DoNotOptimize(form->RG->RowCount());
}
BENCHMARK(BM_FillLineMatches)->Arg(2000)->Unit(benchmark::kMillisecond);

// A whole live refresh over the loopback against the demo service: request,
// answer and rebuilding LG, timed on the wall clock. The kept connection is
// opened before the timing starts, as it is after the login.
static void BM_LiveRefreshOverLoopback(benchmark::State& state)
{
    TDemoService demo;
    demo.Script("/login/hl.php?menu=live", {.body = LiveDocument(int(state.range(0)))});
    auto form = std::make_unique<TForm1>(TServiceUrls(demo.Host(), "www.hoopline.test"));
    form->PlaySound = [](std::string_view) {};
    form->SessionLogin = form->SessionPassword = "demo";
    form->LoadLiveMatches();
    for (auto _ : state)
        form->LoadLiveMatches();
    state.counters["rows"] = form->LG->RowCount();
}
BENCHMARK(BM_LiveRefreshOverLoopback)->Arg(10)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();

// A live refresh of the shown window with no screen reader (0) and with one
// listening (1): the grid's reader notifications must cost nothing in the first.
static void BM_LiveRefreshWithReader(benchmark::State& state)
{
    const std::string body = LiveDocument(500);
    auto form = NewForm();
    form->show();
    const bool reader = state.range(0) != 0;
    const auto previous = QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(reader);
    for (auto _ : state) {
        form->LG->ClearRows();
        form->FillLiveMatches(body);
    }
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    QAccessible::installUpdateHandler(previous);
    benchmark::DoNotOptimize(form->LG->RowCount());
}
BENCHMARK(BM_LiveRefreshWithReader)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

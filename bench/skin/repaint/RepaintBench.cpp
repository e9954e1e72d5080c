// How long one on-screen repaint of the logged-in window takes: the whole
// top-level window repainted (not rendered into an image) on the Stats and
// the Live page, at the design size and at full HD, against a plain Qt window
// of the same size holding three table views over the same rows. Run each
// side in a process of its own (--benchmark_filter); bench/skin/repaint/compare
// does that and prints the ratio of the medians. The counters are the shares
// of the frame spent in the own paint events of the skinned panels, labels,
// pages and page controls, and of the grids.
#include "PaintClock.h"
#include "app/Unit1.h"
#include "demo/DemoService.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

// True once the window is on screen, within five seconds.
bool WaitExposed(QWidget& w)
{
    const QDeadlineTimer deadline(5000);
    while (!(w.windowHandle() && w.windowHandle()->isExposed()) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return w.windowHandle() && w.windowHandle()->isExposed();
}

// The window after a login against the in-process demo service, on `page`.
struct TLoggedInWindow {
    explicit TLoggedInWindow(int page, QSize size)
    {
        QDir::setCurrent(dir.path());
        form = std::make_unique<TForm1>(TServiceUrls(demo.Host(), "www.hoopline.test"));
        form->PlaySound = [](std::string_view) {};
        form->resize(size);
        form->show();
        form->loginedit->setText(QStringLiteral("demo"));
        form->passedit->SetText(QStringLiteral("demo"));
        form->skSkinXFormButton1Click(nullptr);
        form->Timer1->SetEnabled(false);
        form->Page->SetActivePageIndex(page);
        form->resize(size);
        exposed = WaitExposed(*form);
    }

    // The page's three largest visible grids, largest first.
    std::vector<TDataGrid*> Grids() const
    {
        std::vector<TDataGrid*> grids;
        for (TDataGrid* g : form->Page->ActivePage()->findChildren<TDataGrid*>())
            if (g->isVisible())
                grids.push_back(g);
        std::sort(grids.begin(), grids.end(), [](TDataGrid* a, TDataGrid* b) {
            return a->width() * a->height() > b->width() * b->height();
        });
        grids.resize(std::min<size_t>(grids.size(), 3));
        return grids;
    }

    QTemporaryDir dir;  // the logo files
    TDemoService demo;
    std::unique_ptr<TForm1> form;
    bool exposed = false;
};

TPaintClockApplication& App() { return *static_cast<TPaintClockApplication*>(qApp); }

void Measure(benchmark::State& state, QWidget& window)
{
    window.repaint();  // warm-up: first paint of every child
    const std::pair<const char*, const char*> parts[] = {{"panels", "TskSkinPanel"},
                                                         {"labels", "TskSkinLabel"},
                                                         {"pages", "TskSkinCustomTabSheet"},
                                                         {"tabs", "TskSkinPageControl"},
                                                         {"grids", "TDataGrid"}};
    std::vector<std::string> classes;
    for (const auto& part : parts)
        classes.emplace_back(part.second);
    App().Watch(classes);
    QElapsedTimer total;
    total.start();
    for (auto _ : state)
        window.repaint();
    const qint64 ns = std::max<qint64>(1, total.nsecsElapsed());
    for (const auto& part : parts)
        state.counters[part.first] = double(App().Spent(part.second)) / double(ns);
    App().Watch({});
}

QSize SizeOf(const benchmark::State& state) { return {int(state.range(1)), int(state.range(2))}; }

void BM_SkinnedWindow(benchmark::State& state)
{
    TLoggedInWindow w(int(state.range(0)), SizeOf(state));
    if (!w.exposed || !w.form->LoggedIn()) {
        state.SkipWithError("the window did not log in or show");
        return;
    }
    state.counters["rows"] = 0;
    for (TDataGrid* g : w.Grids())
        state.counters["rows"] += g->RowCount();
    Measure(state, *w.form);
}

// Three table views over models holding the same cells as the page's grids.
void BM_PlainWindow(benchmark::State& state)
{
    std::vector<std::unique_ptr<QStandardItemModel>> models;
    {
        TLoggedInWindow w(int(state.range(0)), SizeOf(state));
        for (TDataGrid* g : w.Grids()) {
            auto model = std::make_unique<QStandardItemModel>(g->RowCount(), g->Columns().Count());
            for (int r = 0; r < g->RowCount(); ++r)
                for (int c = 0; c < g->Columns().Count(); ++c)
                    model->setItem(r, c, new QStandardItem(g->Cells(c, r)));
            models.push_back(std::move(model));
        }
    }
    QWidget window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    auto* layout = new QVBoxLayout(&window);
    double rows = 0;
    for (const auto& model : models) {
        auto* view = new QTableView(&window);
        view->setModel(model.get());
        view->verticalHeader()->setDefaultSectionSize(18);
        layout->addWidget(view);
        rows += model->rowCount();
    }
    state.counters["rows"] = rows;
    window.resize(SizeOf(state));
    window.show();
    if (!WaitExposed(window)) {
        state.SkipWithError("the window did not show");
        return;
    }
    Measure(state, window);
}

void Sizes(benchmark::internal::Benchmark* b)
{
    for (const int page : {int(TForm1::pgStats), int(TForm1::pgLive)}) {
        b->Args({page, 1034, 718});
        b->Args({page, 1920, 1080});
    }
    b->ArgNames({"page", "w", "h"})->Unit(benchmark::kMillisecond)->MinTime(0.5);
}

}  // namespace

BENCHMARK(BM_SkinnedWindow)->Apply(Sizes);
BENCHMARK(BM_PlainWindow)->Apply(Sizes);

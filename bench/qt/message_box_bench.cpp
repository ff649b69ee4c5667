// The Qt layer's result box for a megabyte of text, from the GBK bytes a calculation hands to
// MessageBoxA until the box is on screen and painted, on the offscreen platform.
#include "application.h"
#include "gbk_qstring.h"
#include "message_box.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A 20 x 20 matrix of fractions with 1,300-digit numerators and denominators: about 1 MB,
// as a result box shows it, one line a row.
std::string megabyte_result() {
    std::string entry = "-" + std::string(1300, '7') + "/" + std::string(1300, '3') + " ";
    std::string text;
    for (int r = 0; r < 20; ++r) {
        for (int c = 0; c < 20; ++c)
            text += entry;
        text += '\n';
    }
    return text;
}

void show_result_box(benchmark::State& state) {
    const std::string text = megabyte_result();
    const QString caption = QStringLiteral("计算完毕");
    for (auto _ : state) {
        MessageBoxWindow box(nullptr, from_gbk(text), caption);
        box.show();
        box.repaint();
        QApplication::processEvents();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

BENCHMARK(show_result_box)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    configure_dialog_application();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Reading the settings at start-up from hostile settings files: one line of 20 MB, 100,000
// keys of 300 bytes in the section the start-up lists, and 200 MB of short lines.
#include "frame/document/Settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Replaces the whole settings file in the folder, which each benchmark does once before its timed
// loop.
void WriteSettings(const QString& folder, const QByteArray& bytes) {
    QFile file(folder + QStringLiteral("/zuruda.ini"));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

void BM_ReadOptionsOneHugeLine(benchmark::State& state) {
    QTemporaryDir folder;
    // A short key follows the huge value, so the 20 MB line is not the last thing in the file.
    WriteSettings(folder.path(),
                  "[Option Select]\r\nhaikei=" + QByteArray(20'000'000, 'x') + "\r\nkamigata=1\r\n");
    for (auto _ : state) {
        benchmark::DoNotOptimize(frame::ReadOptions(folder.path()));
    }
}
BENCHMARK(BM_ReadOptionsOneHugeLine)->Unit(benchmark::kMillisecond);

void BM_ReadOptionsManyKeys(benchmark::State& state) {
    QTemporaryDir folder;
    QByteArray bytes = "[Option Select]\r\n";
    for (int i = 0; i < 100'000; ++i) {
        // The value has 290 bytes; with the key, the equals sign and the line end a line comes to
        // about 300.
        bytes += "key" + QByteArray::number(i) + "=" + QByteArray(290, 'v') + "\r\n";
    }
    bytes += "[Option Face]\r\nDisp=0\r\n";
    WriteSettings(folder.path(), bytes);
    for (auto _ : state) {
        benchmark::DoNotOptimize(frame::ReadOptions(folder.path()));
    }
}
BENCHMARK(BM_ReadOptionsManyKeys)->Unit(benchmark::kMillisecond);

void BM_ReadOptionsManyShortLines(benchmark::State& state) {
    QTemporaryDir folder;
    QByteArray bytes = "[Option Select]\r\n";
    // Each line is 7 bytes with its line end, so this makes 28,571,428 lines.
    for (int i = 0; i < 200'000'000 / 7; ++i) {
        bytes += "abc=1\r\n";
    }
    WriteSettings(folder.path(), bytes);
    // Frees the 200 MB buffer before timing, so only the reader's own memory use remains during
    // the loop.
    bytes.clear();
    for (auto _ : state) {
        benchmark::DoNotOptimize(frame::ReadOptions(folder.path()));
    }
}
BENCHMARK(BM_ReadOptionsManyShortLines)->Unit(benchmark::kMillisecond);

} // namespace

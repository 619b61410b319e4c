// SPDX-FileCopyrightText: 2026 The Frontón developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the match's end spends on its record: the records file read, the line
// added and the whole file written back through the desktop platform's safe
// write, on a file already holding the 1,000 records kept. Runs in a scratch
// folder; the offscreen platform is enough, as nothing is shown.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>

#include "app/desktop/qt_platform.h"
#include "files/records_file.h"

namespace {

const MatchRecord record{.when = "2026-05-01T14:03:07+02:00",
                         .playerSpeed = 150,
                         .computerSpeed = 10,
                         .ballSpeed = 100,
                         .redPoints = 21,
                         .bluePoints = 17,
                         .seconds = 312,
                         .longestRally = 14};

std::string fullRecords() {
    std::string file;
    for (std::size_t i = 0; i < mostRecords; ++i) file += recordLine(record);
    return file;
}

// The match's end on a full file: every iteration drops the oldest record,
// so the file stays at 1,000 lines.
void BM_RecordAMatchOnAFullFile(benchmark::State& state) {
    QWidget window;
    QtPlatform platform{window};
    if (!platform.writeFile(recordsFileName, fullRecords())) state.SkipWithError("cannot write the records");
    for (auto _ : state) {
        const auto file = platform.readFile(recordsFileName, mostRecordsBytes);
        if (!file || !platform.writeFile(recordsFileName, withRecordAdded(*file, record)))
            state.SkipWithError("cannot record the match");
    }
    if (readRecords(platform.readFile(recordsFileName, mostRecordsBytes).value_or("")).size() != mostRecords)
        state.SkipWithError("the file does not hold 1,000 records");
}
BENCHMARK(BM_RecordAMatchOnAFullFile)->Unit(benchmark::kMillisecond);

// F3 on a full file: read and turned into the statistics the page shows.
void BM_ReadFullRecords(benchmark::State& state) {
    QWidget window;
    QtPlatform platform{window};
    platform.writeFile(recordsFileName, fullRecords());
    for (auto _ : state)
        benchmark::DoNotOptimize(
            readRecords(platform.readFile(recordsFileName, mostRecordsBytes).value_or("")));
}
BENCHMARK(BM_ReadFullRecords)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid() || !QDir::setCurrent(folder.path())) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// SPDX-License-Identifier: MIT
#include "pictures/picture_file.h"
#include "window_media/window_media.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {
// The shipped pictures, beside the benchmark in the build's program folder.
QString shipped(const char* name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(name));
}

// What the checks cost: the picture read whole, measured from its header, then decoded from
// memory onto a cleared canvas (and again onto a set one when some pixel is still clear)...
void checked_read(benchmark::State& state, const char* name, QSize largest)
{
    const QString path = shipped(name);
    for (auto _ : state) {
        QImage picture = read_picture(path, "picture", largest);
        if (picture.isNull())
            state.SkipWithError("the picture cannot be read");
        benchmark::DoNotOptimize(picture);
    }
}

// ...against Qt reading the same file by itself, which the program did before.
void plain_read(benchmark::State& state, const char* name)
{
    const QString path = shipped(name);
    for (auto _ : state) {
        QImage picture(path);
        benchmark::DoNotOptimize(picture);
    }
}

BENCHMARK_CAPTURE(checked_read, background, "zizav-edaviz-uduziz4.jpg", largest_background)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(plain_read, background, "zizav-edaviz-uduziz4.jpg")
    ->Unit(benchmark::kMicrosecond);
// The limit is only checked, so the background's serves for the sign picture as well.
BENCHMARK_CAPTURE(checked_read, sign_picture, "lion.bmp", largest_background)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(plain_read, sign_picture, "lion.bmp")->Unit(benchmark::kMicrosecond);
}

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#pragma once
// main() of the benchmark programs: the Qt application made first, then the
// registered benchmarks run.

#include "app/App.h"
#include "forms/Window1.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <memory>

// Runs the registered benchmarks; the application must be made already.
inline int runBenchmarks(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Runs the benchmarks on the offscreen platform.
inline int runOffscreen(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication qapp(argc, argv);
    return runBenchmarks(argc, argv);
}

// Runs the benchmarks with `app` pointing at the program's own App, started
// and shown on the offscreen platform; `prepare` runs first.
inline int runOnShownApp(int argc, char **argv, App *&app, const std::function<void()> &prepare = {})
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication qapp(argc, argv);
    std::unique_ptr<App> program = App::createForProgram();
    program->window().show();
    QApplication::processEvents();
    app = program.get();
    if (prepare)
        prepare();
    return runBenchmarks(argc, argv);
}

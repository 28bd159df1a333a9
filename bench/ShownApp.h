#pragma once
// main() of the benchmarks that work on the shown main window: the program's
// own App on the offscreen platform, started and shown, then the benchmarks.

#include "app/App.h"
#include "forms/Window1.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <memory>

// Runs the benchmarks with `app` pointing at the shown App; `prepare` runs first.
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

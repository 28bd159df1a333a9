#pragma once
// An App built on the fakes: scripted prompts and a fake MIDI system.

#include "support/FakeMidi.h"
#include "support/ScriptedPrompts.h"
#include "app/App.h"
#include "data/Module1.h"
#include "forms/Window1.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct AppFixture : ::testing::Test {
    ScriptedPrompts *prompts = nullptr;
    FakeMidiBackend *midi = nullptr;
    std::unique_ptr<App> app;

    // Builds the App without starting it.
    void create(std::vector<std::optional<FakeDevice>> devices = {})
    {
        auto p = std::make_unique<ScriptedPrompts>();
        prompts = p.get();
        auto m = std::make_unique<FakeMidiBackend>(std::move(devices));
        midi = m.get();
        app = std::make_unique<App>(std::move(m), std::move(p));
    }

    // Builds and starts the App; `beforeStart` may look at the window first.
    void build(std::vector<std::optional<FakeDevice>> devices = {},
               const std::function<void(App &)> &beforeStart = {})
    {
        create(std::move(devices));
        if (beforeStart)
            beforeStart(*app);
        app->start();
    }

    varlox::Module1 &mod() const { return app->module(); }
    Window1 &win() const { return app->window(); }
    template <typename T>
    T *control(const char *name) const { return app->window().control<T>(QLatin1String(name)); }
};

#pragma once
// The application on its fakes, started: the main window with the preset
// editor on the built-in defaults, as start-up leaves it.

#include "app/AppFixture.h"

struct PresetEditorFixture : AppFixture {
    void SetUp() override { build(); }
    void initialDisplay() { app->InitialDisplay(); }
};

/*
 * Builds a Module1, a Window1 and a PresetEditor that works on both and on scripted prompts, then
 * brings them to the start-up state before each test. SetUp adds blank rows to three lists and
 * fills every selector the window has from valuelists. It does both with signals blocked, so no
 * handler runs. It then loads and arranges the module's data and runs the preset page's display
 * calls. Tests reach the parts through mod(), win() and control<T>().
 */
#pragma once
// The main window with the preset editor on the built-in defaults, set up as
// start-up leaves it: list rows created, value lists filled, the first full
// display of the preset page done.

#include "app/core/ValueLists.h"
#include "data/Module1.h"
#include "editors/preset/PresetEditor.h"
#include "forms/Window1.h"
#include "support/ScriptedPrompts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

#include <gtest/gtest.h>

#include <memory>

struct PresetEditorFixture : ::testing::Test {
    std::unique_ptr<varlox::Module1> module = std::make_unique<varlox::Module1>();
    std::unique_ptr<Window1> window = std::make_unique<Window1>();
    ScriptedPrompts scripted;
    ScriptedPrompts *prompts = &scripted;
    // Declared after module, window and scripted, so it is destroyed first, while the objects it
    // was given still exist.
    std::unique_ptr<PresetEditor> editor;

    void SetUp() override
    {
        editor = std::make_unique<PresetEditor>(*window, *module, scripted);
        for (const auto &[name, rows] : {std::pair{"List_Preset", 361}, {"List_AvPreset", 360}, {"List_PresetInSong", 5}}) {
            QListWidget *list = control<QListWidget>(name);
            const QSignalBlocker block(list);
            for (int r = 0; r < rows; ++r)
                list->addItem(QString());
        }
        for (const auto &s : valuelists::selectorLists()) {
            const QString name = QString::fromStdString(s.name);
            if (!window->hasControl(name))
                continue;
            QComboBox *box = control<QComboBox>(name.toLatin1().constData());
            const QSignalBlocker block(box);
            for (const std::string &row : valuelists::rows(s.kind))
                box->addItem(QString::fromStdString(row));
            // Adding a row to an empty combo box selects row 0, so resetting to -1 leaves each
            // selector with no row chosen, as start-up does.
            box->setCurrentIndex(-1);
        }
        module->InitialLoad();
        module->ArrangeData();
        initialDisplay();
        QComboBox *copy = control<QComboBox>("PresetCopy_CmbBox");
        const QSignalBlocker block(copy);
        copy->setCurrentIndex(0);
        // The copy selector and the module's PresetCopy are both set to row 0, so the control and
        // the data agree before any test acts.
        module->PresetCopy = 0;
    }

    // The preset page's part of the full display refresh.
    void initialDisplay()
    {
        module->PresetNumber = 0;
        {
            QLineEdit *title = control<QLineEdit>("TxtPresetTitle");
            const QSignalBlocker block(title);
            title->clear();
        }
        editor->DisplayPresetLists();
        editor->DisplayCombination();
        editor->DisplayPresetComboBox();
    }

    varlox::Module1 &mod() const { return *module; }
    Window1 &win() const { return *window; }
    template <typename T>
    T *control(const char *name) const { return window->control<T>(QLatin1String(name)); }
};

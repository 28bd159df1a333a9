#pragma once
// An App built on the fakes: scripted prompts and a fake MIDI system, and
// what the editor tests do through it: a selector typed into, the bytes of
// the image an action changed, a file opened.

#include "support/FakeMidi.h"
#include "support/ScriptedPrompts.h"
#include "app/App.h"
#include "data/Module1.h"
#include "forms/Window1.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>


struct AppFixture : ::testing::Test {
    using Image = decltype(varlox::Module1::SysExBuffer);

    // A byte of the image: its packet, its data byte and its value.
    struct ImageByte {
        int packet, byte, value;
        friend bool operator==(const ImageByte &, const ImageByte &) = default;
        friend void PrintTo(const ImageByte &b, std::ostream *os) { *os << b.packet << ":" << b.byte << "=" << b.value; }
    };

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

    // The user types a text into a selector and presses Return.
    void commit(const QString &selector, const QString &text) const
    {
        QComboBox *b = win().control<QComboBox>(selector);
        b->lineEdit()->clear();
        QTest::keyClicks(b->lineEdit(), text);
        QTest::keyClick(b->lineEdit(), Qt::Key_Return);
    }

    // Bytes of the whole image that differ from `before`, with their new values.
    std::vector<ImageByte> changedBytes(const Image &before) const
    {
        std::vector<ImageByte> out;
        for (int k = 0; k < static_cast<int>(before.size()); ++k)
            for (int j = 0; j < varlox::kDataBytes; ++j)
                if (before[k][j] != mod().SysExBuffer[k][j])
                    out.push_back({k, j, mod().SysExBuffer[k][j]});
        return out;
    }

    // The same as (packet, byte).
    std::vector<std::pair<int, int>> changedSince(const Image &before) const
    {
        std::vector<std::pair<int, int>> out;
        for (const ImageByte &b : changedBytes(before))
            out.emplace_back(b.packet, b.byte);
        return out;
    }

    // Writes the built-in defaults, changed by `change`, to a .syx file and
    // opens it with File > Open (the prompts answer with the file). Returns
    // the image the file holds.
    Image openImage(const std::function<void(Image &)> &change = {})
    {
        auto other = std::make_unique<varlox::Module1>();
        other->InitialLoad();
        other->ArrangeData();
        if (change)
            change(other->SysExBuffer);
        other->MakeOutputFile();
        if (!m_files)
            m_files = std::make_unique<QTemporaryDir>();
        EXPECT_TRUE(m_files->isValid());
        QFile file(m_files->filePath(QStringLiteral("image%1.syx").arg(++m_fileCount)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char *>(other->OutBuffer.data()), static_cast<qint64>(other->OutBuffer.size()));
        file.close();
        prompts->file(file.fileName());
        app->_FileOpen_Action();
        return other->SysExBuffer;
    }

private:
    std::unique_ptr<QTemporaryDir> m_files; // made by the first openImage()
    int m_fileCount = 0;
};

// Every page of the main window showing a record from outside: the input is
// one record, laid into the packet it chooses, and the page that shows that
// packet shows it as a user's click would (a preset with its routing panel,
// a song with its slots, a set list with its songs, the global settings).
// Checked: showing never changes the image, and every selector shows a row
// of its list or none.
#include "FuzzSupport.h"

#include "app/App.h"
#include "data/Module1.h"
#include "editors/global/GlobalEditor.h"
#include "editors/routing/RoutingEditor.h"
#include "forms/Window1.h"
#include "midi/MidiBackend.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>

#include <cstdlib>
#include <memory>

using fuzz::require;

namespace {

// No MIDI devices, and every question answered No.
class NoMidi : public MidiBackend {
public:
    int countDevices() override { return 0; }
    std::optional<MidiKitDeviceInfo> deviceInfo(int) override { return std::nullopt; }
    int openInput(int, int, std::unique_ptr<MidiPort> &) override { return midi::kErrorInvalidDeviceId; }
    int openOutput(int, int, int, std::unique_ptr<MidiPort> &) override { return midi::kErrorInvalidDeviceId; }
};

class NoPrompts : public Prompts {
public:
    void message(const QString &) override {}
    Answer askYesNo(const QString &) override { return Answer::No; }
    Answer askYesNoCancel(const QString &) override { return Answer::Cancel; }
    QString openFileName(const QString &) override { return {}; }
    QString saveFileName(const QString &) override { return {}; }
};

App &program()
{
    static int argc = 1;
    static char name[] = "fuzz_display";
    static char *argv[] = {name, nullptr};
    static QApplication *qapp = [] {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return new QApplication(argc, argv);
    }();
    (void)qapp;
    static App *app = [] {
        auto *a = new App(std::make_unique<NoMidi>(), std::make_unique<NoPrompts>());
        a->start();
        return a;
    }();
    return *app;
}

void select(App &app, const char *list, int row)
{
    auto *l = app.window().control<QListWidget>(QLatin1String(list));
    l->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

void requireSelectorsInTheirLists(App &app)
{
    for (const forms::BuiltControl &c : app.window().controls())
        if (auto *box = qobject_cast<QComboBox *>(c.widget))
            require(box->currentIndex() >= -1 && box->currentIndex() < box->count());
}

} // namespace

// Allocations that the font library keeps for the life of the process are
// no finding of ours.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    App &app = program();
    varlox::Module1 &m = app.module();
    fuzz::Input in(data, size);

    // The packet: a preset, a song, a set list, or one of the two global records.
    const int kind = in.below(5);
    const int which = in.byte() | in.byte() << 8;
    int packet = 0;
    switch (kind) {
    case 0: packet = which % (varlox::kGlobalPresetPacket + 1); break;
    case 1: packet = varlox::SongPacket(which % varlox::kSongCount); break;
    case 2: packet = varlox::SetPacket(which % varlox::kSetCount); break;
    case 3: packet = varlox::kGlobalMidiPacket; break;
    default: packet = varlox::kUtilityPacket; break;
    }
    const auto original = m.SysExBuffer[packet];
    in.fill(std::span<std::uint8_t, varlox::kDataBytes>(m.SysExBuffer[packet]));
    const auto shown = m.SysExBuffer;

    switch (kind) {
    case 0:
        select(app, "List_Preset", packet);
        break;
    case 1:
        select(app, "List_Song", packet - varlox::kFirstSongPacket);
        break;
    case 2:
        select(app, "List_Set", packet - varlox::kFirstSetPacket);
        break;
    default:
        app.globalEditor().displayAll();
        app.routingEditor().returnSettingsChanged();
        break;
    }
    require(m.SysExBuffer == shown);
    requireSelectorsInTheirLists(app);

    m.SysExBuffer[packet] = original;
    return 0;
}

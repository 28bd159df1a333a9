#pragma once
// The application: owns the data image, the main window, the control arrays,
// the editors, the prompts and the MIDI layer, and carries the main window's
// start-up, full display refresh, menu actions and file commands.
//
// Building it creates the main window with its controls and menu bar, the
// control arrays, and the editors, which bind their handlers; it binds the
// menu items and connects the editors' notices to each other. start() then
// runs the main window's open handler, once. main() gets both from
// App::createForProgram(); tests build the App with their fakes, may look at
// the built window, and call start() themselves.

#include "ui/Prompts.h"

#include <memory>
#include <vector>

struct ControlArrays;
class Editor;
class GlobalEditor;
class MenuBar1;
class MidiBackend;
class MidiKit;
class PresetEditor;
class RoutingEditor;
class SongSetEditor;
class Transfers;
class Window1;
namespace varlox { struct Module1; }

class App {
public:
    App(std::unique_ptr<MidiBackend> midi, std::unique_ptr<Prompts> prompts);
    ~App();
    App(const App &) = delete;
    App &operator=(const App &) = delete;

    // The program's own set-up: PortMidi and the Qt message boxes; started.
    static std::unique_ptr<App> createForProgram();

    // Runs the open handler: control arrays, backdrops, list rows, MIDI
    // device lists, value lists, the built-in defaults and the first full
    // display. Only the first call does anything.
    void start();

    Window1 &window() const { return *m_window; }
    varlox::Module1 &module() const { return *m_module; }
    const ControlArrays &arrays() const { return *m_arrays; }
    PresetEditor &presetEditor() const { return *m_preset; }
    RoutingEditor &routingEditor() const { return *m_routing; }
    GlobalEditor &globalEditor() const { return *m_global; }
    SongSetEditor &songSetEditor() const { return *m_songSet; }
    Prompts &prompts() const { return *m_prompts; }
    MenuBar1 &menuBar() const { return *m_menuBar; }
    MidiKit &midi() const { return *m_midiKit; }
    Transfers &transfers() const { return *m_transfers; }

    // Fills every selector's value list, then leaves it with no current row
    // and an empty text. Runs no handler.
    void InitialComboBox();

    // The full display refresh: every editor shows its page from the data
    // image, in display order, every list back to its first row. Writes
    // nothing into the image.
    void InitialDisplay();

    // Menu actions; each returns true (the choice was handled).
    bool _FileNew_Action();
    bool _FileOpen_Action();
    bool _FileSaveAs_Action();
    bool _FileUpdate_Action();
    bool _DataDump_Action();
    bool _DataLoad_Action();
    bool _HelpInfo_Action();

private:
    void AddMenuHandlers();
    void Event_Open();
    void createListRows();

    void MenuNew();
    void MenuOpen();
    // Returns true only when the file was written.
    bool MenuSaveAs();
    // New/Open's question: true when the command is to go on.
    bool askToSaveFirst();
    // A new image is in the data (New, Open, an accepted DATA LOAD): every
    // page shows it and every copy target goes back to its first row.
    void showNewImage();

    std::unique_ptr<varlox::Module1> m_module;
    std::unique_ptr<MidiBackend> m_midiBackend;
    std::unique_ptr<MidiKit> m_midiKit;
    std::unique_ptr<Prompts> m_prompts;
    std::unique_ptr<Window1> m_window;
    std::unique_ptr<MenuBar1> m_menuBar; // the menus live in the window's menu bar
    std::unique_ptr<ControlArrays> m_arrays;
    std::unique_ptr<PresetEditor> m_preset;
    std::unique_ptr<RoutingEditor> m_routing;
    std::unique_ptr<GlobalEditor> m_global;
    std::unique_ptr<SongSetEditor> m_songSet;
    // The editors in display order: the full display shows them in this order.
    std::vector<Editor *> m_editors;
    std::unique_ptr<Transfers> m_transfers; // its dialogs live in the window
    bool m_started = false;
};

#include "app/App.h"

#include "app/MenuBar1.h"
#include "app/MidiPorts.h"
#include "app/Window5.h"
#include "data/Module1.h"
#include "data/SyxFile.h"
#include "editors/global/GlobalEditor.h"
#include "editors/preset/PresetEditor.h"
#include "editors/routing/RoutingEditor.h"
#include "editors/songset/SongSetEditor.h"
#include "forms/Canvas.h"
#include "forms/ControlArrays.h"
#include "forms/Window1.h"
#include "forms/core/SelectorLists.h"
#include "midi/MidiKit.h"
#include "midi/PortMidiBackend.h"
#include "transfers/Transfers.h"
#include "ui/QtPrompts.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <QFileInfo>
#include <QHash>
#include <QListWidget>
#include <QSignalBlocker>

#include <utility>

namespace {

const QString kInvalidData = QStringLiteral("Invalid Data !!!");
const QString kSaveQuestion = QStringLiteral(" Do you want to save?");

// Each selector kind's rows as Qt strings, converted once.
const QStringList &qtRows(valuelists::ListKind kind)
{
    static QHash<int, QStringList> cache;
    auto it = cache.find(static_cast<int>(kind));
    if (it == cache.end()) {
        QStringList list;
        for (const std::string &row : valuelists::rows(kind))
            list << QString::fromStdString(row);
        it = cache.insert(static_cast<int>(kind), list);
    }
    return *it;
}

// One value list as a read-only item model, shown by every selector of that
// list kind; each keeps its own current row, and rows cannot be added,
// removed or changed through any of them. For the long lists this spares
// 14,000 of the 15,076 items of a model per selector (about 4 MB, and start-up
// time in page faults).
class ValueListModel final : public QAbstractListModel {
public:
    ValueListModel(QStringList rows, QObject *parent) : QAbstractListModel(parent), m_rows(std::move(rows)) {}

    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : int(m_rows.size()); }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_rows.size() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return m_rows.at(index.row());
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

private:
    const QStringList m_rows;
};

} // namespace

App::App(std::unique_ptr<MidiBackend> midi, std::unique_ptr<Prompts> prompts)
    : m_module(std::make_unique<varlox::Module1>()),
      m_midiBackend(std::move(midi)),
      m_midiKit(std::make_unique<MidiKit>(*m_midiBackend)),
      m_prompts(std::move(prompts))
{
    m_window = std::make_unique<Window1>();
    m_menuBar = std::make_unique<MenuBar1>(m_window->menuBar());
    AddMenuHandlers();
    m_arrays = std::make_unique<ControlArrays>(*m_window);

    // The editors bind their handlers on the window's router; none of them
    // runs before the user acts.
    m_preset = std::make_unique<PresetEditor>(*m_window, *m_module, *m_arrays, *m_prompts);
    m_routing = std::make_unique<RoutingEditor>(*m_window, *m_module, *m_arrays, *m_prompts);
    m_global = std::make_unique<GlobalEditor>(*m_window, *m_module, *m_arrays);
    m_songSet = std::make_unique<SongSetEditor>(*m_window, *m_module, *m_prompts);
    m_editors = {m_preset.get(), m_routing.get(), m_global.get(), m_songSet.get()};

    // What one editor tells the others.
    QObject::connect(m_preset.get(), &PresetEditor::presetShown, m_routing.get(), &RoutingEditor::presetShown);
    QObject::connect(m_global.get(), &GlobalEditor::returnModeChanged, m_routing.get(),
                     &RoutingEditor::returnSettingsChanged);
    QObject::connect(m_preset.get(), &PresetEditor::presetTitleChanged, m_songSet.get(),
                     &SongSetEditor::presetTitleChanged);

    BindMidiPortHandlers(m_window->events(), *m_module);
    // An accepted DATA LOAD is shown as an opened file is.
    m_transfers = std::make_unique<Transfers>(*m_window, *m_module, *m_midiKit, *m_prompts, [this] { showNewImage(); });
}

App::~App() = default;

std::unique_ptr<App> App::createForProgram()
{
    auto prompts = std::make_unique<QtPrompts>();
    QtPrompts &boxes = *prompts;
    auto app = std::make_unique<App>(std::make_unique<PortMidiBackend>(), std::move(prompts));
    boxes.setParent(&app->window()); // the boxes are centred on the main window
    app->start();
    return app;
}

void App::start()
{
    if (m_started)
        return;
    m_started = true;
    Event_Open();
}

void App::AddMenuHandlers()
{
    ::AddMenuHandlers(*m_menuBar, {
        {QStringLiteral("FileOpen"), [this] { return _FileOpen_Action(); }},
        {QStringLiteral("FileSaveAs"), [this] { return _FileSaveAs_Action(); }},
        {QStringLiteral("DataDump"), [this] { return _DataDump_Action(); }},
        {QStringLiteral("DataLoad"), [this] { return _DataLoad_Action(); }},
        {QStringLiteral("FileNew"), [this] { return _FileNew_Action(); }},
        {QStringLiteral("FileUpdate"), [this] { return _FileUpdate_Action(); }},
        {QStringLiteral("HelpInfo"), [this] { return _HelpInfo_Action(); }},
    });
}

// ---- Start-up ---------------------------------------------------------------

void App::Event_Open()
{
    Window1 &w = *m_window;
    varlox::Module1 &m = *m_module;

    w.control<forms::Canvas>(QStringLiteral("Canvas2"))->setPicture(pictures::PictureId::Editor);
    w.control<forms::Canvas>(QStringLiteral("Canvas1"))->setPicture(pictures::PictureId::Guitar);
    createListRows();
    ListMidiDevices(*m_midiKit, w.control<QComboBox>(QStringLiteral("ChooseMidiIn_PopMenu")),
                    w.control<QComboBox>(QStringLiteral("ChooseMidiOut_PopMenu")), m);
    InitialComboBox();
    MenuNew(); // the built-in defaults, shown as File New shows them
}

void App::createListRows()
{
    const std::pair<const char *, int> lists[] = {
        {"List_Preset", 361}, {"List_AvPreset", 360}, {"List_PresetInSong", 5}, {"List_Song", 99},
        {"List_AvSong", 99},  {"List_Set", 40},       {"List_SongInSet", 40},
    };
    for (const auto &[name, rows] : lists) {
        QListWidget *list = m_window->control<QListWidget>(QLatin1String(name));
        const QSignalBlocker block(list);
        list->addItems(QStringList(rows)); // all rows in one insertion: the view lays itself out once
    }
}

void App::InitialComboBox()
{
    // Giving a selector another model costs about as much as adding 120 rows
    // to its own (Qt disconnects and connects the models by signature), so
    // short lists go into each selector's own model and only the long ones
    // (128 rows and more, 107 selectors) are shared.
    constexpr qsizetype shareFrom = 120;
    QHash<int, ValueListModel *> models; // per list kind, kept by the window
    for (const valuelists::SelectorList &s : valuelists::selectorLists()) {
        QComboBox *box = m_window->control<QComboBox>(QString::fromStdString(s.name));
        const QStringList &rows = qtRows(s.kind);
        const QSignalBlocker block(box);
        if (rows.size() < shareFrom) {
            box->addItems(rows);
        } else {
            ValueListModel *&model = models[static_cast<int>(s.kind)];
            if (!model)
                model = new ValueListModel(rows, m_window.get());
            box->setModel(model);
        }
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
}

// ---- The full display refresh -------------------------------------------------

void App::InitialDisplay()
{
    for (Editor *editor : m_editors)
        editor->displayAll();
}

void App::showNewImage()
{
    InitialDisplay();
    for (Editor *editor : m_editors)
        editor->resetCopyTargets();
}

// ---- Menu actions -------------------------------------------------------------------

bool App::_FileNew_Action()
{
    if (askToSaveFirst())
        MenuNew();
    return true;
}

bool App::_FileOpen_Action()
{
    if (askToSaveFirst())
        MenuOpen();
    return true;
}

bool App::_FileSaveAs_Action()
{
    MenuSaveAs();
    return true;
}

bool App::_FileUpdate_Action()
{
    return m_transfers->FileUpdate();
}

bool App::_DataDump_Action()
{
    return m_transfers->DataDump();
}

bool App::_DataLoad_Action()
{
    return m_transfers->DataLoad();
}

bool App::_HelpInfo_Action()
{
    Window5::showInfo(m_window->control<QWidget>(QStringLiteral("TabPanel1")), m_window.get());
    return true;
}

// ---- File commands ---------------------------------------------------------------------

bool App::askToSaveFirst()
{
    varlox::Module1 &m = *m_module;
    m.SysExChange();
    if (m.ChangeCheck == 0 && m.SysExType == 0)
        return true;
    switch (m_prompts->askYesNoCancel(kSaveQuestion)) {
    case Prompts::Answer::Yes:
        // A save that was cancelled or failed keeps the current data.
        return MenuSaveAs();
    case Prompts::Answer::No:
        return true;
    case Prompts::Answer::Cancel:
        break;
    }
    return false;
}

void App::MenuNew()
{
    varlox::Module1 &m = *m_module;
    m.SysExType = 0;
    m.InitialLoad();
    m.ArrangeData();
    showNewImage();
}

void App::MenuOpen()
{
    varlox::Module1 &m = *m_module;
    const QString name = m_prompts->openFileName(kSyxFilter);
    m.ErrorCheck = 0;
    if (name.isEmpty())
        return;
    const varlox::SyxReadResult file = varlox::ReadSyxFile(QFileInfo(name).filesystemFilePath());
    switch (file.status) {
    case varlox::SyxReadResult::Status::NotFound:
        return;
    case varlox::SyxReadResult::Status::Unreadable:
        m_prompts->message(QString::fromStdString(file.error));
        return;
    case varlox::SyxReadResult::Status::SizeRefused:
        m.ErrorCheck = 1;
        m_prompts->message(kInvalidData);
        return;
    case varlox::SyxReadResult::Status::Ok:
        break;
    }
    if (!m.AcceptIncoming(file.bytes)) {
        m_prompts->message(kInvalidData);
        return;
    }
    showNewImage();
    m.SysExType = 0;
}

bool App::MenuSaveAs()
{
    varlox::Module1 &m = *m_module;
    m.MakeOutputFile();
    const QString name = m_prompts->saveFileName(kSyxFilter);
    if (name.isEmpty())
        return false;
    const varlox::SyxWriteResult result = varlox::WriteSyxFile(QFileInfo(name).filesystemFilePath(), m.OutBuffer);
    if (!result.ok) {
        m_prompts->message(QString::fromStdString(result.error));
        return false;
    }
    return true;
}

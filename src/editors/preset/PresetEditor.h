#pragma once
// The preset editor of the PRESET SETTING page: the preset list and its
// selection, the title, the combination boxes, the program-change,
// control-change, XPDL and tempo selectors, and the preset copy.
//
// Every edit is written at once into the record of the preset selected in
// List_Preset (packet 0-359, or 360 for the global preset). Display methods
// only show: they set the widgets with their signals blocked, so no editing
// handler runs from code, and a stored value that has no row in its list is
// shown as no selection and left in the image as it is. An edit rewrites
// the whole entry it belongs to (status byte and values); a value of that
// entry that had no row is then brought into its list, so every byte written
// stays below 128.

#include "ui/Editor.h"

#include <QObject>
#include <QString>

#include <cstdint>

class QComboBox;
class QLineEdit;
class QListWidget;
class QLabel;
class Prompts;
class Window1;
struct ControlArrays;
namespace varlox { struct Module1; }

class PresetEditor : public QObject, public Editor {
    Q_OBJECT

public:
    // Binds the handlers of the page's preset controls on window.events().
    PresetEditor(Window1 &window, varlox::Module1 &module, const ControlArrays &arrays, Prompts &prompts,
                 QObject *parent = nullptr);

    // The full display: preset 0 selected and shown, the title field from it.
    void displayAll() override;
    // The preset copy target back to its first row.
    void resetCopyTargets() override;

    // ---- Display (never writes the image) ----
    void DisplayPresetLists();
    void DisplayPresetTitle(std::int64_t row);
    void DisplayCombination();
    void DisplayPresetComboBox();

    // ---- Handlers (bound by name; public so tests and the shell can reach them) ----
    void List_Preset_Change();
    void TxtPresetTitle_KeyUp();
    void IaDataChange1() { IaDataChange(0); }
    void IaDataChange2() { IaDataChange(1); }
    void IaDataChange3() { IaDataChange(2); }
    void PcChanged(int i, int f);
    void CcChanged(int i, int f);
    void XpdlChanged(int k);
    void PresetBpmChanged(int n);
    void PresetCopy_CmbBox_TextChanged();
    void PresetCopy_Btn_Action();

    // The selected row of List_Preset, -1 when none.
    int selectedPresetRow() const;

signals:
    // A selection change has shown preset `row` on the page (the routing
    // panel follows it). The full display does not raise it: the routing
    // panel shows itself there.
    void presetShown(int row);
    // The title of preset `row` is now `title` (a title edit or a copy onto
    // it): every list that names the preset follows it.
    void presetTitleChanged(int row, const QString &title);

private:
    void bindHandlers();
    void IaDataChange(int g);
    template <class Fields, class Encode>
    bool editEntry(Fields &copy, int field, std::int64_t position, Encode encode);
    void showPcEntry(int i);
    void showCcEntry(int i);
    void showXpdl();
    void showTempo();
    void setPresetListRows(int row, const QString &title);
    void renamePreset(int row, const QString &title);

    Window1 &m_window;
    varlox::Module1 &m_module;
    const ControlArrays &m_arrays;
    Prompts &m_prompts;

    QListWidget *m_listPreset;
    QListWidget *m_listAvPreset;
    QLineEdit *m_title;
    QLabel *m_titleNumber;
    QComboBox *m_copyTarget;
};

#include "editors/preset/PresetEditor.h"

#include "forms/ControlArrays.h"
#include "ui/Prompts.h"
#include "data/Module1.h"
#include "editors/preset/core/PresetCodec.h"
#include "forms/EventRouter.h"
#include "forms/ListRows.h"
#include "forms/SelectorText.h"
#include "forms/TitleField.h"
#include "forms/Window1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

namespace {

constexpr int kEntries = varlox::kPresetMessages;
constexpr int kAvailablePresets = varlox::kPresetPacketCount; // List_AvPreset has no row for the global preset
constexpr int kCombinationBoxes = 18;
QString rowText(int row, const QString &title) { return QString::fromLatin1(preset::presetRowPrefix(row)) + title; }

} // namespace

PresetEditor::PresetEditor(Window1 &window, varlox::Module1 &module, const ControlArrays &arrays, Prompts &prompts,
                           QObject *parent)
    : QObject(parent),
      m_window(window),
      m_module(module),
      m_arrays(arrays),
      m_prompts(prompts),
      m_listPreset(window.control<QListWidget>("List_Preset")),
      m_listAvPreset(window.control<QListWidget>("List_AvPreset")),
      m_title(window.control<QLineEdit>("TxtPresetTitle")),
      m_titleNumber(window.control<QLabel>("PresetTitleNumber")),
      m_copyTarget(window.control<QComboBox>("PresetCopy_CmbBox"))
{
    bindHandlers();
}

// Handlers are bound by the controls' own names, the families through the
// control arrays.
void PresetEditor::bindHandlers()
{
    using forms::Action;
    using forms::TextChanged;
    EventRouter &events = m_window.events();
    events.bindAction(m_listPreset, forms::Change, [this] { List_Preset_Change(); });
    events.bind(m_listPreset, forms::CellBackgroundPaint, forms::paintGreyCell);
    events.bindAction(m_title, forms::KeyUp, [this] { TxtPresetTitle_KeyUp(); });

    // Combination boxes: each calls the method of its row.
    for (int n = 0; n < kCombinationBoxes; ++n)
        events.bindAction(m_arrays.SelectIa_ChkBox[n], Action,
                          [this, g = n / varlox::kCombinationItems] { IaDataChange(g); });

    for (int i = 0; i < kEntries; ++i) {
        for (int f = 0; f < 4; ++f)
            forms::bindSelector(events, m_arrays.pcSelector(i, f), [this, i, f] { PcChanged(i, f); });
        for (int f = 0; f < 3; ++f)
            forms::bindSelector(events, m_arrays.ccSelector(i, f), [this, i, f] { CcChanged(i, f); });
    }
    for (int k = 0; k < int(m_arrays.SelectXpdlP_CmbBox.size()); ++k)
        forms::bindSelector(events, m_arrays.SelectXpdlP_CmbBox[k], [this, k] { XpdlChanged(k); });
    for (int n = 0; n < int(m_arrays.SelectBpmP_CmbBox.size()); ++n)
        forms::bindSelector(events, m_arrays.SelectBpmP_CmbBox[n], [this, n] { PresetBpmChanged(n); });

    events.bindAction(m_copyTarget, TextChanged, [this] { PresetCopy_CmbBox_TextChanged(); });
    events.bindAction(m_window.control<QWidget>(QStringLiteral("PresetCopy_Btn")), Action,
                      [this] { PresetCopy_Btn_Action(); });
}

int PresetEditor::selectedPresetRow() const
{
    const int row = forms::selectedRow(m_listPreset);
    return preset::isPresetRow(row) ? row : -1;
}

// ---- Preset list ------------------------------------------------------------

void PresetEditor::displayAll()
{
    m_module.PresetNumber = 0;
    {
        const QSignalBlocker block(m_title);
        m_title->setText(QString());
    }
    DisplayPresetLists();
    DisplayCombination();
    DisplayPresetComboBox();
}

void PresetEditor::resetCopyTargets()
{
    const QSignalBlocker block(m_copyTarget);
    m_copyTarget->setCurrentIndex(0);
    m_module.PresetCopy = 0;
}

void PresetEditor::DisplayPresetLists()
{
    const QSignalBlocker blockPreset(m_listPreset);
    const QSignalBlocker blockAv(m_listAvPreset);
    for (int r = 0; r < preset::kPresetRows; ++r)
        setPresetListRows(r, QString::fromLatin1(preset::displayedTitle(m_module.SysExBuffer[r])));
    m_listPreset->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    DisplayPresetTitle(0);
}

void PresetEditor::DisplayPresetTitle(std::int64_t row)
{
    if (!preset::isPresetRow(row))
        return;
    forms::showTitle(m_title, m_titleNumber, QString::fromLatin1(preset::trimmedTitle(m_module.SysExBuffer[row])));
}

void PresetEditor::List_Preset_Change()
{
    if (m_listPreset->count() == 0)
        return; // before start-up made the rows
    // A cleared selection shows the global preset, the list's last row.
    forms::selectedOrLast(m_listPreset);
    const int row = selectedPresetRow();
    if (row < 0)
        return;
    m_module.PresetNumber = row;
    DisplayPresetTitle(m_module.PresetNumber);
    DisplayCombination();
    DisplayPresetComboBox();
    emit presetShown(row);
}

// ---- Title ------------------------------------------------------------------

// The rows of preset `row` in List_Preset and List_AvPreset, with `title` as their title part.
void PresetEditor::setPresetListRows(int row, const QString &title)
{
    const QString text = rowText(row, title);
    forms::setRowText(m_listPreset, row, text);
    if (row < kAvailablePresets)
        forms::setRowText(m_listAvPreset, row, text);
}

// Rewrites the preset lists' rows of preset `row` with `title` as their
// title part, and tells the other lists that name it.
void PresetEditor::renamePreset(int row, const QString &title)
{
    setPresetListRows(row, title);
    emit presetTitleChanged(row, title);
}

void PresetEditor::TxtPresetTitle_KeyUp()
{
    const int r = selectedPresetRow();
    if (r < 0)
        return;
    m_module.PresetNumber = r;
    const forms::Title t = forms::titleOf(m_title->text());
    preset::storeTitle(m_module.SysExBuffer[r], t.characters);
    renamePreset(r, t.text);
    m_titleNumber->setText(t.counter);
}

// ---- Combination ------------------------------------------------------------

void PresetEditor::DisplayCombination()
{
    const int r = selectedPresetRow();
    if (r < 0)
        return;
    for (int g = 0; g < 3; ++g) {
        const auto items = varlox::DecodeCombination(m_module.SysExBuffer[r][g]);
        for (int k = 0; k < varlox::kCombinationItems; ++k) {
            QCheckBox *box = m_arrays.SelectIa_ChkBox[varlox::kCombinationItems * g + k];
            const QSignalBlocker block(box);
            box->setChecked(items[k]);
        }
    }
}

void PresetEditor::IaDataChange(int g)
{
    const int r = selectedPresetRow();
    if (r < 0)
        return;
    std::array<bool, varlox::kCombinationItems> items{};
    for (int k = 0; k < varlox::kCombinationItems; ++k)
        items[k] = m_arrays.SelectIa_ChkBox[varlox::kCombinationItems * g + k]->isChecked();
    m_module.SysExBuffer[r][g] = varlox::EncodeCombination(items);
}

// ---- Selectors --------------------------------------------------------------

// Each selector holds exactly the rows of its field's value list, so a stored
// value outside its list (one that no editor writes) is a row the selector
// does not have: it shows no selection.
void PresetEditor::showPcEntry(int i)
{
    for (int f = 0; f < 4; ++f)
        forms::showSelectorRow(m_arrays.pcSelector(i, f), m_module.PresetPc[i][f]);
}

void PresetEditor::showCcEntry(int i)
{
    for (int f = 0; f < 3; ++f)
        forms::showSelectorRow(m_arrays.ccSelector(i, f), m_module.PresetCc[i][f]);
}

void PresetEditor::showXpdl()
{
    for (int k = 0; k < 6; ++k)
        forms::showSelectorRow(m_arrays.SelectXpdlP_CmbBox[k], m_module.PresetXpdl[k]);
}

void PresetEditor::showTempo()
{
    forms::showSelectorRow(m_arrays.SelectBpmP_CmbBox[0], m_module.PresetBpm[0]);
    forms::showSelectorRow(m_arrays.SelectBpmP_CmbBox[1], preset::tempoPosition(m_module.PresetBpm[1]));
}

void PresetEditor::DisplayPresetComboBox()
{
    const int r = selectedPresetRow();
    if (r < 0)
        return;
    const auto &rec = m_module.SysExBuffer[r];
    for (int i = 0; i < kEntries; ++i) {
        m_module.PresetPc[i] = preset::decodePc(rec, i);
        showPcEntry(i);
    }
    for (int i = 0; i < kEntries; ++i) {
        m_module.PresetCc[i] = preset::decodeCc(rec, i);
        showCcEntry(i);
    }
    m_module.PresetXpdl = preset::decodeXpdl(rec);
    showXpdl();
    m_module.PresetBpm = preset::decodeTempo(rec);
    showTempo();
}

// The field editors take the changed selector's position and the entry's
// other fields from the decoded copy, write the whole entry, and keep the
// copy in step. The encoder brings a value that had no row (outside data)
// into its list; the entry's selectors then show what was written.
// Returns true when the selectors of the entry are to be shown again.
template <class Fields, class Encode>
bool PresetEditor::editEntry(Fields &copy, int field, std::int64_t position, Encode encode)
{
    const int r = selectedPresetRow();
    if (r < 0)
        return false;
    Fields fields = copy;
    fields[field] = position;
    copy = encode(preset::Record(m_module.SysExBuffer[r]), fields);
    return copy != fields;
}

void PresetEditor::PcChanged(int i, int f)
{
    if (editEntry(m_module.PresetPc[i], f, m_arrays.pcSelector(i, f)->currentIndex(),
                  [i](preset::Record rec, const preset::PcEntry &e) { return preset::encodePc(rec, i, e); }))
        showPcEntry(i);
}

void PresetEditor::CcChanged(int i, int f)
{
    if (editEntry(m_module.PresetCc[i], f, m_arrays.ccSelector(i, f)->currentIndex(),
                  [i](preset::Record rec, const preset::CcEntry &e) { return preset::encodeCc(rec, i, e); }))
        showCcEntry(i);
}

void PresetEditor::XpdlChanged(int k)
{
    if (editEntry(m_module.PresetXpdl, k, m_arrays.SelectXpdlP_CmbBox[k]->currentIndex(), preset::encodeXpdl))
        showXpdl();
}

// n = 0: the tempo source changed; any other n: the BPM.
void PresetEditor::PresetBpmChanged(int n)
{
    const int field = n == 0 ? 0 : 1;
    const std::int64_t position = m_arrays.SelectBpmP_CmbBox[field]->currentIndex();
    // The decoded copy holds the source as its list position, the tempo as the BPM itself.
    const std::int64_t value = field == 0 ? position : position + varlox::kPresetTempoMin;
    if (editEntry(m_module.PresetBpm, field, value, preset::encodeTempo))
        showTempo();
}

// ---- Copy -------------------------------------------------------------------

void PresetEditor::PresetCopy_CmbBox_TextChanged()
{
    if (m_copyTarget->count() > 0)
        m_module.PresetCopy = forms::matchSelectorText(m_copyTarget);
}

void PresetEditor::PresetCopy_Btn_Action()
{
    const int s = selectedPresetRow();
    if (s < 0)
        return;
    if (m_prompts.askYesNo(QStringLiteral("Do you really want to copy?")) != Prompts::Answer::Yes)
        return;
    const std::int64_t t = m_module.PresetCopy;
    if (!preset::isPresetRow(t))
        return;
    preset::copyRecord(m_module.SysExBuffer[s], m_module.SysExBuffer[t]);
    renamePreset(static_cast<int>(t), m_title->text());
}

#include "editors/preset/PresetEditor.h"

#include "app/ControlArrays.h"
#include "app/Prompts.h"
#include "data/Module1.h"
#include "editors/preset/core/PresetCodec.h"
#include "forms/EventRouter.h"
#include "forms/SelectorText.h"
#include "forms/Window1.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QSignalBlocker>

namespace {

constexpr int kEntries = varlox::kPresetMessages;
constexpr int kAvailablePresets = varlox::kPresetPacketCount; // List_AvPreset has no row for the global preset
constexpr int kCombinationBoxes = 18;
const QColor kListBackground(235, 235, 235);

// Shows list position `pos` in a selector, or no selection when the position
// is not a row of its list (a stored value that no editor writes).
void showPosition(QComboBox *selector, std::int64_t pos, preset::ListKind list)
{
    const QSignalBlocker block(selector);
    if (preset::inList(pos, list) && pos < selector->count())
        selector->setCurrentIndex(static_cast<int>(pos));
    else
        selector->setCurrentIndex(-1);
}

void setRowText(QListWidget *list, int row, const QString &text)
{
    if (QListWidgetItem *item = list->item(row))
        item->setText(text);
}

QString rowText(int row, const QString &title) { return QString::fromLatin1(preset::presetRowPrefix(row)) + title; }

} // namespace

PresetEditor::PresetEditor(Window1 &window, varlox::Module1 &module, const ControlArrays &arrays, Prompts &prompts)
    : m_window(window),
      m_module(module),
      m_arrays(arrays),
      m_prompts(prompts),
      m_listPreset(window.control<QListWidget>("List_Preset")),
      m_listAvPreset(window.control<QListWidget>("List_AvPreset")),
      m_listPresetInSong(window.control<QListWidget>("List_PresetInSong")),
      m_title(window.control<QLineEdit>("TxtPresetTitle")),
      m_titleNumber(window.control<QLabel>("PresetTitleNumber")),
      m_copyTarget(window.control<QComboBox>("PresetCopy_CmbBox"))
{
    bindHandlers();
}

QComboBox *PresetEditor::pcSelector(int i, int f) const
{
    const std::array<const std::array<QComboBox *, 8> *, 4> columns{
        &m_arrays.SelectPcCh_CmbBox, &m_arrays.SelectPcNum_CmbBox, &m_arrays.SelectPcMsb_CmbBox,
        &m_arrays.SelectPcLsb_CmbBox};
    return (*columns[f])[i];
}

QComboBox *PresetEditor::ccSelector(int i, int f) const
{
    const std::array<const std::array<QComboBox *, 8> *, 3> columns{
        &m_arrays.SelectCcCh_CmbBox, &m_arrays.SelectCcNum_CmbBox, &m_arrays.SelectCcVal_CmbBox};
    return (*columns[f])[i];
}

// Handlers are bound by the controls' names; they reach the controls through
// the control arrays, which start-up builds after the editor exists.
void PresetEditor::bindHandlers()
{
    EventRouter &events = m_window.events();
    events.bind("List_Preset_Change", [this](const EventArgs &) { List_Preset_Change(); return false; });
    events.bind("List_Preset_CellBackgroundPaint",
                [this](const EventArgs &a) { return List_Preset_CellBackgroundPaint(a); });
    events.bind("TxtPresetTitle_KeyUp", [this](const EventArgs &) { TxtPresetTitle_KeyUp(); return false; });

    // Combination boxes, in the order of SelectIa_ChkBox: each calls the method of its row.
    static const char *const boxes[kCombinationBoxes] = {"L1", "L2", "L3", "L4", "L5", "L6", "OL", "OR", "F1",
                                                         "F2", "B1", "B2", "C1", "C2", "C3", "C4", "C5", "VL"};
    for (int n = 0; n < kCombinationBoxes; ++n)
        events.bind(QLatin1String(boxes[n]) + QLatin1String("ChkBox_Action"),
                    [this, g = n / varlox::kCombinationItems](const EventArgs &) {
                        if (m_shown)
                            IaDataChange(g);
                        return false;
                    });

    // Selectors: Pc<n><column>_CmbBox, Cc<n><column>_CmbBox, the XPDL and tempo selectors.
    static const char *const pcColumns[] = {"Ch", "Num", "Msb", "Lsb"};
    static const char *const ccColumns[] = {"Ch", "Num", "Val"};
    for (int i = 0; i < kEntries; ++i) {
        for (int f = 0; f < 4; ++f)
            bindSelector(QStringLiteral("Pc%1%2_CmbBox").arg(i + 1).arg(QLatin1String(pcColumns[f])),
                         [this, i, f] { return pcSelector(i, f); }, [this, i, f] { PcChanged(i, f); });
        for (int f = 0; f < 3; ++f)
            bindSelector(QStringLiteral("Cc%1%2_CmbBox").arg(i + 1).arg(QLatin1String(ccColumns[f])),
                         [this, i, f] { return ccSelector(i, f); }, [this, i, f] { CcChanged(i, f); });
    }
    static const char *const xpdl[] = {"Sel", "Ch", "Num", "Beg", "Max", "Min"};
    for (int k = 0; k < 6; ++k)
        bindSelector(QStringLiteral("XpdlP%1_CmbBox").arg(QLatin1String(xpdl[k])),
                     [this, k] { return m_arrays.SelectXpdlP_CmbBox[k]; }, [this, k] { XpdlChanged(k); });
    static const char *const bpm[] = {"Sel", "Bpm"};
    for (int n = 0; n < 2; ++n)
        bindSelector(QStringLiteral("BpmP%1_CmbBox").arg(QLatin1String(bpm[n])),
                     [this, n] { return m_arrays.SelectBpmP_CmbBox[n]; }, [this, n] { PresetBpmChanged(n); });

    events.bind("PresetCopy_CmbBox_TextChanged", [this](const EventArgs &) {
        PresetCopy_CmbBox_TextChanged();
        return false;
    });
    events.bind("PresetCopy_Btn_Action", [this](const EventArgs &) { PresetCopy_Btn_Action(); return false; });
}

// Every selector handler: nothing before the first display (no preset is
// selected yet), then the selector text match, then the selector's action.
void PresetEditor::bindSelector(const QString &name, std::function<QComboBox *()> selector,
                                std::function<void()> action)
{
    m_window.events().bind(name + QLatin1String("_TextChanged"),
                           [this, selector = std::move(selector), action = std::move(action)](const EventArgs &) {
                               QComboBox *box = selector();
                               if (!m_shown || !box || box->count() == 0)
                                   return false;
                               forms::matchSelectorText(box);
                               action();
                               return false;
                           });
}

int PresetEditor::selectedPresetRow() const
{
    const QList<QListWidgetItem *> selected = m_listPreset->selectedItems();
    const int row = selected.isEmpty() ? -1 : m_listPreset->row(selected.first());
    return preset::isPresetRow(row) ? row : -1;
}

// ---- Preset list ------------------------------------------------------------

void PresetEditor::DisplayPresetLists()
{
    const QSignalBlocker blockPreset(m_listPreset);
    const QSignalBlocker blockAv(m_listAvPreset);
    for (int r = 0; r < preset::kPresetRows; ++r)
        setPresetListRows(r, QString::fromLatin1(preset::displayedTitle(m_module.SysExBuffer[r])));
    m_listPreset->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    m_shown = true;
    DisplayPresetTitle(0);
}

void PresetEditor::DisplayPresetTitle(std::int64_t row)
{
    if (!preset::isPresetRow(row))
        return;
    const QSignalBlocker block(m_title);
    m_title->setText(QString::fromLatin1(preset::trimmedTitle(m_module.SysExBuffer[row])));
    m_titleNumber->setText(QString::fromLatin1(preset::titleCounter(static_cast<int>(m_title->text().size()))));
}

bool PresetEditor::List_Preset_CellBackgroundPaint(const EventArgs &args)
{
    if (args.painter)
        args.painter->fillRect(0, 0, args.width, args.height, kListBackground);
    return false;
}

void PresetEditor::List_Preset_Change()
{
    if (!m_shown)
        return;
    if (selectedPresetRow() < 0) {
        // A cleared selection shows the global preset.
        const QSignalBlocker block(m_listPreset);
        m_listPreset->setCurrentRow(preset::kGlobalPresetRow, QItemSelectionModel::ClearAndSelect);
    }
    const int row = selectedPresetRow();
    if (row < 0)
        return; // the list has no rows
    m_module.PresetNumber = row;
    DisplayPresetTitle(m_module.PresetNumber);
    DisplayCombination();
    DisplayPresetComboBox();
    if (m_presetShown)
        m_presetShown();
}

// ---- Title ------------------------------------------------------------------

// The rows of preset `row` in List_Preset and List_AvPreset, with `title` as their title part.
void PresetEditor::setPresetListRows(int row, const QString &title)
{
    const QString text = rowText(row, title);
    setRowText(m_listPreset, row, text);
    if (row < kAvailablePresets)
        setRowText(m_listAvPreset, row, text);
}

// Rewrites every row that names preset `row` with `title` as its title part.
void PresetEditor::writePresetRows(int row, const QString &title)
{
    setPresetListRows(row, title);
    for (int k = 0; k < static_cast<int>(m_module.PresetInSong.size()); ++k)
        if (m_module.PresetInSong[k] == row)
            setRowText(m_listPresetInSong, k, QString::fromLatin1(preset::slotRowPrefix(k)) + title);
}

void PresetEditor::TxtPresetTitle_KeyUp()
{
    const int r = selectedPresetRow();
    if (!m_shown || r < 0)
        return;
    m_module.PresetNumber = r;
    const QString t = m_title->text();
    preset::storeTitle(m_module.SysExBuffer[r], t.toStdU32String());
    writePresetRows(r, t);
    m_titleNumber->setText(QString::fromLatin1(preset::titleCounter(static_cast<int>(t.size()))));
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

void PresetEditor::showPcEntry(int i)
{
    for (int f = 0; f < 4; ++f)
        showPosition(pcSelector(i, f), m_module.PresetPc[i][f], preset::kPcLists[f]);
}

void PresetEditor::showCcEntry(int i)
{
    for (int f = 0; f < 3; ++f)
        showPosition(ccSelector(i, f), m_module.PresetCc[i][f], preset::kCcLists[f]);
}

void PresetEditor::showXpdl()
{
    for (int k = 0; k < 6; ++k)
        showPosition(m_arrays.SelectXpdlP_CmbBox[k], m_module.PresetXpdl[k], preset::kXpdlLists[k]);
}

void PresetEditor::showTempo()
{
    showPosition(m_arrays.SelectBpmP_CmbBox[0], m_module.PresetBpm[0], preset::kTempoLists[0]);
    showPosition(m_arrays.SelectBpmP_CmbBox[1], preset::tempoPosition(m_module.PresetBpm[1]), preset::kTempoLists[1]);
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
    if (editEntry(m_module.PresetPc[i], f, pcSelector(i, f)->currentIndex(),
                  [i](preset::Record rec, const preset::PcEntry &e) { return preset::encodePc(rec, i, e); }))
        showPcEntry(i);
}

void PresetEditor::CcChanged(int i, int f)
{
    if (editEntry(m_module.PresetCc[i], f, ccSelector(i, f)->currentIndex(),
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
    if (m_shown && m_copyTarget->count() > 0)
        m_module.PresetCopy = forms::matchSelectorText(m_copyTarget);
}

void PresetEditor::PresetCopy_Btn_Action()
{
    const int s = selectedPresetRow();
    if (!m_shown || s < 0)
        return;
    if (m_prompts.askYesNo(QStringLiteral("Do you really want to copy?")) != Prompts::Answer::Yes)
        return;
    const std::int64_t t = m_module.PresetCopy;
    if (!preset::isPresetRow(t))
        return;
    preset::copyRecord(m_module.SysExBuffer[s], m_module.SysExBuffer[t]);
    writePresetRows(static_cast<int>(t), m_title->text());
}

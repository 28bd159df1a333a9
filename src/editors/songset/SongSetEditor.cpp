/*
 * Connects the SONG / SET page's widgets to the song and set-list records in m_module.SysExBuffer.
 * The constructor looks up each control by name, binds the handlers and greys the lists;
 * displayAll then fills every list from the image. Selection handlers record the chosen song or
 * set and redraw the list that depends on it. The double-click, title and tempo handlers write the
 * selected record through the songset codec, then rewrite only the rows that show the changed
 * value. PresetInSong and SongInSet cache the shown song's slots and the shown set's positions,
 * and the edit and row-rewrite code reads those caches.
 */
#include "editors/songset/SongSetEditor.h"

#include "data/Module1.h"
#include "editors/songset/core/SongSetCodec.h"
#include "editors/songset/core/SongSetRows.h"
#include "forms/EventRouter.h"
#include "forms/ListRows.h"
#include "forms/SelectorText.h"
#include "forms/TitleField.h"
#include "forms/Window1.h"
#include "ui/Prompts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QSignalBlocker>

namespace {

// Each byte becomes one Latin-1 character, so title bytes map one to one onto QChars; passing the
// size keeps every byte, zero bytes included.
QString latin1(const std::string &s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

using forms::selectedOrLast;
using forms::selectedRow;
using forms::selectRow;
using forms::setRowText;

} // namespace

SongSetEditor::SongSetEditor(Window1 &window, varlox::Module1 &module, Prompts &prompts, QObject *parent)
    : QObject(parent),
      m_module(module),
      m_prompts(prompts),
      m_listSong(window.control<QListWidget>(QStringLiteral("List_Song"))),
      m_listPresetInSong(window.control<QListWidget>(QStringLiteral("List_PresetInSong"))),
      m_listAvPreset(window.control<QListWidget>(QStringLiteral("List_AvPreset"))),
      m_listSet(window.control<QListWidget>(QStringLiteral("List_Set"))),
      m_listSongInSet(window.control<QListWidget>(QStringLiteral("List_SongInSet"))),
      m_listAvSong(window.control<QListWidget>(QStringLiteral("List_AvSong"))),
      m_title(window.control<QLineEdit>(QStringLiteral("TxtSongTitle"))),
      m_titleNumber(window.control<QLabel>(QStringLiteral("SongTitleNumber"))),
      m_bpm(window.control<QComboBox>(QStringLiteral("BpmSBpm_CmbBox"))),
      m_songCopy(window.control<QComboBox>(QStringLiteral("SongCopy_CmbBox"))),
      m_setCopy(window.control<QComboBox>(QStringLiteral("SetCopy_CmbBox"))),
      m_songCopyButton(window.control<QWidget>(QStringLiteral("SongCopy_Btn"))),
      m_setCopyButton(window.control<QWidget>(QStringLiteral("SetCopy_Btn")))
{
    bindHandlers(window.events());
    // The lists' cells are grey; so is the space below the last row (the
    // five slots leave most of their list empty), as if it were cells too.
    for (QListWidget *list : {m_listSong, m_listPresetInSong, m_listAvPreset, m_listSet, m_listSongInSet, m_listAvSong}) {
        // Base is the palette role painted behind and below a list's rows, so this greys the empty
        // area; paintGreyCell, bound in bindHandlers, greys the rows themselves.
        QPalette palette = list->palette();
        palette.setColor(QPalette::Base, forms::listCellGrey());
        list->setPalette(palette);
    }
}

// Handlers are bound by the controls' own names.
void SongSetEditor::bindHandlers(EventRouter &events)
{
    using forms::Action;
    using forms::Change;
    using forms::DoubleClick;
    using forms::TextChanged;
    // The DoubleClick, KeyUp, tempo TextChanged and copy-button handlers write SysExBuffer; the
    // other handlers only change what is shown or record a selection or copy target.
    events.bindAction(m_listSong, Change, [this] { List_Song_Change(); });
    events.bindAction(m_listPresetInSong, Change, [this] { List_PresetInSong_Change(); });
    events.bindAction(m_listAvPreset, DoubleClick, [this] { List_AvPreset_DoubleClick(); });
    // The title is stored on every key release, so each keystroke rewrites the record and every
    // row that shows this song.
    events.bindAction(m_title, forms::KeyUp, [this] { TxtSongTitle_KeyUp(); });
    events.bindAction(m_bpm, TextChanged, [this] { BpmSBpm_CmbBox_TextChanged(); });
    events.bindAction(m_listSet, Change, [this] { List_Set_Change(); });
    events.bindAction(m_listSongInSet, Change, [this] { List_SongInSet_Change(); });
    events.bindAction(m_listAvSong, DoubleClick, [this] { List_AvSong_DoubleClick(); });
    events.bindAction(m_songCopy, TextChanged, [this] { SongCopy_CmbBox_TextChanged(); });
    events.bindAction(m_songCopyButton, Action, [this] { SongCopy_Btn_Action(); });
    events.bindAction(m_setCopy, TextChanged, [this] { SetCopy_CmbBox_TextChanged(); });
    events.bindAction(m_setCopyButton, Action, [this] { SetCopy_Btn_Action(); });
    for (QListWidget *list : {m_listSong, m_listPresetInSong, m_listAvPreset, m_listSet, m_listSongInSet, m_listAvSong})
        events.bind(list, forms::CellBackgroundPaint, forms::paintGreyCell);
}

// ---- Full display -------------------------------------------------------------

void SongSetEditor::displayAll()
{
    // Reset to 0 to match the first rows that DisplaySongSetLists selects.
    m_module.SongNumber = 0;
    m_module.SetNumber = 0;
    {
        // Signals are blocked so clearing the field runs no handler; DisplaySongSetLists then
        // shows song 1's title through DisplaySongTitle(0).
        const QSignalBlocker block(m_title);
        m_title->setText(QString());
    }
    // Order matters: DisplayPresetInSong and DisplaySongInSet read the selected rows of List_Song
    // and List_Set, which DisplaySongSetLists selects first.
    DisplaySongSetLists();
    DisplayPresetInSong();
    DisplaySongInSet();
}

void SongSetEditor::resetCopyTargets()
{
    // Signals are blocked so the reset runs no TextChanged handler; the module's copy targets are
    // set to 0 directly below instead.
    for (QComboBox *box : {m_songCopy, m_setCopy}) {
        const QSignalBlocker block(box);
        box->setCurrentIndex(0);
    }
    m_module.SongCopy = 0;
    m_module.SetCopy = 0;
}

// ---- Songs ---------------------------------------------------------------------

void SongSetEditor::DisplaySongSetLists()
{
    const auto &image = m_module.SysExBuffer;
    {
        const QSignalBlocker blockSong(m_listSong);
        const QSignalBlocker blockAvSong(m_listAvSong);
        // List_Song and List_AvSong get the same text for each song, so one loop fills both.
        for (int s = 0; s < songset::kSongRows; ++s)
            setSongRows(s, latin1(songset::songTitleOf(image, s)));
    }
    selectRow(m_listSong, 0);
    DisplaySongTitle(0);
    {
        const QSignalBlocker blockSet(m_listSet);
        // Set rows carry only a number and no title, so they need no image data.
        for (int t = 0; t < songset::kSetRows; ++t)
            setRowText(m_listSet, t, latin1(songset::setRowText(t)));
    }
    selectRow(m_listSet, 0);
}

void SongSetEditor::DisplaySongTitle(std::int64_t song)
{
    // An index outside 0-98 leaves the title field and its counter as they were.
    if (!songset::isSongRow(song))
        return;
    forms::showTitle(m_title, m_titleNumber,
                     latin1(songset::trimmedTitle(m_module.SysExBuffer[varlox::SongPacket(static_cast<int>(song))])));
}

void SongSetEditor::DisplayPresetInSong()
{
    // Uses List_Song's selected row, not SongNumber; with no valid selection it returns and
    // PresetInSong keeps its old values.
    const int s = selectedRow(m_listSong);
    if (!songset::isSongRow(s))
        return;
    const auto &song = m_module.SysExBuffer[varlox::SongPacket(s)];
    {
        const QSignalBlocker block(m_listPresetInSong);
        for (int p = 0; p < songset::kSlotRows; ++p) {
            // The stored preset number is cached unchecked, possibly above 359; presetTitleOf and
            // presetRow turn such a value into a blank title and no selection.
            m_module.PresetInSong[p] = songset::storedSlot(song, p).preset;
            setSlotRow(p, latin1(songset::presetTitleOf(m_module.SysExBuffer, m_module.PresetInSong[p])));
        }
    }
    // Slot 1 is selected and shown here, so List_AvPreset and the tempo box follow slot 1 of the
    // newly shown song.
    selectRow(m_listPresetInSong, 0);
    showSlot(0);
}

// Shows the preset and tempo of slot p of the song selected: the preset's
// row in List_AvPreset and the tempo in BpmSBpm_CmbBox. Writes no byte.
void SongSetEditor::showSlot(int p)
{
    const int s = selectedRow(m_listSong);
    // p may come from selectedOrLast, so both indexes are checked before the caches and the record
    // are read.
    if (!songset::isSongRow(s) || !songset::isSlotRow(p))
        return;
    // presetRow maps an out-of-range cached preset to kNoRow; a stored 16000 leaves List_AvPreset
    // with no selection.
    selectRow(m_listAvPreset, songset::presetRow(m_module.PresetInSong[p]));
    // SongBpm holds the raw stored tempo value: a stored 120 gives selector position 80, and a
    // stored 5 gives kNoRow.
    m_module.SongBpm = songset::storedSlot(m_module.SysExBuffer[varlox::SongPacket(s)], p).tempo;
    // A stored tempo value that names no row shows no selection.
    forms::showSelectorRow(m_bpm, songset::tempoPosition(m_module.SongBpm));
}

void SongSetEditor::List_Song_Change()
{
    const int s = selectedOrLast(m_listSong);
    if (!songset::isSongRow(s))
        return;
    // SongNumber is set only here and in TxtSongTitle_KeyUp; the edit handlers read the list
    // selections, not SongNumber.
    m_module.SongNumber = s;
    DisplaySongTitle(m_module.SongNumber);
    DisplayPresetInSong();
}

void SongSetEditor::List_PresetInSong_Change()
{
    showSlot(selectedOrLast(m_listPresetInSong));
}

void SongSetEditor::List_AvPreset_DoubleClick()
{
    const int n = selectedOrLast(m_listAvPreset);
    const int s = selectedRow(m_listSong);
    const int p = selectedRow(m_listPresetInSong);
    // n is the row just double-clicked; a song and a slot must also be selected, or nothing is
    // written.
    if (!songset::isAvailablePresetRow(n) || !songset::isSongRow(s) || !songset::isSlotRow(p))
        return;
    // The two preset bytes of slot p are written first, then the cache and the slot row are
    // refreshed from preset n, so the image, PresetInSong and the row agree.
    songset::storeSlotPreset(m_module.SysExBuffer[varlox::SongPacket(s)], p, n);
    m_module.PresetInSong[p] = n;
    setSlotRow(p, latin1(songset::presetTitleOf(m_module.SysExBuffer, n)));
    selectRow(m_listPresetInSong, p);
}

void SongSetEditor::BpmSBpm_CmbBox_TextChanged()
{
    const int s = selectedRow(m_listSong);
    const int p = selectedRow(m_listPresetInSong);
    // An empty combo has nothing to match, so nothing is written; otherwise the matched position
    // is stored as position + 40, so position 80 becomes tempo 120.
    if (m_bpm->count() == 0 || !songset::isSongRow(s) || !songset::isSlotRow(p))
        return;
    songset::storeSlotTempo(m_module.SysExBuffer[varlox::SongPacket(s)], p, forms::matchSelectorText(m_bpm));
}

// Rows s of List_Song and List_AvSong with `title` as their title part.
void SongSetEditor::setSongRows(int song, const QString &title)
{
    // Song 0 titled "INTRO" gives " SONG 01 : INTRO", the same text in both song lists.
    const QString text = latin1(songset::songRowPrefix(song)) + title;
    setRowText(m_listSong, song, text);
    setRowText(m_listAvSong, song, text);
}

// Row i of List_SongInSet with `title` as its title part.
void SongSetEditor::setPositionRow(int i, const QString &title)
{
    setRowText(m_listSongInSet, i, latin1(songset::positionRowPrefix(i)) + title);
}

// The rows of the set list shown whose position holds `song`, with `title`
// as their title part.
void SongSetEditor::setPositionRows(int song, const QString &title)
{
    // A song may sit at several positions, and every matching row is updated; a position holding
    // an index above 98 never matches a valid song.
    for (int i = 0; i < songset::kPositionRows; ++i)
        if (m_module.SongInSet[i] == song)
            setPositionRow(i, title);
}

// Row p of List_PresetInSong (slot p) with `title` as its title part.
void SongSetEditor::setSlotRow(int p, const QString &title)
{
    setRowText(m_listPresetInSong, p, latin1(songset::slotRowPrefix(p)) + title);
}

void SongSetEditor::TxtSongTitle_KeyUp()
{
    const int s = selectedRow(m_listSong);
    if (!songset::isSongRow(s))
        return;
    // One reading of the field supplies the stored characters, the row text and the counter label,
    // so the record, the rows and the counter stay consistent.
    const forms::Title t = forms::titleOf(m_title->text());
    m_module.SongNumber = s;
    songset::storeTitle(m_module.SysExBuffer[varlox::SongPacket(s)], t.characters);
    // Both song lists and every set position showing this song get the new text; the record is not
    // read back.
    setSongRows(s, t.text);
    setPositionRows(s, t.text);
    m_titleNumber->setText(t.counter);
}

void SongSetEditor::presetTitleChanged(int row, const QString &title)
{
    if (!songset::isAvailablePresetRow(row))
        return; // a slot never shows the global preset
    // Matches against the cached PresetInSong, so only the song currently shown is updated; other
    // songs' slot rows are rebuilt from the image when they are shown.
    for (int k = 0; k < songset::kSlotRows; ++k)
        if (m_module.PresetInSong[k] == row)
            setSlotRow(k, title);
}

// ---- Set lists -------------------------------------------------------------------

void SongSetEditor::DisplaySongInSet()
{
    const int t = selectedRow(m_listSet);
    if (!songset::isSetRow(t))
        return;
    const auto &set = m_module.SysExBuffer[varlox::SetPacket(t)];
    {
        const QSignalBlocker block(m_listSongInSet);
        for (int i = 0; i < songset::kPositionRows; ++i) {
            // The stored byte is cached unchecked; for an index above 98, such as 120, songTitleOf
            // gives 12 blanks and songRow gives kNoRow.
            m_module.SongInSet[i] = songset::storedSong(set, i);
            setPositionRow(i, latin1(songset::songTitleOf(m_module.SysExBuffer, m_module.SongInSet[i])));
        }
    }
    selectRow(m_listSongInSet, 0);
    // List_AvSong follows position 1, matching the selection made on the line above.
    selectRow(m_listAvSong, songset::songRow(m_module.SongInSet[0]));
}

void SongSetEditor::List_Set_Change()
{
    const int t = selectedOrLast(m_listSet);
    if (!songset::isSetRow(t))
        return;
    m_module.SetNumber = t;
    DisplaySongInSet();
}

void SongSetEditor::List_SongInSet_Change()
{
    const int i = selectedOrLast(m_listSongInSet);
    // With an invalid position nothing moves; otherwise List_AvSong selects the song at that
    // position, or nothing if the index is out of range.
    if (songset::isPositionRow(i))
        selectRow(m_listAvSong, songset::songRow(m_module.SongInSet[i]));
}

void SongSetEditor::List_AvSong_DoubleClick()
{
    const int s = selectedOrLast(m_listAvSong);
    const int t = selectedRow(m_listSet);
    const int i = selectedRow(m_listSongInSet);
    if (!songset::isSongRow(s) || !songset::isSetRow(t) || !songset::isPositionRow(i))
        return;
    // Only byte i is written; s is already 0-98, so the clamp in storeSong leaves it unchanged.
    songset::storeSong(m_module.SysExBuffer[varlox::SetPacket(t)], i, s);
    m_module.SongInSet[i] = s;
    setPositionRow(i, latin1(songset::songTitleOf(m_module.SysExBuffer, s)));
    selectRow(m_listSongInSet, i);
}

// ---- Copy ------------------------------------------------------------------------

void SongSetEditor::SongCopy_CmbBox_TextChanged()
{
    // An empty combo leaves the copy target as it was; the target is only used when the copy
    // button is pressed.
    if (m_songCopy->count() > 0)
        m_module.SongCopy = forms::matchSelectorText(m_songCopy);
}

void SongSetEditor::SetCopy_CmbBox_TextChanged()
{
    if (m_setCopy->count() > 0)
        m_module.SetCopy = forms::matchSelectorText(m_setCopy);
}

void SongSetEditor::SongCopy_Btn_Action()
{
    const int s = selectedRow(m_listSong);
    if (!songset::isSongRow(s))
        return;
    if (m_prompts.askYesNo(QStringLiteral("Do you really want to copy?")) != Prompts::Answer::Yes)
        return;
    // The target is checked only after the prompt, so an out-of-range target still asks the
    // question and then copies nothing.
    const std::int64_t target = m_module.SongCopy;
    if (!songset::isSongRow(target))
        return;
    const int to = static_cast<int>(target);
    // The whole song packet is copied: slots, tempos and title.
    m_module.SysExBuffer[varlox::SongPacket(to)] = m_module.SysExBuffer[varlox::SongPacket(s)];
    // The target's rows are rewritten from the title field rather than from the copied bytes.
    const QString t = forms::titleOf(m_title->text()).text;
    setSongRows(to, t);
    // Set positions that hold the target song show the new title too.
    setPositionRows(to, t);
}

void SongSetEditor::SetCopy_Btn_Action()
{
    const int t = selectedRow(m_listSet);
    if (!songset::isSetRow(t))
        return;
    if (m_prompts.askYesNo(QStringLiteral("Do you really want to copy?")) != Prompts::Answer::Yes)
        return;
    const std::int64_t target = m_module.SetCopy;
    // Only the record is copied; no list is redrawn, so a different target set shows its new songs
    // when it is next selected.
    if (songset::isSetRow(target))
        m_module.SysExBuffer[varlox::SetPacket(static_cast<int>(target))] = m_module.SysExBuffer[varlox::SetPacket(t)];
}

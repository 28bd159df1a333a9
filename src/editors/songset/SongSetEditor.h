#pragma once
// The song and set-list editor of the SONG / SET page: the 99 songs with
// their five preset slots, tempos and titles, the 40 set lists of 40 song
// positions, and the song and set copy.
//
// Every edit is written at once into the record of the song selected in
// List_Song (packet 361 + song) or the set list selected in List_Set (packet
// 460 + set); every handler takes the song, slot, set list and position from
// the lists' selected rows. A list left without a selection falls back to
// its last row. Display methods only show: they set the widgets with their
// signals blocked, so no editing handler runs from code. A stored value that
// names nothing (a slot preset above 359, a tempo outside 40-211, a song
// index above 98) is shown as a blank title and no selection, is never used
// as an index, and stays in the image until the user edits that very slot
// or position.

#include "ui/Editor.h"

#include <QObject>
#include <QString>

#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class Prompts;
class Window1;
class EventRouter;
namespace varlox { struct Module1; }

class SongSetEditor : public QObject, public Editor {
    Q_OBJECT

public:
    // Binds the handlers of the page's controls on window.events().
    SongSetEditor(Window1 &window, varlox::Module1 &module, Prompts &prompts, QObject *parent = nullptr);

    // The full display: song 1 and set list 1 selected, the title field from
    // song 1, slot 1 and position 1 selected.
    void displayAll() override;
    // The song and set copy targets back to their first rows.
    void resetCopyTargets() override;

    // ---- Display (never writes the image) ----
    void DisplaySongSetLists();
    void DisplaySongTitle(std::int64_t song);
    void DisplayPresetInSong();
    void DisplaySongInSet();

    // ---- Handlers (bound by name; public so tests can reach them) ----
    void List_Song_Change();
    void List_PresetInSong_Change();
    void List_AvPreset_DoubleClick();
    void TxtSongTitle_KeyUp();
    void BpmSBpm_CmbBox_TextChanged();
    void List_Set_Change();
    void List_SongInSet_Change();
    void List_AvSong_DoubleClick();
    void SongCopy_CmbBox_TextChanged();
    void SongCopy_Btn_Action();
    void SetCopy_CmbBox_TextChanged();
    void SetCopy_Btn_Action();

public slots:
    // Preset `row` is now titled `title`: the slots of the song shown that
    // hold it show the new title.
    void presetTitleChanged(int row, const QString &title);

private:
    void bindHandlers(EventRouter &events);
    void showSlot(int slot);
    void setSongRows(int song, const QString &title);
    void setPositionRows(int song, const QString &title);
    void setPositionRow(int position, const QString &title);
    void setSlotRow(int slot, const QString &title);

    varlox::Module1 &m_module;
    Prompts &m_prompts;

    QListWidget *m_listSong;
    QListWidget *m_listPresetInSong;
    QListWidget *m_listAvPreset;
    QListWidget *m_listSet;
    QListWidget *m_listSongInSet;
    QListWidget *m_listAvSong;
    QLineEdit *m_title;
    QLabel *m_titleNumber;
    QComboBox *m_bpm;
    QComboBox *m_songCopy;
    QComboBox *m_setCopy;
    QWidget *m_songCopyButton;
    QWidget *m_setCopyButton;
};

#pragma once
// The song and set-list editor of the SONG / SET page.

#include "ui/Editor.h"

#include <QObject>
#include <QString>

class QComboBox;
class QLineEdit;
class QListWidget;
class Window1;
namespace varlox { struct Module1; }

class SongSetEditor : public QObject, public Editor {
    Q_OBJECT

public:
    SongSetEditor(Window1 &window, varlox::Module1 &module, QObject *parent = nullptr);

    // The full display: song 1 and set list 1 selected, the title field from song 1.
    void displayAll() override;
    // The song and set copy targets back to their first rows.
    void resetCopyTargets() override;

public slots:
    // Preset `row` is now titled `title`: the slots of the song shown that
    // hold it show the new title.
    void presetTitleChanged(int row, const QString &title);

private:
    varlox::Module1 &m_module;
    QListWidget *m_listPresetInSong;
    QLineEdit *m_title;
    QComboBox *m_songCopy;
    QComboBox *m_setCopy;
};

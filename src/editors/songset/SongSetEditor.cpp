#include "editors/songset/SongSetEditor.h"

#include "data/Module1.h"
#include "editors/songset/core/SongSetRows.h"
#include "forms/Window1.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

SongSetEditor::SongSetEditor(Window1 &window, varlox::Module1 &module, QObject *parent)
    : QObject(parent),
      m_module(module),
      m_listPresetInSong(window.control<QListWidget>(QStringLiteral("List_PresetInSong"))),
      m_title(window.control<QLineEdit>(QStringLiteral("TxtSongTitle"))),
      m_songCopy(window.control<QComboBox>(QStringLiteral("SongCopy_CmbBox"))),
      m_setCopy(window.control<QComboBox>(QStringLiteral("SetCopy_CmbBox")))
{
}

void SongSetEditor::displayAll()
{
    m_module.SongNumber = 0;
    m_module.SetNumber = 0;
    const QSignalBlocker block(m_title);
    m_title->setText(QString());
}

void SongSetEditor::resetCopyTargets()
{
    for (QComboBox *box : {m_songCopy, m_setCopy}) {
        const QSignalBlocker block(box);
        box->setCurrentIndex(0);
    }
    m_module.SongCopy = 0;
    m_module.SetCopy = 0;
}

void SongSetEditor::presetTitleChanged(int row, const QString &title)
{
    for (int k = 0; k < static_cast<int>(m_module.PresetInSong.size()); ++k)
        if (m_module.PresetInSong[k] == row)
            if (QListWidgetItem *item = m_listPresetInSong->item(k))
                item->setText(QString::fromStdString(songset::slotRowPrefix(k)) + title);
}

#include "ui/QtPrompts.h"

#include <QFileDialog>
#include <QMessageBox>

namespace {

// A plain box: no icon, empty title, the given buttons.
QMessageBox::StandardButton ask(QWidget *parent, const QString &text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), text, buttons, parent);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

Prompts::Answer toAnswer(QMessageBox::StandardButton b)
{
    switch (b) {
    case QMessageBox::Yes: return Prompts::Answer::Yes;
    case QMessageBox::No: return Prompts::Answer::No;
    default: return Prompts::Answer::Cancel; // Cancel, Escape, the window's close box
    }
}

} // namespace

void QtPrompts::message(const QString &text)
{
    ask(m_parent, text, QMessageBox::Ok);
}

Prompts::Answer QtPrompts::askYesNo(const QString &text)
{
    // Closing the box any other way than Yes counts as No.
    return ask(m_parent, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

Prompts::Answer QtPrompts::askYesNoCancel(const QString &text)
{
    return toAnswer(ask(m_parent, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel));
}

QString QtPrompts::openFileName(const QString &filter)
{
    return QFileDialog::getOpenFileName(m_parent, QString(), QString(), filter);
}

QString QtPrompts::saveFileName(const QString &filter)
{
    // No suggested name and no added extension: the file gets the name typed.
    return QFileDialog::getSaveFileName(m_parent, QString(), QString(), filter);
}

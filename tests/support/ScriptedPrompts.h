#pragma once
// A prompt service for tests: records every prompt shown, in order, and
// answers from a script. A prompt with no scripted answer left fails the
// running test and answers Cancel (or no file).

#include "ui/Prompts.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>

class ScriptedPrompts : public Prompts {
public:
    enum class Kind { Message, YesNo, YesNoCancel, OpenFile, SaveFile };
    struct Shown {
        Kind kind;
        QString text; // the message or question; the filter for file dialogs
    };

    // Script: answers to questions and names returned by file dialogs, in order.
    // An empty file name means the dialog was cancelled.
    ScriptedPrompts &answer(Answer a) { m_answers.push_back(a); return *this; }
    ScriptedPrompts &file(const QString &name) { m_files.push_back(name); return *this; }

    const QList<Shown> &shown() const { return m_shown; }
    // The texts of the message boxes and questions only, in order.
    QStringList texts() const;
    // Kinds shown, in order.
    QList<Kind> kinds() const;
    bool scriptUsedUp() const { return m_answers.empty() && m_files.empty(); }
    void clear() { m_shown.clear(); m_answers.clear(); m_files.clear(); }

    void message(const QString &text) override;
    Answer askYesNo(const QString &text) override;
    Answer askYesNoCancel(const QString &text) override;
    QString openFileName(const QString &filter) override;
    QString saveFileName(const QString &filter) override;

private:
    Answer nextAnswer(const QString &text);
    QString nextFile(const QString &filter);

    QList<Shown> m_shown;
    std::deque<Answer> m_answers;
    std::deque<QString> m_files;
};

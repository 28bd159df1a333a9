/*
 * Implements the scripted prompt service: each prompt call first appends its kind and text (or
 * filter) to the shown list, then questions take the next scripted answer and file dialogs the
 * next scripted name, oldest first. When the script runs out, the running test gets a failure and
 * the call answers Cancel or an empty name.
 */
#include "ScriptedPrompts.h"

#include <gtest/gtest.h>

QStringList ScriptedPrompts::texts() const
{
    QStringList out;
    // File dialog records hold a filter rather than a text, so they are left out.
    for (const Shown &s : m_shown)
        if (s.kind == Kind::Message || s.kind == Kind::YesNo || s.kind == Kind::YesNoCancel)
            out << s.text;
    return out;
}

QList<ScriptedPrompts::Kind> ScriptedPrompts::kinds() const
{
    QList<Kind> out;
    for (const Shown &s : m_shown)
        out << s.kind;
    return out;
}

void ScriptedPrompts::message(const QString &text)
{
    m_shown.push_back({Kind::Message, text});
}

Prompts::Answer ScriptedPrompts::askYesNo(const QString &text)
{
    m_shown.push_back({Kind::YesNo, text});
    // The question is recorded before the answer is taken, so an unscripted question still appears
    // in shown().
    return nextAnswer(text);
}

Prompts::Answer ScriptedPrompts::askYesNoCancel(const QString &text)
{
    m_shown.push_back({Kind::YesNoCancel, text});
    return nextAnswer(text);
}

QString ScriptedPrompts::openFileName(const QString &filter)
{
    m_shown.push_back({Kind::OpenFile, filter});
    return nextFile(filter);
}

QString ScriptedPrompts::saveFileName(const QString &filter)
{
    m_shown.push_back({Kind::SaveFile, filter});
    return nextFile(filter);
}

Prompts::Answer ScriptedPrompts::nextAnswer(const QString &text)
{
    if (m_answers.empty()) {
        // ADD_FAILURE does not stop the test, so the code under test carries on with Cancel.
        ADD_FAILURE() << "unscripted question: " << text.toStdString();
        return Answer::Cancel;
    }
    const Answer a = m_answers.front();
    m_answers.pop_front();
    return a;
}

QString ScriptedPrompts::nextFile(const QString &filter)
{
    if (m_files.empty()) {
        ADD_FAILURE() << "unscripted file dialog: " << filter.toStdString();
        return {};
    }
    QString f = m_files.front();
    m_files.pop_front();
    return f;
}

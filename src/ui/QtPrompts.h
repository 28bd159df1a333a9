#pragma once
// The prompts of the running program: modal Qt message boxes and file dialogs.

#include "ui/Prompts.h"

class QWidget;

class QtPrompts : public Prompts {
public:
    // parent: the window the boxes are centred on (may be null).
    explicit QtPrompts(QWidget *parent = nullptr) : m_parent(parent) {}

    void setParent(QWidget *parent) { m_parent = parent; }

    void message(const QString &text) override;
    Answer askYesNo(const QString &text) override;
    Answer askYesNoCancel(const QString &text) override;
    QString openFileName(const QString &filter) override;
    QString saveFileName(const QString &filter) override;

private:
    QWidget *m_parent;
};

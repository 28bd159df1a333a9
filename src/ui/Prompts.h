#pragma once
// The prompt seam: every message box and file dialog of the program goes
// through this interface, so tests can answer them from a script.

#include <QString>

class Prompts {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~Prompts() = default;

    // A plain OK box.
    virtual void message(const QString &text) = 0;
    // Yes / No question.
    virtual Answer askYesNo(const QString &text) = 0;
    // Yes / No / Cancel question.
    virtual Answer askYesNoCancel(const QString &text) = 0;
    // Open / save dialogs with a type filter such as "Syx File (*.syx)".
    // An empty result means the user cancelled.
    virtual QString openFileName(const QString &filter) = 0;
    virtual QString saveFileName(const QString &filter) = 0;
};

// The file type of the .syx files: the data files and the firmware files.
inline const QString kSyxFilter = QStringLiteral("Syx File (*.syx)");

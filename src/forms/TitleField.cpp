#include "forms/TitleField.h"

#include "data/Records.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QValidator>

#include <algorithm>

namespace forms {

namespace {

constexpr qsizetype kCharacters = varlox::kTitleLength;

bool isPairAt(const QString &s, qsizetype i)
{
    return i + 1 < s.size() && s[i].isHighSurrogate() && s[i + 1].isLowSurrogate();
}

// The UTF-16 index where the character ending at `end` (> 0) begins. A
// surrogate pair is one character; so is a surrogate without its partner.
qsizetype characterBefore(const QString &s, qsizetype end)
{
    return end >= 2 && isPairAt(s, end - 2) ? end - 2 : end - 1;
}

qsizetype characterCount(const QString &s)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < s.size(); i += isPairAt(s, i) ? 2 : 1)
        ++n;
    return n;
}

// Composes `text` and cuts it to 12 characters, dropping what is too much
// from just before `cursor` (the text just inserted), then from the end.
// `cursor`, a UTF-16 index into `text`, stays with the text around it.
void fitTitle(QString &text, int &cursor)
{
    qsizetype at = std::clamp<qsizetype>(cursor, 0, text.size());
    QString composed = text.normalized(QString::NormalizationForm_C);
    if (composed != text) {
        at = std::min(text.left(at).normalized(QString::NormalizationForm_C).size(), composed.size());
        if (at > 0 && isPairAt(composed, at - 1))
            ++at; // not inside a pair
        text = std::move(composed);
    }
    qsizetype excess = characterCount(text) - kCharacters;
    if (excess > 0) {
        qsizetype from = at;
        for (; excess > 0 && from > 0; --excess)
            from = characterBefore(text, from);
        text.remove(from, at - from);
        at = from;
        qsizetype end = text.size();
        for (; excess > 0; --excess)
            end = characterBefore(text, end);
        text.truncate(end);
        at = std::min(at, end);
    }
    cursor = int(at);
}

// Keeps a line edit's text a title: composed, at most 12 characters. The
// line edit takes the fitted text in place of the one the edit made.
class TitleLimit final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override
    {
        fitTitle(input, pos);
        return Acceptable;
    }
};

} // namespace

void limitTitleField(QLineEdit *field)
{
    field->setValidator(new TitleLimit(field));
}

Title titleOf(const QString &text)
{
    Title title{text, {}, {}};
    int end = int(text.size());
    fitTitle(title.text, end);
    title.characters = title.text.toStdU32String();
    title.counter = QString::fromStdString(varlox::TitleCounter(int(title.characters.size())));
    return title;
}

void showTitle(QLineEdit *field, QLabel *counter, const QString &text)
{
    const QSignalBlocker block(field);
    field->setText(text);
    counter->setText(titleOf(field->text()).counter);
}

} // namespace forms

#include "forms/SelectorText.h"

#include "forms/EventRouter.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace forms {

namespace {

void showRow(QComboBox *selector, int row)
{
    selector->setCurrentIndex(row);
    const QString text = selector->itemText(row);
    if (selector->isEditable() && selector->currentText() != text)
        selector->setEditText(text);
}

} // namespace

int matchSelectorText(QComboBox *selector)
{
    const QString text = selector->currentText();
    const int rows = selector->count();
    for (int row = 0; row < rows; ++row) {
        if (QString::compare(selector->itemText(row), text, Qt::CaseInsensitive) == 0) {
            showRow(selector, row);
            return row;
        }
    }
    if (rows == 0) {
        if (selector->isEditable())
            selector->setEditText(QString());
        return 0;
    }
    showRow(selector, 0);
    return 0;
}

void bindSelector(EventRouter &events, QComboBox *selector, std::function<void()> action)
{
    events.bindAction(selector, TextChanged, [selector, action = std::move(action)] {
        if (selector->count() == 0)
            return;
        matchSelectorText(selector);
        action();
    });
}

void showSelectorRow(QComboBox *selector, std::int64_t row)
{
    const QSignalBlocker block(selector);
    selector->setCurrentIndex(row >= 0 && row < selector->count() ? static_cast<int>(row) : -1);
}

} // namespace forms

#pragma once
// The selector text match that every selector's text-changed handler runs
// first: the typed text is looked up in the selector's value list; and the
// display side, which shows a stored list position without running a handler.

#include <cstdint>
#include <functional>

class EventRouter;
class QComboBox;

namespace forms {

// Finds the first row whose text equals the selector's text, letter case and
// blanks at the start and end of both ignored (so the text a row shows, its
// leading blank unseen, chooses it), and makes it the current row, showing
// the row's own text. When no row matches, the selector shows row 0 and 0 is
// returned; an empty list leaves an empty text. Returns the list position.
// Emits no signal the form builder dispatches, so it never re-enters a handler.
int matchSelectorText(QComboBox *selector);

// Binds the selector's TextChanged handler: the selector text match, then
// `action`. A selector whose value list is not filled yet (before start-up
// fills it) does nothing.
void bindSelector(EventRouter &events, QComboBox *selector, std::function<void()> action);

// Shows list position `row` in a selector with its signals blocked, so no
// handler runs; a position that is not one of its rows (a stored value that
// no editor writes) shows no selection.
void showSelectorRow(QComboBox *selector, std::int64_t row);

} // namespace forms

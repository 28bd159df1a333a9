#pragma once
// The selector text match that every selector's text-changed handler runs
// first: the typed text is looked up in the selector's value list.

class QComboBox;

namespace forms {

// Finds the first row whose text equals the selector's text (letter case
// ignored) and makes it the current row, showing the row's own text. When no
// row matches, the selector shows row 0 and 0 is returned; an empty list
// leaves an empty text. Returns the list position. Emits no signal the form
// builder dispatches, so it never re-enters a handler.
int matchSelectorText(QComboBox *selector);

} // namespace forms

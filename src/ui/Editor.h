#pragma once
// What the application asks of every editor of the main window. The
// application keeps its editors in one list in display order; the full
// display refresh shows each in turn, and New, Open and an accepted DATA
// LOAD put every copy target back on its first row.

class Editor {
public:
    virtual ~Editor() = default;

    // Shows everything this editor shows, from the data image, as after a
    // fresh start: first rows selected. Never writes the image and runs no
    // editing handler.
    virtual void displayAll() = 0;

    // Puts this editor's copy-target selectors on their first row and its
    // copy targets at 0. Editors without a copy do nothing.
    virtual void resetCopyTargets() {}
};

#pragma once
// The title fields (the preset title and the song title) and their counters.
//
// A title is counted, limited and stored per character, a character being
// one Unicode code point of the text in its composed form (NFC): "e"
// followed by a combining accent is the one character "é", and an emoji is
// one character. So the counter, the field's limit of 12, the list rows and
// the 12 title bytes agree: one character, one byte (varlox::EncodeTitle
// stores a blank for any character outside 32-125).
//
// The form builder makes every text field a title field (limitTitleField).
// An editor's title handler reads the field with titleOf() and stores
// Title::characters with varlox::EncodeTitle, shows Title::text in its rows
// and Title::counter in its counter; its title display uses showTitle().

#include <QString>

#include <string>

class QLabel;
class QLineEdit;

namespace forms {

// Makes `field` hold at most 12 characters, composed. Every text the field
// takes, typed, pasted, dropped or set from code, is composed first; what
// then lies beyond 12 characters is dropped from the text just inserted
// (before the cursor), as a length limit does: a full field takes no further
// character, and a long paste keeps its first characters.
void limitTitleField(QLineEdit *field);

// A title as a title edit stores and shows it.
struct Title {
    QString text;              // composed, at most 12 characters: what the rows show
    std::u32string characters; // its characters: what the record stores
    QString counter;           // "<n> / 12 ", n the number of characters
};

// The title of a field's text: composed and cut after 12 characters.
Title titleOf(const QString &text);

// Shows a title read from the image in a title field and its counter;
// raises none of the field's handlers.
void showTitle(QLineEdit *field, QLabel *counter, const QString &text);

} // namespace forms

#pragma once
// The program's named pictures, compiled into the executable as resources.

#include <QPixmap>
#include <QString>
#include <QStringList>

namespace pictures {

// Every picture name the program knows.
const QStringList &names();

// The picture of that name. An unknown name is a programming error:
// throws std::invalid_argument naming it (never a silent blank cell).
QPixmap get(const QString &name);

} // namespace pictures

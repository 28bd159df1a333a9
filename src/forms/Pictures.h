#pragma once
// The program's named pictures, compiled into the executable as resources
// and asked for by their typed ids (forms/core/PictureCatalogue.h), so no
// code can ask for a picture that does not exist.

#include "forms/core/PictureCatalogue.h"

#include <QPixmap>
#include <QString>
#include <QStringList>

#include <optional>

namespace pictures {

// Every picture name, in catalogue order.
const QStringList &names();

// The id of a picture name (exact spelling), if there is such a picture.
std::optional<PictureId> idOf(const QString &name);

// The picture with that id, loaded on first use; every later use gets the
// same picture. Never throws. The resources are generated from the same
// catalogue, and the generator checks every picture's size, so every id has
// its picture.
QPixmap get(PictureId id);

} // namespace pictures

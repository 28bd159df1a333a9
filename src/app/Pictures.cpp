#include "app/Pictures.h"

#include <stdexcept>

// Placeholder until the picture set is generated: knows no picture yet.
namespace pictures {

const QStringList &names()
{
    static const QStringList none;
    return none;
}

QPixmap get(const QString &name)
{
    throw std::invalid_argument("unknown picture: " + name.toStdString());
}

} // namespace pictures

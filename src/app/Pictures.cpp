#include "app/Pictures.h"

#include "forms/core/PictureCatalogue.h"

#include <QPixmapCache>
#include <QSet>

#include <stdexcept>

// The pictures live in the resource library built from the generated pictures
// (tools/picgen); naming its initialiser here keeps it in the program.
static void initPictureResources()
{
    Q_INIT_RESOURCE(varlox_pictures);
}

namespace pictures {

const QStringList &names()
{
    static const QStringList list = [] {
        QStringList l;
        l.reserve(qsizetype(catalogue.size()));
        for (const PictureEntry &entry : catalogue)
            l << QString::fromLatin1(entry.name.data(), qsizetype(entry.name.size()));
        return l;
    }();
    return list;
}

QPixmap get(const QString &name)
{
    // Loaded once; every later use of a name gets the same picture.
    const QString key = QStringLiteral("varlox/") + name;
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;

    static const QSet<QString> known(names().cbegin(), names().cend());
    if (!known.contains(name))
        throw std::invalid_argument("unknown picture: " + name.toStdString());

    static const bool resourcesReady = (initPictureResources(), true);
    (void)resourcesReady;
    if (!pixmap.load(QStringLiteral(":/pictures/") + name + QStringLiteral(".png")))
        throw std::runtime_error("picture resource missing: " + name.toStdString());
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace pictures

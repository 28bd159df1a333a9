/*
 * Resolves typed picture ids to PNG resources at :/pictures/<name>.png, where the name comes from
 * the catalogue's name(id), and keeps loaded pixmaps in QPixmapCache under a key built from the
 * id's index. names() and idOf() each build their list or hash once from the catalogue on first
 * call, and the resource initialiser runs once, on the first path lookup.
 */
#include "forms/Pictures.h"

#include <QHash>
#include <QPixmapCache>


// The pictures live in the resource library built from the generated pictures
// (tools/picgen); naming its initialiser here keeps it in the program.
static void initPictureResources()
{
    Q_INIT_RESOURCE(varlox_pictures);
}

namespace pictures {

namespace {

QString nameOf(PictureId id)
{
    const std::string_view n = name(id);
    return QString::fromLatin1(n.data(), qsizetype(n.size()));
}

QString resourcePath(PictureId id)
{
    // The static's initialiser runs once, and thread-safely, before any path is handed to
    // QPixmap::load.
    static const bool resourcesReady = (initPictureResources(), true);
    (void)resourcesReady;
    return QStringLiteral(":/pictures/") + nameOf(id) + QStringLiteral(".png");
}

} // namespace

const QStringList &names()
{
    static const QStringList list = [] {
        QStringList l;
        l.reserve(qsizetype(kPictureCount));
        for (const PictureEntry &e : catalogue)
            l << nameOf(e.id);
        return l;
    }();
    return list;
}

std::optional<PictureId> idOf(const QString &name)
{
    static const QHash<QString, PictureId> ids = [] {
        QHash<QString, PictureId> h;
        for (const PictureEntry &e : catalogue)
            h.insert(nameOf(e.id), e.id);
        return h;
    }();
    const auto it = ids.constFind(name);
    return it == ids.constEnd() ? std::nullopt : std::optional<PictureId>(*it);
}

QPixmap get(PictureId id)
{
    if (index(id) >= kPictureCount)
        return {};
    const QString key = QStringLiteral("varlox/%1").arg(index(id));
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap.load(resourcePath(id));
    // A failed load is not cached, so a later call for the same id tries the resource again.
    if (!pixmap.isNull())
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace pictures

#include "modObjectIcons.h"

#include "modWriteLogUtilities.h"

#include <QHash>
#include <QPainter>

// Outside any namespace: the resource initialiser is a global function.
static void InitializeDiagramResources()
{
    Q_INIT_RESOURCE(diagram);
}

static void LoadResources()
{
    static const bool loaded = [] {
        InitializeDiagramResources();
        return true;
    }();
    Q_UNUSED(loaded)
}

QImage ObjectIcon(const QString& key)
{
    LoadResources();
    static QHash<QString, QImage> icons;
    const auto found = icons.constFind(key);
    if (found != icons.constEnd())
        return *found;
    QImage icon(QStringLiteral(":/objecticons/") + key);
    if (!icon.isNull())
        icon = icon.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    icons.insert(key, icon);
    return icon;
}

void DrawObjectIcon(QPainter* painter, const QString& key, int x, int y)
{
    try {
        if (!painter || !painter->isActive())
            return;
        const QImage icon = ObjectIcon(key);
        if (icon.isNull())
            return;
        painter->save();
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter->drawImage(QPoint(x, y), icon);
        painter->restore();
    } catch (...) {
        ReportFailure(QStringLiteral("modObjectIcons::DrawObjectIcon"));
    }
}

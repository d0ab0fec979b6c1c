// The 16 x 16 object icons of the diagram boxes, taken from the icon registry.
#include "modObjectIcons.h"

#include "modIconRegistry.h"
#include "modWriteLogUtilities.h"

#include <QPainter>

// Finds an icon by key and paints it on a caller's painter. The key must be in the ObjectIcons
// list before the registry is asked; otherwise the image is null and DrawObjectIcon draws nothing.
QImage ObjectIcon(const QString& key)
{
    if (!ImageListKeys(enuImageList::ObjectIcons).contains(key))
        return QImage();
    return IconRegistryImage(key, ImageListSize(enuImageList::ObjectIcons));
}

void DrawObjectIcon(QPainter* painter, const QString& key, int x, int y)
{
    try {
        if (!painter || !painter->isActive())
            return;
        const QImage icon = ObjectIcon(key);
        if (icon.isNull())
            return;
        // Saved and restored so the composition mode does not affect the caller's later drawing.
        painter->save();
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter->drawImage(QPoint(x, y), icon);
        painter->restore();
    } catch (...) {
        ReportFailure(QStringLiteral("modObjectIcons::DrawObjectIcon"));
    }
}

#pragma once
// The 16 x 16 object icons of the diagram boxes under the keys "Comment",
// "Table" and "View" (the program's own images, in the diagram layer's
// resources), until the main window's icon registry holds them.

#include <QImage>
#include <QString>

class QPainter;

// The icon under the key; a null image for an unknown key.
QImage ObjectIcon(const QString& key);
// Draws the icon with its top-left corner at (x, y), its transparent pixels
// leaving what is below.
void DrawObjectIcon(QPainter* painter, const QString& key, int x, int y);

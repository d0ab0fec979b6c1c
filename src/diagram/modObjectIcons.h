#pragma once
// The 16 x 16 object icons of the diagram boxes under the keys "Comment",
// "Table" and "View": the icon registry's own pictures, never the desktop
// theme's, so a drawn document looks the same everywhere.

#include <QImage>
#include <QString>

class QPainter;

// The icon under the key; a null image for an unknown key.
QImage ObjectIcon(const QString& key);
// Draws the icon with its top-left corner at (x, y), its transparent pixels
// leaving what is below.
void DrawObjectIcon(QPainter* painter, const QString& key, int x, int y);

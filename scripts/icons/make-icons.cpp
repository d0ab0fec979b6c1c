// Draws the program's own 16 x 16 toolbar, menu and list pictures into
// src/platform/images (one PNG per image key). Run by hand after changing a
// picture:
//   g++ -std=c++20 -fPIC scripts/icons/make-icons.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/make-icons
//   QT_QPA_PLATFORM=offscreen /tmp/make-icons src/platform/images
// The pictures "Comment", "Table", "View" and "CheckedBold" are drawn by hand
// and not produced here. The program's own icon is drawn on the same 16 x 16
// grid at 16, 32, 48 and 256 pixels ("Tablewright-<size>.png"); it belongs in
// src/infrastructure/images, which the desktop registration installs from.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <functional>
#include <map>

namespace {

// Builds a map from picture name to drawing function, runs each function on a transparent image
// and saves the result under that name; the program's icon follows separately, drawn once per
// size. Helpers draw the recurring shapes, and the map's entries combine them with direct painter
// calls. The painter is the state they share: helpers change its pen or brush and do not restore
// them, so an entry that draws on after a helper must set what it needs. Later shapes cover
// earlier ones, so the order of calls within an entry is part of the picture.
const QColor Ink(40, 40, 40);
const QColor Paper(255, 255, 255);
const QColor Blue(40, 90, 190);
const QColor Green(30, 140, 60);
const QColor Red(200, 40, 40);
const QColor Gold(220, 170, 40);
const QColor Grey(150, 150, 150);
const QColor Box(230, 236, 250);

// Sheet of paper with its top right corner cut off by 3 units, so the rectangle must be wider and
// higher than that. Most coordinates here end in .5 because a pen 1 wide is centred on its line:
// an edge at x = 3.5 fills exactly the pixel column from 3 to 4, while one at x = 3 would be
// smeared over two columns by the antialiasing.
void Page(QPainter& p, QRectF r = QRectF(3.5, 1.5, 9, 13))
{
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - 3, r.top());
    path.lineTo(r.right(), r.top() + 3);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(QPen(Ink, 1));
    p.setBrush(Paper);
    p.drawPath(path);
}

// Line with an open head at its second point. It sets only the pen, so the brush stays as the
// caller left it. The two points must differ, as the head takes its direction from the line
// between them.
void Arrow(QPainter& p, QPointF from, QPointF to, QColor c, double width = 1.6)
{
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    // Runs backwards, from the tip to the tail, so that both strokes of the head start at the tip
    // and only need a new length and angle. For an arrow from (8, 14) to (8, 2) this line points
    // down at 270 degrees; the strokes at 305 and 235 degrees end near (10, 4.9) and (6, 4.9),
    // behind the tip.
    QLineF line(to, from);
    QLineF a = line;
    a.setLength(3.5);
    a.setAngle(line.angle() + 35);
    QLineF b = line;
    b.setLength(3.5);
    b.setAngle(line.angle() - 35);
    p.drawLine(a);
    p.drawLine(b);
}

// Outlined rectangle, the building block of the layout pictures. Its fill stays set as the
// painter's brush, which matters to a caller that draws an open path next (see Connector).
void SmallBox(QPainter& p, QRectF r, QColor fill = Box)
{
    p.setPen(QPen(Ink, 1));
    p.setBrush(fill);
    p.drawRect(r);
}

// Small table: a box, a blue header strip inside its outline and grey lines for the rows. The
// rectangle's height decides how many rows appear.
void TableGlyph(QPainter& p, QRectF r)
{
    SmallBox(p, r);
    p.setPen(QPen(Blue, 1));
    p.fillRect(QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 1, 2.5), Blue);
    p.setPen(QPen(Grey, 1));
    // The first row line lies 5.5 below the top, clear of the header, and none comes within 0.5 of
    // the bottom edge. With the top at 0.5 and a height of 10 the lines fall at 6 and 8.5, and 11
    // is past the limit of 10; with a height of 7 only the one at 6 remains.
    for (double y = r.top() + 5.5; y < r.bottom() - 0.5; y += 2.5)
        p.drawLine(QPointF(r.left() + 1.5, y), QPointF(r.right() - 1.5, y));
}

// Green plus in the lower right corner, the sign shared by the "Insert..." pictures. Those call it
// last, so that it lies over the object drawn before it.
void Plus(QPainter& p)
{
    p.setPen(QPen(Green, 2));
    p.drawLine(QPointF(12.5, 9), QPointF(12.5, 15));
    p.drawLine(QPointF(9.5, 12), QPointF(15.5, 12));
}

// Three bars of different lengths against a red guide line, for the six alignment pictures. With
// vertical set the bars stand upright side by side and the guide runs across; otherwise they lie
// one above the other and the guide runs down.
void Bars(QPainter& p, bool vertical, int mode)
{
    // mode: 0 left/top, 1 centre/middle, 2 right/bottom
    const double lengths[] = {9, 6, 11};
    // The unequal lengths make the shared edge visible. For lengths 9, 6 and 11, mode 0 starts
    // every bar at 3; mode 1 starts them at 3.5, 5 and 2.5, so each has its middle at 8; mode 2
    // starts them at 5, 8 and 3, so each ends at 14. Across that direction the bars stand at 2,
    // 6.5 and 11.
    for (int i = 0; i < 3; ++i) {
        double len = lengths[i];
        double start = mode == 0 ? 3 : (mode == 1 ? 8 - len / 2 : 14 - len);
        QRectF bar = vertical ? QRectF(2 + i * 4.5, start, 3, len) : QRectF(start, 2 + i * 4.5, len, 3);
        SmallBox(p, bar);
    }
    // Drawn after the bars because the guide of mode 1, at 8, runs through them and would be
    // hidden otherwise. The guides of the other modes, at 1.5 and 14.5, lie just outside the
    // common edge.
    p.setPen(QPen(Red, 1));
    double at = mode == 0 ? 1.5 : (mode == 1 ? 8 : 14.5);
    if (vertical)
        p.drawLine(QPointF(0.5, at), QPointF(15.5, at));
    else
        p.drawLine(QPointF(at, 0.5), QPointF(at, 15.5));
}

// Three boxes in a row with a mark beside them that tells what happens to the gaps. Here vertical
// means that the boxes are stacked from top to bottom, unlike in Bars, where it means upright bars
// side by side. The mode numbers are also the positions in spacingNames in Pictures, so the two
// must change together.
void Spacing(QPainter& p, bool vertical, int mode)
{
    // mode: 0 equal, 1 increase, 2 decrease, 3 remove
    const double gap = mode == 1 ? 3.5 : (mode == 2 ? 1.5 : (mode == 3 ? 0 : 2.5));
    double size = 3;
    double total = 3 * size + 2 * gap;
    // Centres the whole row on 8, so the middle box stands at 6.5 in every mode and only the outer
    // ones move. The wider gap of 3.5 gives a total of 16 and boxes at 0, 6.5 and 13, which just
    // fills the picture: a larger gap or box would be cut off. With no gap the boxes touch at 3.5,
    // 6.5 and 9.5.
    double start = 8 - total / 2;
    for (int i = 0; i < 3; ++i) {
        double at = start + i * (size + gap);
        QRectF r = vertical ? QRectF(4, at, 8, size) : QRectF(at, 4, size, 8);
        SmallBox(p, r);
    }
    p.setPen(QPen(mode == 3 ? Red : Blue, 1));
    // Arrows pointing away from the middle stand for a growing gap, arrows pointing towards it for
    // a shrinking one. Mode 0 has two short ticks instead, at 6 and 10, which lie within its gaps
    // of 4 to 6.5 and 9.5 to 12. Mode 3 gets no mark: the touching boxes say it.
    if (vertical) {
        if (mode == 1) { Arrow(p, {14, 8}, {14, 1.5}, Blue, 1); Arrow(p, {14, 8}, {14, 14.5}, Blue, 1); }
        if (mode == 2) { Arrow(p, {14, 1.5}, {14, 7}, Blue, 1); Arrow(p, {14, 14.5}, {14, 9}, Blue, 1); }
        if (mode == 0) { p.drawLine(QPointF(13, 6), QPointF(15, 6)); p.drawLine(QPointF(13, 10), QPointF(15, 10)); }
    } else {
        if (mode == 1) { Arrow(p, {8, 14}, {1.5, 14}, Blue, 1); Arrow(p, {8, 14}, {14.5, 14}, Blue, 1); }
        if (mode == 2) { Arrow(p, {1.5, 14}, {7, 14}, Blue, 1); Arrow(p, {14.5, 14}, {9, 14}, Blue, 1); }
        if (mode == 0) { p.drawLine(QPointF(6, 13), QPointF(6, 15)); p.drawLine(QPointF(10, 13), QPointF(10, 15)); }
    }
}

// A box between two red arrows inside a frame. The frame tells the two families apart: a solid
// dark one for the page, a dashed blue one for the schema. The arrow tips stop 1 unit short of the
// box, at 4.5 and 11.5 against its edges at 5.5 and 10.5, so moving the box means moving them too.
void Center(QPainter& p, bool vertical, bool page)
{
    p.setPen(QPen(page ? Ink : Blue, 1, page ? Qt::SolidLine : Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 15, 15));
    SmallBox(p, vertical ? QRectF(4.5, 5.5, 7, 5) : QRectF(5.5, 4.5, 5, 7));
    if (vertical) {
        Arrow(p, {8, 1}, {8, 4.5}, Red, 1);
        Arrow(p, {8, 15}, {8, 11.5}, Red, 1);
    } else {
        Arrow(p, {1, 8}, {4.5, 8}, Red, 1);
        Arrow(p, {15, 8}, {11.5, 8}, Red, 1);
    }
}

// Magnifying glass with a sign inside: mode 0 a minus, mode 1 the digit 1, mode 2 a plus.
void Lens(QPainter& p, int mode)
{
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(Paper);
    p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
    p.setPen(QPen(Ink, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
    p.setPen(QPen(Blue, 1.5));
    // The minus and the plus share the horizontal stroke; mode 2 adds the upright one to it.
    if (mode != 1)
        p.drawLine(QPointF(4.5, 6.5), QPointF(8.5, 6.5));
    if (mode == 2)
        p.drawLine(QPointF(6.5, 4.5), QPointF(6.5, 8.5));
    if (mode == 1) {
        p.setPen(QPen(Blue, 1.2));
        // The digit has to fit a field 9 units wide, which relies on the 8 pixel font that main
        // sets on the painter.
        p.drawText(QRectF(2, 2, 9, 9), Qt::AlignCenter, QStringLiteral("1"));
    }
}

// Padlock, its shackle drawn first so that the gold body covers the lower ends.
void Lock(QPainter& p, bool locked)
{
    p.setPen(QPen(Ink, 1.6));
    p.setBrush(Qt::NoBrush);
    QRectF shackle(4.5, 1.5, 7, 9);
    // Arc angles are in sixteenths of a degree, counted from three o'clock against the clock, so 0
    // and 180 * 16 give the upper half of the ellipse. That half ends at the rectangle's middle
    // height, 1.5 + 9 / 2 = 6, which is where the legs of the closed lock start; they run to 8,
    // below the body's top edge at 7.5.
    if (locked)
        p.drawArc(shackle, 0, 180 * 16);
    else
        p.drawArc(shackle.translated(4, -1), 0, 180 * 16);
    p.drawLine(QPointF(4.5, 6), QPointF(4.5, 8));
    if (locked)
        p.drawLine(QPointF(11.5, 6), QPointF(11.5, 8));
    p.setBrush(Gold);
    p.setPen(QPen(Ink, 1));
    p.drawRect(QRectF(2.5, 7.5, 11, 7));
}

// Check box or radio button in its states: bold thickens the frame and the mark, disabled turns
// both grey. With radio set any mark other than 0 gives the same dot, so tick and cross differ
// only for check boxes.
void Check(QPainter& p, QRectF frame, bool bold, int mark, bool radio, bool disabled = false)
{
    // mark: 0 none, 1 tick, 2 cross
    QColor ink = disabled ? Grey : Ink;
    p.setPen(QPen(ink, bold ? 2 : 1));
    p.setBrush(Paper);
    if (radio)
        p.drawEllipse(frame);
    else
        p.drawRect(frame);
    if (mark == 0)
        return;
    if (radio) {
        p.setBrush(ink);
        p.setPen(Qt::NoPen);
        p.drawEllipse(frame.center(), frame.width() / 4, frame.height() / 4);
        return;
    }
    p.setPen(QPen(mark == 1 ? (disabled ? Grey : Green) : (disabled ? Grey : Red), bold ? 2 : 1.4));
    // The mark keeps 2.5 units away from the frame. The frame from 2.5 to 13.5 that Pictures
    // passes leaves 5 to 11, and the tick then runs from (5, 8) down to (7.5, 11) and up to (11,
    // 5).
    QRectF in = frame.adjusted(2.5, 2.5, -2.5, -2.5);
    if (mark == 1) {
        p.drawLine(QPointF(in.left(), in.center().y()), QPointF(in.center().x() - 0.5, in.bottom()));
        p.drawLine(QPointF(in.center().x() - 0.5, in.bottom()), QPointF(in.right(), in.top()));
    } else {
        p.drawLine(in.topLeft(), in.bottomRight());
        p.drawLine(in.topRight(), in.bottomLeft());
    }
}

// Windows with a blue title strip, painted in list order: where they overlap, the last one is in
// front, as the cascade picture needs.
void Windows(QPainter& p, const QList<QRectF>& rects)
{
    for (const QRectF& r : rects) {
        p.setPen(QPen(Ink, 1));
        p.setBrush(Paper);
        p.drawRect(r);
        p.fillRect(QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 0.5, 2), Blue);
    }
}

// Two boxes in opposite corners and the line between them, either with one right angle or as a
// curve. The curve's ends, (5.5, 3) and (10.5, 13), are repeated in the "ResetForeignKeyEndPoints"
// entry, which puts its red dots on them.
void Connector(QPainter& p, bool straight)
{
    SmallBox(p, QRectF(0.5, 0.5, 5, 5));
    SmallBox(p, QRectF(10.5, 10.5, 5, 5));
    p.setPen(QPen(Blue, 1.4));
    // SmallBox has left its fill as the brush, and drawPath fills an open path as if it were
    // closed; without this the curve would get a filled belly.
    p.setBrush(Qt::NoBrush);
    if (straight) {
        p.drawLine(QPointF(5.5, 3), QPointF(13, 3));
        p.drawLine(QPointF(13, 3), QPointF(13, 10.5));
    } else {
        QPainterPath path;
        path.moveTo(5.5, 3);
        path.cubicTo(12, 1, 4, 14, 10.5, 13);
        p.drawPath(path);
    }
}

// The key becomes the file name without its extension, so renaming a key renames the PNG, and a
// key assigned twice silently keeps only the later drawing. The functions run after this one has
// returned; whatever they capture from here must therefore be captured by value, as mode and frame
// are.
std::map<QString, std::function<void(QPainter&)>> Pictures()
{
    std::map<QString, std::function<void(QPainter&)>> m;
    m["FileNew"] = [](QPainter& p) { Page(p); p.setPen(QPen(Gold, 1.5)); p.drawLine(QPointF(12, 1), QPointF(15, 4)); p.drawLine(QPointF(15, 1), QPointF(12, 4)); };
    m["FileOpen"] = [](QPainter& p) {
        p.setPen(QPen(Ink, 1)); p.setBrush(Gold);
        p.drawRect(QRectF(0.5, 4.5, 13, 10));
        QPolygonF flap; flap << QPointF(2.5, 8.5) << QPointF(15.5, 8.5) << QPointF(13.5, 14.5) << QPointF(0.5, 14.5);
        p.setBrush(QColor(245, 205, 90)); p.drawPolygon(flap);
        Arrow(p, {9, 6}, {13, 1.5}, Green, 1.2); };
    m["FileSave"] = [](QPainter& p) {
        p.setPen(QPen(Ink, 1)); p.setBrush(Blue); p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(Paper); p.drawRect(QRectF(4.5, 1.5, 7, 5)); p.setBrush(Grey); p.drawRect(QRectF(4.5, 9.5, 7, 5)); };
    m["Print"] = [](QPainter& p) {
        p.setPen(QPen(Ink, 1)); p.setBrush(Paper); p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(Grey); p.drawRect(QRectF(1.5, 6.5, 13, 6)); p.setBrush(Paper); p.drawRect(QRectF(4.5, 10.5, 7, 4)); };
    m["PrintPreview"] = [](QPainter& p) { Page(p, QRectF(1.5, 1.5, 9, 13)); p.setPen(QPen(Ink, 1.2)); p.setBrush(QColor(200, 225, 255)); p.drawEllipse(QPointF(10, 9), 3, 3); p.setPen(QPen(Ink, 2)); p.drawLine(QPointF(12, 11), QPointF(15, 14.5)); };
    m["EditUndo"] = [](QPainter& p) { QPainterPath path; path.moveTo(3, 7); path.cubicTo(8, 2, 16, 5, 12, 13); p.setPen(QPen(Blue, 1.8)); p.setBrush(Qt::NoBrush); p.drawPath(path); Arrow(p, {5, 5}, {2.5, 7.5}, Blue, 1.8); };
    m["EditRedo"] = [](QPainter& p) { QPainterPath path; path.moveTo(13, 7); path.cubicTo(8, 2, 0, 5, 4, 13); p.setPen(QPen(Blue, 1.8)); p.setBrush(Qt::NoBrush); p.drawPath(path); Arrow(p, {11, 5}, {13.5, 7.5}, Blue, 1.8); };
    m["EditCut"] = [](QPainter& p) {
        p.setPen(QPen(Ink, 1.3)); p.drawLine(QPointF(5, 1), QPointF(10.5, 11)); p.drawLine(QPointF(11, 1), QPointF(5.5, 11));
        p.setBrush(Qt::NoBrush); p.setPen(QPen(Red, 1.4)); p.drawEllipse(QPointF(4, 12.5), 2.3, 2.3); p.drawEllipse(QPointF(12, 12.5), 2.3, 2.3); };
    m["EditCopy"] = [](QPainter& p) { Page(p, QRectF(1.5, 1.5, 8, 10)); Page(p, QRectF(6.5, 4.5, 8, 10)); };
    m["EditPaste"] = [](QPainter& p) {
        p.setPen(QPen(Ink, 1)); p.setBrush(QColor(190, 140, 80)); p.drawRect(QRectF(1.5, 2.5, 10, 12));
        p.setBrush(Grey); p.drawRect(QRectF(4.5, 1.5, 4, 2)); Page(p, QRectF(7.5, 6.5, 7, 8)); };
    m["EditSearch"] = [](QPainter& p) { Page(p, QRectF(1.5, 1.5, 9, 13)); p.setPen(QPen(Ink, 1.2)); p.setBrush(QColor(200, 225, 255)); p.drawEllipse(QPointF(10, 8), 3.2, 3.2); p.setPen(QPen(Ink, 2)); p.drawLine(QPointF(12.2, 10.2), QPointF(15, 13.5)); };
    m["EditDelete"] = [](QPainter& p) { p.setPen(QPen(Red, 2.6, Qt::SolidLine, Qt::RoundCap)); p.drawLine(QPointF(3, 3), QPointF(13, 13)); p.drawLine(QPointF(13, 3), QPointF(3, 13)); };
    m["InsertComment"] = [](QPainter& p) {
        p.setPen(QPen(Ink, 1)); p.setBrush(QColor(255, 250, 190)); p.drawRect(QRectF(0.5, 1.5, 12, 8));
        p.setPen(QPen(Grey, 1)); p.drawLine(QPointF(2.5, 4), QPointF(10.5, 4)); p.drawLine(QPointF(2.5, 6.5), QPointF(8.5, 6.5)); Plus(p); };
    m["InsertForeignKey"] = [](QPainter& p) { TableGlyph(p, QRectF(0.5, 0.5, 6, 7)); TableGlyph(p, QRectF(7.5, 0.5, 6, 7)); p.setPen(QPen(Blue, 1.2)); p.drawLine(QPointF(6.5, 4), QPointF(7.5, 4)); Plus(p); };
    m["InsertStoredProcedure"] = [](QPainter& p) {
        p.setPen(QPen(Ink, 1)); p.setBrush(QColor(235, 225, 255)); p.drawRect(QRectF(0.5, 0.5, 12, 9));
        p.setPen(QPen(Blue, 1.2)); p.drawText(QRectF(0.5, 0.5, 12, 9), Qt::AlignCenter, QStringLiteral("{ }")); Plus(p); };
    m["InsertTable"] = [](QPainter& p) { TableGlyph(p, QRectF(0.5, 0.5, 11, 10)); Plus(p); };
    m["InsertUniqueConstraint"] = [](QPainter& p) {
        TableGlyph(p, QRectF(0.5, 0.5, 11, 10)); p.setPen(QPen(Gold, 2)); p.drawLine(QPointF(3, 6), QPointF(9, 6)); Plus(p); };
    m["InsertView"] = [](QPainter& p) {
        p.setPen(QPen(Ink, 1)); p.setBrush(QColor(225, 245, 225)); p.drawRect(QRectF(0.5, 0.5, 11, 10));
        p.setBrush(Paper); p.drawEllipse(QPointF(6, 5.5), 4, 2.5); p.setBrush(Ink); p.drawEllipse(QPointF(6, 5.5), 1.2, 1.2); Plus(p); };
    // This picture and the next use the same three boxes in the same places. Only the moment at
    // which the blue one is drawn differs: last here, so it lies on top, and first there, so the
    // others cover it.
    m["BringToFront"] = [](QPainter& p) { SmallBox(p, QRectF(0.5, 0.5, 9, 9), QColor(200, 200, 200)); SmallBox(p, QRectF(6.5, 6.5, 9, 9), QColor(255, 220, 120)); SmallBox(p, QRectF(3.5, 3.5, 9, 9), QColor(120, 170, 240)); };
    m["SendToBack"] = [](QPainter& p) { SmallBox(p, QRectF(3.5, 3.5, 9, 9), QColor(120, 170, 240)); SmallBox(p, QRectF(0.5, 0.5, 9, 9), QColor(200, 200, 200)); SmallBox(p, QRectF(6.5, 6.5, 9, 9), QColor(255, 220, 120)); };
    m["AlignLefts"] = [](QPainter& p) { Bars(p, false, 0); };
    m["AlignCenters"] = [](QPainter& p) { Bars(p, false, 1); };
    m["AlignRights"] = [](QPainter& p) { Bars(p, false, 2); };
    m["AlignTops"] = [](QPainter& p) { Bars(p, true, 0); };
    m["AlignMiddles"] = [](QPainter& p) { Bars(p, true, 1); };
    m["AlignBottoms"] = [](QPainter& p) { Bars(p, true, 2); };
    const char* spacingNames[] = {"Equal", "Increase", "Decrease", "Remove"};
    // Makes eight entries, two for each mode, such as "EqualHorizontalSpacing" for mode 0 and
    // "RemoveVerticalSpacing" for mode 3.
    for (int mode = 0; mode < 4; ++mode) {
        m[QString::fromLatin1(spacingNames[mode]) + QStringLiteral("HorizontalSpacing")] = [mode](QPainter& p) { Spacing(p, false, mode); };
        m[QString::fromLatin1(spacingNames[mode]) + QStringLiteral("VerticalSpacing")] = [mode](QPainter& p) { Spacing(p, true, mode); };
    }
    m["CenterPageHorizontal"] = [](QPainter& p) { Center(p, false, true); };
    m["CenterPageVertical"] = [](QPainter& p) { Center(p, true, true); };
    m["CenterSchemaHorizontal"] = [](QPainter& p) { Center(p, false, false); };
    m["CenterSchemaVertical"] = [](QPainter& p) { Center(p, true, false); };
    m["StraightenForeignKeyLines"] = [](QPainter& p) { Connector(p, true); };
    m["ResetForeignKeyEndPoints"] = [](QPainter& p) { Connector(p, false); p.setBrush(Red); p.setPen(Qt::NoPen); p.drawEllipse(QPointF(5.5, 3), 1.5, 1.5); p.drawEllipse(QPointF(10.5, 13), 1.5, 1.5); };
    m["Locked"] = [](QPainter& p) { Lock(p, true); };
    m["Unlocked"] = [](QPainter& p) { Lock(p, false); };
    m["Properties"] = [](QPainter& p) {
        Page(p, QRectF(1.5, 0.5, 11, 15)); p.setPen(QPen(Blue, 1));
        // Four rows, at 4.5, 7.5, 10.5 and 13.5, each a short stroke and a longer one beside it.
        for (double y = 4.5; y < 14; y += 3) { p.drawLine(QPointF(3.5, y), QPointF(5.5, y)); p.drawLine(QPointF(7, y), QPointF(10.5, y)); } };
    m["ZoomOut"] = [](QPainter& p) { Lens(p, 0); };
    m["Zoom"] = [](QPainter& p) { Lens(p, 1); };
    m["ZoomIn"] = [](QPainter& p) { Lens(p, 2); };
    m["Refresh"] = [](QPainter& p) {
        // Starts at 30 degrees and sweeps 300, which leaves a gap of 60 degrees on the right; the
        // arrow head sits at the upper end of that gap.
        p.setPen(QPen(Green, 1.8)); p.setBrush(Qt::NoBrush); p.drawArc(QRectF(2.5, 2.5, 11, 11), 30 * 16, 300 * 16);
        Arrow(p, {11, 2.5}, {13.5, 5}, Green, 1.8); };
    m["WindowNext"] = [](QPainter& p) { Windows(p, {QRectF(0.5, 3.5, 9, 9)}); Arrow(p, {9, 8}, {15, 8}, Green); };
    m["WindowPrevious"] = [](QPainter& p) { Windows(p, {QRectF(6.5, 3.5, 9, 9)}); Arrow(p, {7, 8}, {1, 8}, Green); };
    m["WindowCascade"] = [](QPainter& p) { Windows(p, {QRectF(0.5, 0.5, 9, 8), QRectF(3.5, 3.5, 9, 8), QRectF(6.5, 6.5, 9, 8)}); };
    m["WindowTileHorizontally"] = [](QPainter& p) { Windows(p, {QRectF(0.5, 0.5, 15, 7), QRectF(0.5, 8.5, 15, 7)}); };
    m["WindowTileVertically"] = [](QPainter& p) { Windows(p, {QRectF(0.5, 0.5, 7, 15), QRectF(8.5, 0.5, 7, 15)}); };
    m["Top"] = [](QPainter& p) { p.setPen(QPen(Blue, 2)); p.drawLine(QPointF(3, 2), QPointF(13, 2)); Arrow(p, {8, 14}, {8, 4}, Blue, 2); };
    m["Up"] = [](QPainter& p) { Arrow(p, {8, 14}, {8, 2}, Blue, 2); };
    m["Insert"] = [](QPainter& p) { p.setPen(QPen(Green, 2.4)); p.drawLine(QPointF(8, 2.5), QPointF(8, 13.5)); p.drawLine(QPointF(2.5, 8), QPointF(13.5, 8)); };
    m["Down"] = [](QPainter& p) { Arrow(p, {8, 2}, {8, 14}, Blue, 2); };
    m["Bottom"] = [](QPainter& p) { p.setPen(QPen(Blue, 2)); p.drawLine(QPointF(3, 14), QPointF(13, 14)); Arrow(p, {8, 2}, {8, 12}, Blue, 2); };
    m["Pinned"] = [](QPainter& p) {
        p.setPen(QPen(Ink, 1)); p.setBrush(QColor(120, 170, 240)); p.drawRect(QRectF(5.5, 1.5, 5, 7));
        p.drawLine(QPointF(3.5, 8.5), QPointF(12.5, 8.5)); p.setPen(QPen(Ink, 1.4)); p.drawLine(QPointF(8, 9), QPointF(8, 15)); };
    m["UnPinned"] = [](QPainter& p) {
        p.setPen(QPen(Ink, 1)); p.setBrush(QColor(120, 170, 240)); p.drawRect(QRectF(1.5, 5.5, 7, 5));
        p.drawLine(QPointF(8.5, 3.5), QPointF(8.5, 12.5)); p.setPen(QPen(Ink, 1.4)); p.drawLine(QPointF(9, 8), QPointF(15, 8)); };
    m["VerticalSize"] = [](QPainter& p) { Arrow(p, {8, 8}, {8, 1.5}, Ink, 1.2); Arrow(p, {8, 8}, {8, 14.5}, Ink, 1.2); };
    m["HorizontalSize"] = [](QPainter& p) { Arrow(p, {8, 8}, {1.5, 8}, Ink, 1.2); Arrow(p, {8, 8}, {14.5, 8}, Ink, 1.2); };
    m["Checkmark"] = [](QPainter& p) { p.setPen(QPen(Green, 2.2, Qt::SolidLine, Qt::RoundCap)); p.drawLine(QPointF(3, 8), QPointF(6.5, 12)); p.drawLine(QPointF(6.5, 12), QPointF(13, 3.5)); };
    m["ValidateSyntax"] = [](QPainter& p) {
        Page(p, QRectF(1.5, 1.5, 9, 13));
        p.setPen(QPen(Grey, 1)); for (double y : {4.5, 7.5, 10.5}) p.drawLine(QPointF(3.5, y), QPointF(8.5, y));
        p.setPen(QPen(Green, 2.2, Qt::SolidLine, Qt::RoundCap)); p.drawLine(QPointF(7, 10), QPointF(10, 13.5)); p.drawLine(QPointF(10, 13.5), QPointF(14.5, 6)); };
    const QRectF frame(2.5, 2.5, 11, 11);
    // Draws nothing on purpose: the file is still written, as a fully transparent picture.
    m["Blank"] = [](QPainter&) {};
    m["UnCheckedBold"] = [frame](QPainter& p) { Check(p, frame, true, 0, false); };
    m["UnChecked"] = [frame](QPainter& p) { Check(p, frame, false, 0, false); };
    m["Checked"] = [frame](QPainter& p) { Check(p, frame, false, 1, false); };
    m["XedBold"] = [frame](QPainter& p) { Check(p, frame, true, 2, false); };
    m["Xed"] = [frame](QPainter& p) { Check(p, frame, false, 2, false); };
    m["XedDisabled"] = [frame](QPainter& p) { Check(p, frame, false, 2, false, true); };
    m["UnSelectedRadioBold"] = [frame](QPainter& p) { Check(p, frame, true, 0, true); };
    m["SelectedRadioBold"] = [frame](QPainter& p) { Check(p, frame, true, 1, true); };
    m["UnSelectedRadio"] = [frame](QPainter& p) { Check(p, frame, false, 0, true); };
    m["SelectedRadio"] = [frame](QPainter& p) { Check(p, frame, false, 1, true); };
    m["SortAscending"] = [](QPainter& p) { p.setPen(Qt::NoPen); p.setBrush(Grey); QPolygonF t; t << QPointF(8, 4) << QPointF(13, 11) << QPointF(3, 11); p.drawPolygon(t); };
    m["SortDescending"] = [](QPainter& p) { p.setPen(Qt::NoPen); p.setBrush(Grey); QPolygonF t; t << QPointF(3, 5) << QPointF(13, 5) << QPointF(8, 12); p.drawPolygon(t); };
    return m;
}

// The program's icon: two tables of a diagram and the key line between them.
void ApplicationIcon(QPainter& p)
{
    // Pen widths and insets are fractions of a grid unit because this drawing is also enlarged:
    // the pen of 0.8 is 12.8 pixels wide in the 256 pixel icon.
    p.setPen(QPen(QColor(30, 60, 130), 0.8));
    p.setBrush(QColor(70, 120, 210));
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 2.5, 2.5);
    const auto table = [&p](QRectF r) {
        p.setPen(QPen(Ink, 0.6));
        p.setBrush(Paper);
        p.drawRect(r);
        p.fillRect(QRectF(r.left() + 0.3, r.top() + 0.3, r.width() - 0.6, 2), Gold);
        p.setPen(QPen(Grey, 0.5));
        // Rows start below the gold header and stop 0.4 above the bottom edge. The second table,
        // from 7 to 13.5, gets lines at 10.6 and 12.1; the next would be at 13.6, past the limit
        // of 13.1.
        for (double y = r.top() + 3.6; y < r.bottom() - 0.4; y += 1.5)
            p.drawLine(QPointF(r.left() + 1, y), QPointF(r.right() - 1, y));
    };
    table(QRectF(2, 2.5, 6, 7));
    table(QRectF(8.5, 7, 5.5, 6.5));
    // Leaves the first table at its lower edge (y = 9.5) and meets the second at its left edge (x
    // = 8.5), so these points have to move with the two rectangles above.
    p.setPen(QPen(Paper, 0.9));
    p.drawLine(QPointF(5, 9.5), QPointF(5, 11.5));
    p.drawLine(QPointF(5, 11.5), QPointF(8.5, 11.5));
}

} // namespace

// Writes every picture into the folder given as the first argument, or into the current one
// without it, replacing files of the same name. The first file that can't be saved ends the run
// with exit code 1; the ones already written stay.
int main(int argc, char** argv)
{
    // Has to exist before anything is painted: Qt's fonts, used by the pictures with text, need a
    // running QGuiApplication.
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    for (const auto& [key, draw] : Pictures()) {
        QImage image(16, 16, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, so without this fill the unpainted parts would be
        // random instead of transparent.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QFont font = painter.font();
        // Set in pixels, not points, so that the text keeps its size on the 16 pixel grid whatever
        // the screen resolution reported by the platform.
        font.setPixelSize(8);
        painter.setFont(font);
        draw(painter);
        // Ends the painting before the image is saved, while the painter itself still exists until
        // the end of the loop body.
        painter.end();
        // The folder is not created here; if it is missing, save returns false and the run stops.
        // The file type follows from the ".png" ending.
        if (!image.save(folder + QLatin1Char('/') + key + QStringLiteral(".png")))
            return 1;
    }
    for (const int size : {16, 32, 48, 256}) {
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Maps the 16 unit grid onto the whole image before anything is drawn, so each size is
        // painted afresh from the shapes rather than enlarged from a small picture. At 48 pixels
        // one unit is 3 pixels.
        painter.scale(size / 16.0, size / 16.0);
        ApplicationIcon(painter);
        painter.end();
        if (!image.save(folder + QStringLiteral("/Tablewright-%1.png").arg(size)))
            return 1;
    }
    return 0;
}

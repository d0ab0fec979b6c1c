#pragma once
// The application's printers: the installed printers by device name and the
// current printer, on which every print command draws. The installed printers
// are what the last Refresh read: the menu state and every print command call
// it, so a printer added or removed while the program runs shows at their next
// call, while drawing and layout (which ask for the printer's margins) never
// wait on the print system. Every measure is in
// twips (1440 to the inch): Width and Height are the sheet in the current
// orientation, ScaleWidth and ScaleHeight its printable area, whose top-left
// corner is the origin of every drawing call. The settings applied to the
// current printer stay on it until the next ones; it also holds the font and
// colour of printed texts. main.cpp makes one over the system's printers and
// installs it; tests install PDF printers that write each printer document
// to its own file.

#include <QColor>
#include <QImage>
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class CPrinterDialog;
class QPrinter;

// A printer the tests install: PDF output with a known paper and margins.
struct udtTestPrinter {
    QString strName;
    QPageSize pageSize = QPageSize(QPageSize::Letter);
    // The edges it cannot print on, in points.
    QMarginsF margins;
    int32_t lngResolution = 150;
};

class CPrinter {
public:
    // With systemPrinters the installed printers are the system's; without,
    // there are none until the tests set their own.
    explicit CPrinter(bool systemPrinters);
    ~CPrinter();
    CPrinter(const CPrinter&) = delete;
    CPrinter& operator=(const CPrinter&) = delete;

    // Tests: these PDF printers in place of the installed ones, the first
    // current; each printer document goes to a new file in the folder.
    void SetTestPrinters(const std::vector<udtTestPrinter>& printers, const QString& folder);
    // Tests: a PDF printer installed while the program runs; the current
    // printer stays (with none yet, it becomes the current one at the next
    // Refresh).
    void AddTestPrinter(const udtTestPrinter& printer);
    // The files the test printers wrote, first to last (discarded ones are gone).
    const QStringList& WrittenFiles() const { return m_writtenFiles; }

    // ---- the installed printers ----
    // Reads the installed printers and keeps the current one while it is
    // still installed (or a document is being printed on it); otherwise the
    // default printer, or the first, becomes current.
    void Refresh();
    const QStringList& PrinterNames() const { return m_names; }
    int32_t PrinterCount() const { return static_cast<int32_t>(m_names.size()); }
    // Makes the installed printer of that device name (any letter case) the
    // current one, with its own default settings; an unknown name leaves the
    // current printer. False when nothing matched.
    bool SelectPrinter(const QString& deviceName);

    // ---- the current printer ----
    // Null when no printer is installed. A current printer that has gone
    // gives way to the default one (or the first) at the next Refresh.
    QPrinter* CurrentPrinter() const { return m_printer.get(); }
    bool HasPrinter() const { return m_printer != nullptr; }
    QString DeviceName() const;
    int32_t Copies() const;
    void SetCopies(int32_t copies);
    // 1 portrait, 2 landscape.
    int32_t Orientation() const;
    // The dialog's choice: paper, orientation, copies, colour, duplex,
    // paper source and resolution (the printer is chosen by SelectPrinter).
    void ApplySettings(const CPrinterDialog& settings);
    // The same settings read from the current printer into the dialog.
    void ReadSettings(CPrinterDialog& settings) const;
    // Paper and orientation alone (the preview sizes its sheet by them).
    void ApplyPaper(const CPrinterDialog& settings);

    double Width() const;
    double Height() const;
    double ScaleWidth() const;
    double ScaleHeight() const;
    // Device pixels per inch of the current printer (0 without one).
    int32_t Resolution() const;

    // ---- the font and colour of printed texts ----
    QString strFontName;
    double sngFontSize = 9.0;
    QColor ForeColor = Qt::black;
    QFont Font() const;

    // ---- one printer document ----
    bool StartDoc();
    bool NewPage();
    // Ends the document, which sends it to the printer.
    bool EndDoc();
    // Discards the document: nothing of it is printed (no file is left).
    void KillDoc();
    bool IsPrinting() const { return m_painter.isActive(); }

    // ---- drawing, in twips from the printable area's top-left corner ----
    // The image part of widthTwips by heightTwips from its top-left corner,
    // 1:1 (one image pixel takes the screen's size of a pixel), unsmoothed.
    void PaintPicture(const QImage& image, double x, double y, double widthTwips, double heightTwips);
    // A line with a one-device-pixel pen.
    void DrawLine(double x1, double y1, double x2, double y2, const QColor& color);
    // The text in the printer's font and colour, top-left corner at (x, y).
    void PrintText(const QString& text, double x, double y);
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;

    // Twips to device pixels of the current printer.
    double ToDevice(double twips) const;

private:
    enum class PrinterSource { None, System, Test };
    void MakeCurrent(int32_t index);

    PrinterSource m_source = PrinterSource::None;
    // What the last Refresh read; the current printer is an index into it.
    QStringList m_names;
    std::vector<udtTestPrinter> m_testPrinters;
    QString m_testFolder;
    int32_t m_current = -1;
    int32_t m_documentCount = 0;
    QString m_openFile;
    QStringList m_writtenFiles;
    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
};

// The installed printers (never null: one without printers when none is
// installed). Installing nullptr puts the default back; the caller keeps
// ownership of what it installs.
CPrinter& Printer();
void InstallPrinter(CPrinter* printer);

#pragma once
// The print preview: one printed sheet at a time at four zoom levels, with
// page buttons, the page box, scroll bars, keys and the wheel, and Print and
// Setup from inside (each through a print controller of its own). Each page
// is composed on a scratch pad from the boxes' display buffers and the
// connectors, placed at the margin of the sheet, and given margin marks, the
// header and footer and a drop shadow. The printer choice travels in and
// back out (GetLastPrinterDialog).
//
// One form in three files: the frame, zoom, pages, scrolling and printing in
// frmPrintPreview.cpp, the keys and the wheel in frmPrintPreview.Keys.cpp,
// the rendered page in frmPrintPreview.Render.cpp.

#include "CDialogForm.h"

#include <QFont>
#include <QImage>

#include <cstdint>
#include <memory>

class CDatabaseSchema;
class CPrinterDialog;

namespace Ui {
class frmPrintPreview;
}

class frmPrintPreview : public CDialogForm {
    Q_OBJECT
public:
    explicit frmPrintPreview(QWidget* parent = nullptr);
    ~frmPrintPreview() override;

    // The document and the kept printer choice (may be null, copied). Without
    // a document the failure is shown and the window hides when shown.
    void SetFormValues(CDatabaseSchema* document, const CPrinterDialog* printerDialog);
    // The printer choice as last used, handed over (null for none).
    std::unique_ptr<CPrinterDialog> GetLastPrinterDialog();
    // Whether Print or Setup inside replaced the choice handed in.
    bool blnPrinterChanged() const { return m_blnPrinterChanged; }

    float sngZoomPercentage() const;
    int32_t intPreviewZoomLevel() const { return m_intPreviewZoomLevel; }
    int32_t lngCurrentPageNumber() const { return m_lngCurrentPageNumber; }
    void SetCurrentPageNumber(int32_t& page);
    void ConfigurePageFunctionality();
    void Zoom(int32_t level);

    // Renders the page (clamped, written back) into the preview picture.
    void PrintPreviewDatabaseSchema(int32_t& page);
    // The page size in diagram pixels.
    float sngPageHeight() const;
    float sngPageWidth() const;
    // The rendered sheet (the picture's inner drawing area).
    const QImage& PreviewImage() const { return m_picture; }

    void btnFirst_Click();
    void btnPrevious_Click();
    void btnNext_Click();
    void btnLast_Click();
    void btnZoomIn_Click();
    void btnZoomOut_Click();
    void btnNormal_Click();
    void btnPrintSetup_Click();
    void PrintDatabaseSchema();
    void btnClose_Click();
    // Close, Esc, the close box and Alt+F4 hide the window.
    void btnCancel_Click() override { btnClose_Click(); }

    Ui::frmPrintPreview* ui() const { return m_ui.get(); }

protected:
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The designed size, which the view area (placed by hand) cannot give.
    QSize sizeHint() const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SizeControlsToForm();
    void SetScrollbars();
    void ConfigureZoomFunctionality();
    void DrawDropShadow();
    void MovePicture();
    bool HandleKeyDown(int key, Qt::KeyboardModifiers modifiers);
    bool HandleZoomKeyDown(int key, bool ctrlAlone);
    bool HandleScrollKeyDown(int key, bool ctrlAlone, bool noModifier, bool& consumed);
    void HandleMouseWheelEvent(int delta, Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
    void ValidatePageNumber();
    void RunPrintCommand(bool setupOnly);
    int32_t PageCount() const;

    // Page rendering.
    void ComposeScratchPad(QImage& pad, float left, float top) const;
    void TransferScratchPadToPrintPreview(QPainter& painter, const QImage& pad) const;
    void PrintMarginMarkers(QPainter& painter) const;
    void PrintHeaderAndFooter(QPainter& painter);
    QImage PrintTextOnScratchPad(const QString& text);
    void TransferText(QPainter& painter, const QImage& text, double offset, bool header) const;

    std::unique_ptr<Ui::frmPrintPreview> m_ui;
    CDatabaseSchema* m_document = nullptr;
    std::unique_ptr<CPrinterDialog> m_printerDialog;
    bool m_blnPrinterChanged = false;
    bool m_blnInvalid = false;
    int32_t m_lngCurrentPageNumber = 1;
    int32_t m_intPreviewZoomLevel = -1;
    int32_t m_lngPreviewTop = 0;
    int32_t m_lngPreviewLeft = 0;
    bool m_blnPageBoxHasFocus = false;
    bool m_blnActivated = false;
    bool m_blnValidating = false;
    QImage m_picture;
    // The scratch pad's font for header and footer texts.
    QFont m_padFont;
};

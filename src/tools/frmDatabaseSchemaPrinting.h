#pragma once
// The print job and its progress window "Print Progress". Shown modally, it
// prints the page range copy after copy, each copy as one printer document
// on the application's current printer: every page is composed from the
// boxes' display buffers and the connectors on a white scratch pad, painted
// inside the margins, and given its margin marks and, when the page setup
// asks for them, a header and a footer. Cancel (or the close box) asks, and
// is served while events run: in the wait after each copy, whose document is
// then discarded. The window hides itself when the job has ended.

#include "CDialogForm.h"

#include <QImage>

#include <cstdint>
#include <memory>

class CDatabaseSchema;

namespace Ui {
class frmDatabaseSchemaPrinting;
}

class frmDatabaseSchemaPrinting : public CDialogForm {
    Q_OBJECT
public:
    explicit frmDatabaseSchemaPrinting(QWidget* parent = nullptr);
    ~frmDatabaseSchemaPrinting() override;

    // The document and the range to print; without a document the failure
    // is shown and nothing is kept (False).
    bool SetFormValues(CDatabaseSchema* document, int32_t fromPage, int32_t toPage);

    bool blnCancelFlag() const { return m_blnCancelFlag; }
    void setBlnCancelFlag(bool value) { m_blnCancelFlag = value; }
    // The job failed (reported as a failure, never as a cancellation).
    bool blnFailed() const { return m_blnFailed; }
    int32_t intCopies() const { return m_intCopies; }

    // Asks "Cancel Printing?"; Yes sets the cancel flag. The window stays.
    void btnCancel_Click() override;

    Ui::frmDatabaseSchemaPrinting* ui() const { return m_ui.get(); }

    // Draws the page whose origin (unzoomed diagram pixels) is left, top
    // onto the pad, back to front: connectors, comments, views in creation
    // order, tables. Hidden boxes and their connectors are left out.
    static void ComposePage(CDatabaseSchema& document, QImage& pad, float left, float top);

protected:
    void Form_Activate() override;

private:
    void SetupPrint();
    void ConfigureScratchPad();
    void PrintCopies();
    bool RenderCopy(int32_t copy);
    void PrintCopy();
    void RenderPage(int32_t pageNumber, int32_t column, int32_t row, int32_t copy, int32_t& pagesDone);
    void PrintMarginMarkers(int32_t left, int32_t top);
    void PrintHeaderAndFooter(int32_t pageNumber);
    void SetProgressValues(int32_t copy, int32_t page);
    void Fail(const QString& procedure, const QString& text = QString());

    std::unique_ptr<Ui::frmDatabaseSchemaPrinting> m_ui;
    CDatabaseSchema* m_document = nullptr;
    int32_t m_intCopies = 1;
    int32_t m_lngFromPage = 0;
    int32_t m_lngToPage = 0;
    bool m_blnCancelFlag = true;
    bool m_blnFailed = false;
    // The page size in diagram pixels and the scratch pad a page is composed on.
    float m_sngPageHeightPixels = 0;
    float m_sngPageWidthPixels = 0;
    QImage m_picScratchPad;
};

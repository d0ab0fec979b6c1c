/*
 * Offers the main frame's save dialog through the ISaveAsDialog interface. A caller gets a new
 * dialog from NewSaveAs, fills it with SetFormValues, runs ShowModal and then reads the result and
 * path, which stay at 2 and empty until a path is chosen.
 */
#include "CFrameCommonDialogs.h"

#include "frmMain.h"
#include "modWriteLogUtilities.h"

namespace CFrameCommonDialogs_ {

class CFrameSaveAsDialog : public ISaveAsDialog {
public:
    explicit CFrameSaveAsDialog(frmMain* frame) : m_frame(frame) {}

    void SetFormValues(const QString& title, const QString& initialFolder, const QString& fileName,
                       const QString& defaultExtension, const QString& description, bool forceExtension) override
    {
        m_title = title;
        m_initialFolder = initialFolder;
        m_fileName = fileName;
        m_defaultExtension = defaultExtension;
        m_description = description;
        m_forceExtension = forceExtension;
    }
    void ShowModal() override
    {
        try {
            // Clearing first keeps a path from an earlier run out of a cancelled or failed one.
            m_path.clear();
            if (m_frame)
                m_path = m_frame->SaveAsDialog(m_title, m_initialFolder, m_fileName, m_defaultExtension,
                                               m_description, m_forceExtension);
            // An empty path, whether from the frame or because the frame is gone, counts as
            // cancelled.
            m_result = m_path.isEmpty() ? 2 : 1;
        } catch (...) {
            ReportFailure(QStringLiteral("CFrameCommonDialogs::ShowSaveAs"));
            // A failure reads as a cancel to the caller, since no exception leaves this method.
            m_result = 2;
        }
    }
    bool blnDirty() const override { return m_result == 1; }
    int32_t GetResult() const override { return m_result; }
    void GetFormValues(QString& path) const override { path = m_path; }

private:
    // Turns null by itself when the frame is destroyed.
    QPointer<frmMain> m_frame;
    QString m_title;
    QString m_initialFolder;
    QString m_fileName;
    QString m_defaultExtension;
    QString m_description;
    bool m_forceExtension = false;
    QString m_path;
    int32_t m_result = 2;
};

} // namespace CFrameCommonDialogs_

CFrameCommonDialogs::CFrameCommonDialogs(frmMain* frame) : m_frame(frame) {}

std::unique_ptr<ISaveAsDialog> CFrameCommonDialogs::NewSaveAs()
{
    return std::make_unique<CFrameCommonDialogs_::CFrameSaveAsDialog>(m_frame);
}

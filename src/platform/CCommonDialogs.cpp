// The common dialogs on Qt.

#include "CCommonDialogs.h"

#include "CCommonDialogControl.h"
#include "modWriteLogUtilities.h"

#include <QFileInfo>
#include <QPointer>

namespace {

// Holds one Save As request and its outcome. The caller sets the values, runs ShowModal, then
// reads the result (1 for a chosen path, 2 for Cancel or failure) and the path. ShowModal leaves
// the whole choice to the chooser when there is one and otherwise prepares and runs the Qt file
// dialog.
class CSaveAsDialog : public ISaveAsDialog {
public:
    CSaveAsDialog(QWidget* owner, CCommonDialogs::SaveAsChooser chooser)
        : m_owner(owner), m_chooser(std::move(chooser))
    {
    }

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
            // Set to Cancel first, so the early return on an empty path needs no further step and
            // a second run does not keep the earlier result.
            m_result = 2;
            if (m_chooser) {
                // The chooser gets the raw values, so the default title and the extension handling
                // below do not apply to its path.
                m_path = m_chooser(m_title, m_initialFolder, m_fileName, m_defaultExtension, m_description,
                                   m_forceExtension);
                m_result = m_path.isEmpty() ? 2 : 1;
                return;
            }
            // ".sql" and "sql" both become "sql", because QFileInfo::suffix below gives the suffix
            // without its dot.
            const QString extension = m_defaultExtension.startsWith(QLatin1Char('.')) ? m_defaultExtension.mid(1)
                                                                                        : m_defaultExtension;
            udtFileDialogRequest request;
            // Without a title of its own, the dialog says what it saves.
            request.title =
                m_title.isEmpty() ? QStringLiteral("Save ") + m_description + QStringLiteral(" as") : m_title;
            request.initialFolder = m_initialFolder;
            request.fileName = m_fileName;
            request.defaultExtension = extension;
            if (!extension.isEmpty())
                request.filter = FileDialogFilter(m_description, extension, false);
            QString path = CCommonDialogControl::RunFileDialog(m_owner, request, true);
            if (path.isEmpty())
                return;
            // The extension is added, not exchanged: with "sql" forced, "a.txt" becomes
            // "a.txt.sql", while "a.SQL" stays as it is because letter case is ignored.
            if (m_forceExtension && !extension.isEmpty()
                && QFileInfo(path).suffix().compare(extension, Qt::CaseInsensitive) != 0)
                path += QLatin1Char('.') + extension;
            m_path = path;
            m_result = 1;
        } catch (...) {
            ReportFailure(QStringLiteral("CCommonDialogs::ShowSaveAs"));
            m_result = 2;
        }
    }
    bool blnDirty() const override { return m_result == 1; }
    int32_t GetResult() const override { return m_result; }
    void GetFormValues(QString& path) const override { path = m_path; }

private:
    QPointer<QWidget> m_owner;
    CCommonDialogs::SaveAsChooser m_chooser;
    QString m_title;
    QString m_initialFolder;
    QString m_fileName;
    QString m_defaultExtension;
    QString m_description;
    bool m_forceExtension = false;
    QString m_path;
    int32_t m_result = 2;
};

} // namespace

std::unique_ptr<ISaveAsDialog> CCommonDialogs::NewSaveAs()
{
    // Every call gives a new dialog with its own copy of the chooser, so requests share no values
    // or results.
    return std::make_unique<CSaveAsDialog>(m_owner, m_chooser);
}

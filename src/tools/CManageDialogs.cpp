// The manage-dialogs factory: the list dialogs and the search window, null for those not built.
#include "CManageDialogs.h"

#include "CDialogForm.h"
#include "frmDatabaseSchemaSearch.h"
#include "frmManageCheckConstraints.h"
#include "frmManageComments.h"
#include "frmManageForeignKeys.h"
#include "frmManageIndexes.h"
#include "frmManageRuleTypeList.h"
#include "frmManageStoredProcedures.h"
#include "frmManageTables.h"
#include "frmManageTriggers.h"
#include "frmManageUniqueConstraints.h"
#include "frmManageViews.h"

namespace {

// One showing of the application's search window.
class CDatabaseSchemaSearchHandle : public IDatabaseSchemaSearchDialog {
public:
    // Hands out dialogs for the application to show: list dialogs are made new for each request,
    // while the search window is a single shared object reached through short-lived handles. A
    // handle keeps a reference to the factory, so the factory must outlive it.
    explicit CDatabaseSchemaSearchHandle(CManageDialogs& factory) : m_factory(factory) {}
    ~CDatabaseSchemaSearchHandle() override
    {
        // Ends the showing without deleting the window, which the factory keeps. The pointer is
        // null if SetFormValues was never called or the window has since been destroyed.
        if (m_window)
            m_window->EndShowing();
    }
    void SetFormValues(CDatabaseSchema* document) override
    {
        // Fetched here and not in the constructor, so an unused handle creates no window.
        m_window = m_factory.SearchWindow();
        if (m_window)
            m_window->SetFormValues(document);
    }
    void ShowModal() override
    {
        if (m_window)
            m_window->ShowModal();
    }
    bool blnDirty() const override { return m_window && m_window->blnDirty(); }
    // Without a window the result is 2, the value the go-to dialog also holds until OK is
    // accepted.
    int32_t GetResult() const override { return m_window ? m_window->GetResult() : 2; }

private:
    CManageDialogs& m_factory;
    QPointer<frmDatabaseSchemaSearch> m_window;
};

} // namespace

CManageDialogs::~CManageDialogs()
{
    // The window also has a Qt parent that may have deleted it first. QPointer is null by then,
    // and deleting null does nothing.
    delete m_search.data();
}

frmDatabaseSchemaSearch* CManageDialogs::SearchWindow()
{
    // Also true after the window was destroyed elsewhere, so a new one is made then.
    if (!m_search)
        m_search = new frmDatabaseSchemaSearch(CDialogForm::DialogOwner(true));
    return m_search.data();
}

std::unique_ptr<IManageDialog> CManageDialogs::NewManageDialog(enuManageDialog kind)
{
    switch (kind) {
    case enuManageDialog::CheckConstraints:
        return std::make_unique<frmManageCheckConstraints>();
    case enuManageDialog::Rules:
        return std::make_unique<frmManageRules>();
    case enuManageDialog::Types:
        return std::make_unique<frmManageTypes>();
    case enuManageDialog::Tables:
        return std::make_unique<frmManageTables>();
    case enuManageDialog::Comments:
        return std::make_unique<frmManageComments>();
    case enuManageDialog::UniqueConstraints:
        return std::make_unique<frmManageUniqueConstraints>();
    case enuManageDialog::Indexes:
        return std::make_unique<frmManageIndexes>();
    case enuManageDialog::ForeignKeys:
        return std::make_unique<frmManageForeignKeys>();
    case enuManageDialog::Views:
        return std::make_unique<frmManageViews>();
    case enuManageDialog::Triggers:
        return std::make_unique<frmManageTriggers>();
    case enuManageDialog::StoredProcedures:
        return std::make_unique<frmManageStoredProcedures>(enuManageDialog::StoredProcedures);
    case enuManageDialog::Functions:
        // Procedures and functions share one dialog class, told apart by the kind passed in.
        return std::make_unique<frmManageStoredProcedures>(enuManageDialog::Functions);
    default:
        return nullptr;
    }
}

std::unique_ptr<IDatabaseSchemaSearchDialog> CManageDialogs::NewDatabaseSchemaSearch()
{
    return std::make_unique<CDatabaseSchemaSearchHandle>(*this);
}

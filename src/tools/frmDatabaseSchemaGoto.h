#pragma once
// Goto: the user picks a kind (comments, foreign keys, pages, tables,
// views) and one object of it or a page number; the document then scrolls
// to the choice. The dialog opens on the kind and the object chosen last in
// that document and changes nothing itself. Both lists keep their entries
// in text order, letter case ignored, so page numbers sort as texts.
//
// Layout: frmDatabaseSchemaGoto.ui (the two lists with their labels in a
// frame, OK and Cancel). Fixed size.

#include "CDialogForm.h"
#include "IDiagramDialogs.h"

#include <cstdint>
#include <memory>

class CComboBoxObjectListTarget;
class CDatabaseSchema;

namespace Ui {
class frmDatabaseSchemaGoto;
}

class frmDatabaseSchemaGoto : public CDialogForm, public IDatabaseSchemaGotoDialog {
    Q_OBJECT
public:
    explicit frmDatabaseSchemaGoto(QWidget* parent = nullptr);
    ~frmDatabaseSchemaGoto() override;

    void SetFormValues(CDatabaseSchema* document, int32_t kind, int32_t objectID) override;
    void GetFormValues(int32_t& kind, int32_t& objectID) const override;

    Ui::frmDatabaseSchemaGoto* ui() const { return m_ui.get(); }
    bool LoadObjectTypes();
    void LoadObjectsOfType(int32_t given);
    void LoadPageNumbers(int32_t given);
    void btnOK_Click() override;

protected:
    void Form_Activate() override;

private:
    void Clear();
    void UpdateObjectToolTip();

    std::unique_ptr<Ui::frmDatabaseSchemaGoto> m_ui;
    std::unique_ptr<CComboBoxObjectListTarget> m_types;
    std::unique_ptr<CComboBoxObjectListTarget> m_objects;
    CDatabaseSchema* m_dbsSchema = nullptr;
    int32_t m_lngLastKind = 0;
    int32_t m_lngLastObject = 0;
};

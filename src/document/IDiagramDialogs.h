#pragma once
// The diagram's own prompts: the go-to dialog (frmDatabaseSchemaGoto) and
// the one-line input box the arrangement asks its border with. The dialogs
// layer implements them and the application installs the factory; until
// then the headless default records each request and answers Cancel, or
// the answers a test has queued on it.

#include "IDialog.h"

#include <QString>
#include <cstdint>
#include <deque>
#include <memory>

class CDatabaseSchema;

// frmDatabaseSchemaGoto: the kinds Comments (4), Foreign Key Constraints
// (5), Pages (0), Tables (11) and Views (15), and the objects of the chosen
// kind (a page by its number). It opens on the kind and object handed in.
// After OK, GetFormValues gives the chosen kind and the object's ID (for a
// page, its number).
class IDatabaseSchemaGotoDialog : public virtual IDialog {
public:
    virtual void SetFormValues(CDatabaseSchema* document, int32_t kind, int32_t objectID) = 0;
    virtual void GetFormValues(int32_t& kind, int32_t& objectID) const = 0;
};

class IDiagramDialogs {
public:
    virtual ~IDiagramDialogs() = default;
    // Null where the dialog is not built (the go-to then ends as cancelled).
    virtual std::unique_ptr<IDatabaseSchemaGotoDialog> NewDatabaseSchemaGoto() = 0;
    // A modal one-line prompt with a title, a prompt text and a default
    // answer: the text typed, or an empty text on Cancel.
    virtual QString InputBox(const QString& prompt, const QString& title, const QString& defaultAnswer) = 0;
};

// The default: each request is recorded in log ("frmDatabaseSchemaGoto"
// with kind and objectID, "InputBox" with prompt, title and default). The
// go-to answers OK with the first queued choice, else Cancel; the input
// box answers the first queued text, else Cancel (empty).
class HeadlessDiagramDialogs : public IDiagramDialogs {
public:
    struct GotoChoice {
        int32_t kind = 0;
        int32_t objectID = 0;
    };

    std::unique_ptr<IDatabaseSchemaGotoDialog> NewDatabaseSchemaGoto() override;
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultAnswer) override;

    DialogRequestLog log;
    std::deque<GotoChoice> gotoAnswers;
    std::deque<QString> inputBoxAnswers;
};

// The installed factory (never null: the headless default when none is
// installed). Installing nullptr puts the default back; the caller keeps
// ownership of what it installs.
IDiagramDialogs& DiagramDialogs();
void InstallDiagramDialogs(IDiagramDialogs* dialogs);
HeadlessDiagramDialogs& DefaultDiagramDialogs();

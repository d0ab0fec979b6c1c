#pragma once
// What the main window's command wrappers need of a document window: its
// operations by name, a repaint before an operation, and the explorer tree
// that takes the focus after an explorer command. The document window
// implements it; tests put a recording window in its place.
//
// Operation names are the document window's own ("Cut", "InsertTable",
// "SpaceSelectedObjects_HorizontalMakeEqual" ...); arguments travel in
// order (flags as bool, levels as int).

#include <QString>
#include <QVariant>
#include <QVariantList>

class QWidget;

class IDocumentCommandTarget {
public:
    virtual ~IDocumentCommandTarget() = default;
    // Runs the named operation; false when the window has no such operation.
    // The operation's own result, where it has one, goes into result.
    virtual bool RunDocumentOperation(const QString& operation, const QVariantList& arguments,
                                      QVariant* result = nullptr) = 0;
    // Paints every pending change of the window at once.
    virtual void RepaintNow() = 0;
    // The explorer tree (may be null).
    virtual QWidget* ExplorerTree() = 0;
    // True when the window holds a document (a closing window may not).
    virtual bool HasDocument() const = 0;
    // The document's file (empty for a document never saved) and its
    // unsaved-changes flag.
    virtual QString strPathAndFileName() const = 0;
    virtual bool blnDirty() const = 0;
    virtual void setBlnDirty(bool dirty) = 0;
};

// The target of a document window, or null when the widget is none.
IDocumentCommandTarget* DocumentCommandTarget(QWidget* documentWindow);

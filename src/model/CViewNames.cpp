// The view's names: the view name built from the root name in each naming
// mode, the repairs (on the object-name rules, with the view's ceilings),
// the rename reports to the document, the name inside a hand-written
// statement, and the sources following renames of their tables and views.

#include "CView.h"
#include "CViewInternal.h"

#include "CDatabaseSchema.h"
#include "CTable.h"
#include "IUserInterface.h"
#include "modObjectNames.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QScopeGuard>

#include <algorithm>

using viewdetail::ViewKind;

namespace {
using textconstants::CRLF;
}

QString CView::BuildViewName(const QString& rootName, bool useCustomName, udtNamingConventionItem& item) const
{
    try {
        QString fullName;
        if (!objectnames::BuildFullName(NamingConvention(), ViewKind, rootName, useCustomName, item, 1, fullName))
            return rootName;
        return fullName;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::BuildViewName"));
        return rootName;
    }
}

QString CView::strViewName() const
{
    try {
        if (m_properties.blnManualEdit)
            return m_properties.strRootName;
        udtNamingConventionItem item = m_properties.udtCustomNamingItem;
        QString fullName;
        if (!objectnames::BuildFullName(NamingConvention(), ViewKind, m_properties.strRootName,
                                        m_properties.blnUseCustomName, item, 1, fullName))
            return m_properties.strRootName;
        return fullName;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::strViewName::Get"));
        return QString();
    }
}

QString CView::strViewNameWithOwner() const
{
    const QString name = strViewName();
    if (m_properties.strOwner.isEmpty())
        return name;
    return m_properties.strOwner + QLatin1Char('.') + name;
}

void CView::UpdateViewName(bool force)
{
    RaiseChangeCounter();
    if (m_blnUpdatingViewName)
        return;
    m_blnUpdatingViewName = true;
    const auto restore = qScopeGuard([this] { m_blnUpdatingViewName = false; });
    try {
        const QString oldRootName = m_properties.strRootName;
        const QString oldViewName = strViewName();
        if (m_properties.blnManualEdit) {
            QString owner;
            const QString name = ExtractNameFromCreateSQL(m_properties.strViewSQL, CreateSQLView, owner);
            m_properties.strOwner = owner.left(objectnames::MaximumNameLength);
            StoreRootName(name);
        } else if (m_properties.blnUseCustomName) {
            if (!m_blnBeingEdited || force)
                RepairInvalidViewName();
        } else {
            StoreRootName(GetFirstRootFromObjectRootName());
        }
        ProcessViewNameChange(oldViewName, oldRootName, force);
    } catch (...) {
        ReportFailure(QStringLiteral("CView::UpdateViewName"));
    }
}

void CView::StoreRootName(const QString& rootName)
{
    m_properties.strRootName = rootName;
    if (m_dbsParent)
        m_dbsParent->NoteViewRootName(*this);
}

QString CView::GetFirstRootFromObjectRootName() const
{
    try {
        for (const ::udtFromObject& source : m_fromObjects) {
            if (!source.strParentTableAlias.isEmpty())
                continue;
            if (source.lngObjectID <= 0 || !m_dbsParent)
                return source.strObjectRootName;
            int32_t position = 0;
            if (source.enuFromObjectType == 11) {
                if (!m_dbsParent->IsValidTableID(source.lngObjectID, position))
                    return source.strObjectRootName;
                return m_dbsParent->clsTable(position)->strRootName();
            }
            if (!m_dbsParent->IsValidViewID(source.lngObjectID, position))
                return source.strObjectRootName;
            return m_dbsParent->clsView(position)->m_properties.strRootName;
        }
        return QString();
    } catch (...) {
        ReportFailure(QStringLiteral("CView::GetFirstRootFromObjectRootName"));
        return QString();
    }
}

void CView::ProcessViewNameChange(const QString& oldViewName, const QString& oldRootName, bool force)
{
    try {
        RaiseChangeCounter();
        if (IsSameText(strViewName(), oldViewName, 0) && !force)
            return;
        RepairInvalidViewName();
        if (m_properties.blnManualEdit)
            SyncronizeCreateSQLName();
        if (m_dbsParent)
            m_dbsParent->ProcessViewNameChange(m_lngViewID, oldRootName);
        DeleteDisplayBuffer();
    } catch (...) {
        ReportFailure(QStringLiteral("CView::ProcessViewNameChange"));
    }
}

void CView::RepairInvalidViewName()
{
    try {
        RaiseChangeCounter();
        if (!m_dbsParent || IsValidViewRootName(m_properties.strRootName))
            return;
        QString root = CleanString(m_properties.strRootName, objectnames::NamePattern());
        const bool prefixInUse =
            !m_properties.blnManualEdit
            && !objectnames::PrefixInUse(NamingConvention(), ViewKind, m_properties.blnUseCustomName,
                                         m_properties.udtCustomNamingItem)
                    .isEmpty();
        if (!prefixInUse)
            root = TrimLeadingNumbers(root);
        StoreRootName(LimitViewRootNameLength(root));
        RepairDuplicateViewName();
    } catch (...) {
        ReportFailure(QStringLiteral("CView::RepairInvalidViewName"));
    }
}

bool CView::IsValidViewRootName(const QString& rootName) const
{
    try {
        if (!m_dbsParent)
            return false;
        udtNamingConventionItem item = m_properties.udtCustomNamingItem;
        const QString fullName =
            m_properties.blnManualEdit ? rootName : BuildViewName(rootName, m_properties.blnUseCustomName, item);
        return m_dbsParent->IsValidTableViewName(m_lngViewID, rootName, fullName)
               && !TakesAnotherViewsRootName(rootName);
    } catch (...) {
        ReportFailure(QStringLiteral("CView::IsValidViewRootName"));
        return false;
    }
}

QString CView::LimitViewRootNameLength(const QString& rootName) const
{
    try {
        // The affixes' length, from a plain one-letter root: the full name
        // of a root holding characters a name drops is shorter than the
        // root, and an overhead taken from it would cut the same root
        // differently at each read.
        udtNamingConventionItem item = m_properties.udtCustomNamingItem;
        const QString plainRoot(QLatin1Char('A'));
        const qsizetype overhead =
            BuildViewName(plainRoot, m_properties.blnUseCustomName, item).size() - plainRoot.size();
        return objectnames::CutRootToLimit(rootName, overhead, objectnames::MaximumNameLength).value_or(QString());
    } catch (...) {
        ReportFailure(QStringLiteral("CView::LimitViewRootNameLength"));
        return rootName;
    }
}

bool CView::TakesAnotherViewsRootName(const QString& rootName) const
{
    // A view named by the naming convention takes its root from its first
    // source, so next to a custom-named or hand-written view it can carry
    // that view's root under another name. Triggers, indexes and sources
    // name a view by its root alone, and the file would read them back onto
    // the first view of that root; the derived root is numbered instead, as
    // a name another object has is. The names the user chose are left alone.
    return m_dbsParent && !m_properties.blnManualEdit && !m_properties.blnUseCustomName
           && m_dbsParent->IsViewRootNameTaken(rootName, m_lngViewID);
}

void CView::RepairDuplicateViewName()
{
    try {
        RaiseChangeCounter();
        if (!m_dbsParent)
            return;
        // Each numbered root is stored and reported before it is tested, so
        // the document follows every step.
        const auto fullNameOf = [this](const QString& root) {
            udtNamingConventionItem item = m_properties.udtCustomNamingItem;
            return m_properties.blnManualEdit ? root : BuildViewName(root, m_properties.blnUseCustomName, item);
        };
        const auto isTaken = [this](const QString& candidate, const QString& fullName) {
            if (candidate != m_properties.strRootName) {
                const QString keptRoot = m_properties.strRootName;
                StoreRootName(candidate);
                m_dbsParent->ProcessViewNameChange(m_lngViewID, keptRoot);
            }
            return candidate.isEmpty() || m_dbsParent->IsDuplicateObjectName(fullName, m_lngViewID)
                   || TakesAnotherViewsRootName(candidate);
        };
        // The base is a copy: the root changes while the candidates are tried.
        const QString base = m_properties.strRootName;
        if (!objectnames::RepairDuplicateRootName(base, fullNameOf, isTaken,
                                                  objectnames::MaximumNameLength))
            RaiseError(5, QStringLiteral("Invalid procedure call or argument"));
    } catch (...) {
        ReportFailure(QStringLiteral("CView::RepairDuplicateViewName"));
    }
}

void CView::SyncronizeCreateSQLName()
{
    try {
        RaiseChangeCounter();
        if (!m_properties.blnManualEdit)
            return;
        // A header that already names the view stays as written (a
        // double-quoted name, which a rewrite would bracket, included).
        QString ownerFound;
        if (ExtractNameFromCreateSQL(m_properties.strViewSQL, CreateSQLView, ownerFound) == m_properties.strRootName)
            return;
        const QString newText = SyncronizeCreateViewSQLName(m_properties.strRootName, m_properties.strViewSQL);
        if (IsSameText(newText, m_properties.strViewSQL, 0))
            return;
        const QString oldText = m_properties.strViewSQL;
        m_properties.strViewSQL = newText;
        if (m_dbsParent && m_dbsParent->blnSchemaDisplayApplicationWarnings()) {
            QString owner;
            MsgBox(QStringLiteral("The View name: ") + ExtractNameFromCreateSQL(oldText, CreateSQLView, owner) + CRLF
                       + QStringLiteral("is invalid and has been changed to : ") + m_properties.strRootName + CRLF
                       + QStringLiteral("for compatability with the schema."),
                   vbOKOnly | vbInformation, QStringLiteral("View Name Warning"));
            UserInterface().ProcessEvents();
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CView::SyncronizeCreateSQLName"));
    }
}

bool CView::UpdateFromObjectRootName(int32_t objectID, const QString& newRootName, const QString& oldRootName,
                                     int32_t kind)
{
    try {
        RaiseChangeCounter();
        if (objectID <= 0)
            return false;
        // Most views hold no source the rename can reach: they are passed
        // over before the new name is looked at.
        const bool reached = std::any_of(m_fromObjects.begin(), m_fromObjects.end(), [&](const ::udtFromObject& source) {
            return source.lngObjectID <= 0 ? source.enuFromObjectType == kind && !oldRootName.isEmpty()
                                           : source.lngObjectID == objectID;
        });
        if (!reached || IsBlankText(newRootName))
            return false;
        bool anyChanged = false;
        bool firstChanged = false;
        for (size_t i = 0; i < m_fromObjects.size(); ++i) {
            ::udtFromObject& source = m_fromObjects[i];
            bool changed = false;
            if (source.lngObjectID <= 0) {
                // A view that reads this one is no source of it.
                if (source.enuFromObjectType == kind && !oldRootName.isEmpty()
                    && IsSameText(source.strObjectRootName, oldRootName, 1)
                    && (kind == 11 || !m_dbsParent || !m_dbsParent->ViewReadsView(objectID, m_lngViewID))) {
                    source.strObjectRootName = newRootName;
                    source.lngObjectID = objectID;
                    changed = true;
                }
            } else if (source.lngObjectID == objectID && !IsSameText(source.strObjectRootName, newRootName, 0)) {
                source.strObjectRootName = newRootName;
                changed = true;
            }
            if (changed && i == 0)
                firstChanged = true;
            anyChanged = anyChanged || changed;
        }
        if (firstChanged)
            UpdateViewName(false);
        return anyChanged;
    } catch (...) {
        ReportFailure(QStringLiteral("CView::UpdateFromObjectRootName"));
        return true;
    }
}

void CView::UpdatePasteFromObjectRootName(const QString& oldRootName, const QString& newRootName, int32_t kind)
{
    try {
        RaiseChangeCounter();
        if (!m_dbsParent || !m_dbsParent->blnCopy())
            return;
        if (SuperTrim(oldRootName).isEmpty() || SuperTrim(newRootName).isEmpty()
            || IsSameText(oldRootName, newRootName, 1))
            return;
        for (::udtFromObject& source : m_fromObjects) {
            if (source.enuFromObjectType == kind && IsSameText(source.strObjectRootName, oldRootName, 1))
                source.strObjectRootName = SuperTrim(newRootName);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CView::UpdatePasteFromObjectRootName"));
    }
}

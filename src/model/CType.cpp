// The user-defined type's state, its properties record and the checks every
// write passes, the type editor, its SQL text and the storage type lists.

#include "CType.h"

#include "CDatabaseSchema.h"
#include "CRule.h"
#include "IDataTypeListTarget.h"
#include "IObjectDialogs.h"
#include "ISchemaExplorer.h"
#include "IUserInterface.h"
#include "enuSchemaObjectType.h"
#include "modDataTypes.h"
#include "modObjectNames.h"
#include "modSQLUtilities.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QScopeGuard>
#include <optional>

using textconstants::CRLF;

namespace {

// The longest name a numbered repair gives a type.
constexpr int32_t TypeNameCeiling = 127;

// The length text as a number; nothing when it is none.
std::optional<int32_t> LengthNumber(const QString& length)
{
    try {
        return ReadStrictInt32(length);
    } catch (...) {
        // Not reported as a failure, since a length that is no number is expected input.
        // ValidatePhysicalStorageTypeSize turns it into 1.
        return std::nullopt;
    }
}

} // namespace

CType::CType()
{
    Clear();
    // Clear() has just reset the flag, so it must be set afterwards: a new type counts as not yet
    // saved.
    m_blnDirty = true;
}

CType::~CType()
{
    Clear();
}

void CType::Clear()
{
    // The pointer is only dropped. The type does not own its document and never deletes it.
    m_dbsParent = nullptr;
    m_lngTypeID = 0;
    m_properties = ::udtTypeProperties();
    m_blnDirty = false;
    m_blnBeingEdited = false;
}

// Call this before the properties are set. The name and rule checks look into the document and use
// the ID given here; without a document, names are checked against the storage types alone and a
// rule ID is reset to 0.
void CType::SetDatabaseSchema(CDatabaseSchema* document, int32_t typeID)
{
    m_dbsParent = document;
    m_lngTypeID = typeID;
    m_blnDirty = true;
    if (document)
        document->RaiseChangeCounter();
}

void CType::CopyType(const CType& source, CDatabaseSchema* document)
{
    try {
        // Compared before the assignments below overwrite the old values. A different ID counts as
        // a change just as a different name does.
        const bool renamed = m_properties.strRootName != source.m_properties.strRootName
                             || m_lngTypeID != source.m_lngTypeID;
        m_dbsParent = document;
        m_lngTypeID = source.m_lngTypeID;
        // The record is taken over as it is, without the checks of setUdtTypeProperties, on the
        // footing that the source has been through them.
        m_properties = source.m_properties;
        if (renamed && document)
            document->RaiseChangeCounter();
        m_blnBeingEdited = source.m_blnBeingEdited;
        // The dirty flag is the source's own, so copying does not by itself mark the type as
        // changed.
        m_blnDirty = source.m_blnDirty;
    } catch (...) {
        ReportFailure(QStringLiteral("CType::CopyType"));
    }
}

// ---- The properties record -----------------------------------------------------------------------

bool CType::setUdtTypeProperties(const ::udtTypeProperties& properties)
{
    try {
        // The old record is needed twice: for the storage type to fall back on, and for the name
        // the columns still use when a rename is passed on.
        const ::udtTypeProperties old = m_properties;
        ::udtTypeProperties record = properties;
        // All repairs work on the local record, and the members change only once it is complete.
        // The name that ends up stored can therefore differ from the one passed in.
        record.strRootName = RepairInvalidTypeName(record.strRootName);
        ValidatePhysicalStorageProperties(old, record);
        ValidateRule(record);
        record.strOwner = CleanString(record.strOwner, objectnames::NamePattern());
        // Stored before the rename is passed to the document, so the type already carries its new
        // name while the columns are changed. That is why a refused rename has to be undone below.
        m_properties = record;
        if (m_dbsParent)
            m_dbsParent->RaiseChangeCounter();
        // An unchanged name needs no rename, and without a document there is nobody to tell.
        if (IsSameText(m_properties.strRootName, old.strRootName, 0) || !m_dbsParent)
            return true;
        // The first naming of a type renames nothing: no column or item took
        // the empty name from it. A rename the columns refused has put the
        // document back; the type keeps its previous name (the refusing step
        // has said why).
        if (!old.strRootName.isEmpty()
            && !m_dbsParent->ProcessTypeNameChange(old.strRootName, m_properties.strRootName)) {
            // Only the name goes back; the other new properties stay. The change counter is raised
            // again because the name has changed a second time.
            m_properties.strRootName = old.strRootName;
            m_dbsParent->RaiseChangeCounter();
            return false;
        }
        ISchemaExplorer* explorer = nullptr;
        // While AddType or EditType runs, m_blnBeingEdited is set and the explorer is not updated
        // from here.
        if (!m_blnBeingEdited && m_dbsParent->GetTargetFormSchemaExplorer(explorer))
            explorer->UpdateSchemaExplorerObjectName(enuSchemaObjectType, m_lngTypeID, m_properties.strRootName,
                                                     false);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CType::udtTypeProperties::Let"));
        return false;
    }
}

void CType::ValidatePhysicalStorageProperties(const ::udtTypeProperties& old, ::udtTypeProperties& properties)
{
    try {
        // The name comes first, because the size check asks which sizes the storage type takes and
        // needs a valid one for that.
        ValidatePhysicalStorageTypeName(old, properties);
        ValidatePhysicalStorageTypeSize(properties);
    } catch (...) {
        ReportFailure(QStringLiteral("CType::ValidatePhysicalStorageProperties"));
    }
}

void CType::ValidatePhysicalStorageTypeName(const ::udtTypeProperties& old, ::udtTypeProperties& properties)
{
    try {
        if (IsValidPhysicalStorageType(properties.strPhysicalStorageType))
            return;
        // An unknown storage type gives way to the previous one if that was valid. A new type has
        // no previous one and ends up as Binary.
        properties.strPhysicalStorageType = IsValidPhysicalStorageType(old.strPhysicalStorageType)
                                                ? old.strPhysicalStorageType
                                                : QStringLiteral("Binary");
    } catch (...) {
        ReportFailure(QStringLiteral("CType::ValidatePhysicalStorageTypeName"));
    }
}

void CType::ValidatePhysicalStorageTypeSize(::udtTypeProperties& properties)
{
    try {
        const QString& storageType = properties.strPhysicalStorageType;
        // Every storage type takes kind 0 or kind 1, so the fallbacks end
        // within three rounds; the bound only guards a type outside the list.
        for (int round = 0; round < 4; ++round) {
            // Each case either accepts the size kind and clears the fields it does not use, or
            // switches to another kind and goes round again. A precision given for a storage type
            // without any size goes from UsePrecision to UseLength to NotApplicable, which takes
            // three rounds.
            switch (properties.enuSize) {
            case NotApplicable:
                if (IsValidNoSizePhysicalStorageType(storageType)) {
                    properties.lngLength = QStringLiteral("0");
                    properties.lngPrecision = 0;
                    properties.lngScale = 0;
                    return;
                }
                // The length is kept for the next round. A length of "0" coming from here is
                // raised to "1" there.
                properties.enuSize = UseLength;
                break;
            case UseLength:
                if (IsValidUseLengthPhysicalStorageType(storageType)) {
                    // MAX is accepted as a length at this point; IsValidAliasType refuses it
                    // later, when the SQL is made. Other lengths have only a lower limit here, so
                    // a very large number stays as it is.
                    if (properties.lngLength != QStringLiteral("MAX")) {
                        // A length that is no number counts as one below 1.
                        const std::optional<int32_t> length = LengthNumber(properties.lngLength);
                        if (!length || *length < 1)
                            properties.lngLength = QStringLiteral("1");
                    }
                    properties.lngPrecision = 0;
                    properties.lngScale = 0;
                    return;
                }
                properties.enuSize = NotApplicable;
                break;
            case UsePrecision:
                if (IsValidUsePrecisionScalePhysicalStorageType(storageType)) {
                    // Only lower limits are applied, and their order matters because the scale is
                    // the lower limit of the precision. Scale 4 with precision 2 gives precision
                    // 4. Scale -2 with precision 0 gives scale 0, and the last check lifts the
                    // precision to 1.
                    RangeCheck(properties.lngScale, 0, 0, true, false, false);
                    RangeCheck(properties.lngPrecision, properties.lngScale, 0, true, false, false);
                    RangeCheck(properties.lngPrecision, 1, 0, true, false, false);
                    properties.lngLength = QStringLiteral("0");
                    return;
                }
                properties.enuSize = UseLength;
                // The precision lives on as the length and must be copied now, as the next round
                // sets it to zero. Precision 5 becomes length "5"; precision 0 becomes "0" and
                // then "1".
                properties.lngLength = QString::number(properties.lngPrecision);
                break;
            default:
                return;
            }
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CType::ValidatePhysicalStorageTypeSize"));
    }
}

void CType::ValidateRule(::udtTypeProperties& properties)
{
    try {
        // Index 0 means that the document has no rule with this ID. Such an ID is reset to 0, the
        // value for no rule, so that no type keeps pointing to a rule that is gone. Without a
        // document every positive ID is reset.
        if (properties.lngRuleID > 0 && (!m_dbsParent || m_dbsParent->GetRuleIndexFromID(properties.lngRuleID) == 0))
            properties.lngRuleID = 0;
    } catch (...) {
        ReportFailure(QStringLiteral("CType::ValidateRule"));
    }
}

// ---- Names ---------------------------------------------------------------------------------------

bool CType::IsNameTaken(const QString& name) const
{
    // An empty name counts as taken, which makes the duplicate repair look for another one instead
    // of accepting it.
    if (name.isEmpty())
        return true;
    // Without a document, only the names of the storage types are taken.
    return m_dbsParent ? m_dbsParent->IsDuplicateTypeName(name, m_lngTypeID, true) : IsPhysicalStorageType(name);
}

bool CType::IsValidTypeName(const QString& name)
{
    try {
        if (name.isEmpty() || name.size() > objectnames::MaximumNameLength)
            return false;
        // A type has no prefix, so its name must itself begin with something other than a digit.
        if (objectnames::BeginsWithDigit(name))
            return false;
        if (!objectnames::IsCleanName(name))
            return false;
        // Tested here as well as in IsNameTaken, so that a storage type's name is refused whether
        // or not there is a document.
        if (IsValidPhysicalStorageType(name))
            return false;
        return !IsNameTaken(name);
    } catch (...) {
        ReportFailure(QStringLiteral("CType::IsValidTypeName"));
        return false;
    }
}

QString CType::RepairInvalidTypeName(const QString& name)
{
    try {
        if (IsValidTypeName(name))
            return name;
        // Passing true says that nothing stands in front of the name, as types have no prefix. The
        // cut comes before the duplicate repair because a shortened name can match one already in
        // use.
        const QString cleaned = objectnames::CleanRootName(name, true).left(objectnames::MaximumNameLength);
        return RepairDuplicateTypeName(cleaned);
    } catch (...) {
        ReportFailure(QStringLiteral("CType::RepairInvalidTypeName"));
        return QString();
    }
}

QString CType::RepairDuplicateTypeName(const QString& name)
{
    try {
        // For a type, root name and full name are the same, so the first function returns its
        // argument and the second looks only at the candidate. If no free name turns up, the name
        // is returned as it came.
        return objectnames::RepairDuplicateRootName(
                   name, [](const QString& root) { return root; },
                   [this](const QString& candidate, const QString&) { return IsNameTaken(candidate); },
                   TypeNameCeiling)
            .value_or(name);
    } catch (...) {
        ReportFailure(QStringLiteral("CType::RepairDuplicateTypeName"));
        return name;
    }
}

// ---- Editor --------------------------------------------------------------------------------------

bool CType::RunTypeEditor(bool add)
{
    std::unique_ptr<IAddEditTypeDialog> dialog = AvailableDialog(ObjectDialogs().NewAddEditType(), "frmAddEditType");
    if (!dialog) {
        UserInterface().ProcessEvents();
        return false;
    }
    // The dialog gets its values before it is shown, because ShowModal returns only after the user
    // has closed it.
    dialog->SetFormValues(add, m_dbsParent, m_lngTypeID);
    dialog->ShowModal();
    UserInterface().ProcessEvents();
    // Only the result 1 accepts the input. With any other result the type keeps its properties and
    // its dirty flag.
    if (dialog->GetResult() != 1)
        return false;
    // The input goes through the setter, so it gets the same repairs as any other write. The
    // setter does not mark the type as dirty, which is why the next line does.
    setUdtTypeProperties(dialog->GetFormValues());
    m_blnDirty = true;
    return true;
}

bool CType::AddType()
{
    m_blnBeingEdited = true;
    // The guard takes the flag back on every way out, exceptions included. A flag left set would
    // keep later renames from reaching the explorer.
    const auto restore = qScopeGuard([this] { m_blnBeingEdited = false; });
    try {
        return RunTypeEditor(true);
    } catch (...) {
        ReportFailure(QStringLiteral("CType::AddType"));
        return false;
    }
}

bool CType::EditType()
{
    m_blnBeingEdited = true;
    // As in AddType, the flag covers the whole run of the dialog and the storing of its values.
    // The two methods differ only in the argument that tells the dialog whether a type is added.
    const auto restore = qScopeGuard([this] { m_blnBeingEdited = false; });
    try {
        return RunTypeEditor(false);
    } catch (...) {
        ReportFailure(QStringLiteral("CType::EditType"));
        return false;
    }
}

// ---- SQL text ------------------------------------------------------------------------------------

QString CType::BoundRuleName(QString& owner) const
{
    // Cleared first, so that the caller never sees an old owner when there is no rule. An empty
    // result stands for no bound rule.
    owner.clear();
    if (m_properties.lngRuleID <= 0 || !m_dbsParent)
        return QString();
    const int32_t index = m_dbsParent->GetRuleIndexFromID(m_properties.lngRuleID);
    // Rule indexes begin at 1, and 0 means not found, so only a positive index is used.
    const CRule* rule = index > 0 ? m_dbsParent->clsRule(index) : nullptr;
    if (!rule)
        return QString();
    owner = rule->strRuleOwner();
    return rule->strRuleName();
}

QString CType::StorageTypeSQL() const
{
    QString text;
    try {
        const ::udtTypeProperties& p = m_properties;
        text = p.strPhysicalStorageType;
        // Length 50 on VarChar gives VarChar(50); precision 10 and scale 2 on Decimal give
        // Decimal(10,2). Any other size kind leaves the bare name.
        if (p.enuSize == UseLength)
            text += QLatin1Char('(') + p.lngLength + QLatin1Char(')');
        else if (p.enuSize == UsePrecision)
            text += QLatin1Char('(') + QString::number(p.lngPrecision) + QLatin1Char(',') + QString::number(p.lngScale)
                    + QLatin1Char(')');
    } catch (...) {
        ReportFailure(QStringLiteral("CType::StorageTypeSQL"));
    }
    return text;
}

bool CType::IsValidAliasType(QString& reason) const
{
    // Checks the stored record. The overload taking a record can also judge one that has not been
    // stored yet.
    return IsValidAliasType(m_properties, reason);
}

bool CType::IsValidAliasType(const ::udtTypeProperties& properties, QString& reason)
{
    reason.clear();
    try {
        // MAX matters only while the length is in use; under another size kind it is ignored. The
        // reason begins with a dash because it is appended to a longer message.
        if (properties.enuSize == UseLength && IsSameText(properties.lngLength, QStringLiteral("MAX"), 1))
            reason = QStringLiteral(" - Length MAX is not valid for a user-defined type.");
        return reason.isEmpty();
    } catch (...) {
        ReportFailure(QStringLiteral("CType::IsValidAliasType"));
        return reason.isEmpty();
    }
}

QString CType::GenerateSQL() const
{
    QString text;
    try {
        const ::udtTypeProperties& p = m_properties;
        QString reason;
        // The method leaves before any text is built, so a refused type gets no sp_bindrule
        // statement either.
        if (!IsValidAliasType(reason)) {
            WriteLog(QStringLiteral("CType::GenerateSQL( ") + p.strRootName + QStringLiteral(" ).") + CRLF
                         + QStringLiteral("Warning.  The Type '") + p.strRootName
                         + QStringLiteral("' cannot be created as a user-defined type and is left out; its columns "
                                          "are written with its storage type.")
                         + CRLF + reason,
                     true);
            return QString();
        }
        const QString typeName = SQLIdentifier(p.strRootName);
        // sp_addtype takes its arguments by position: name, storage type, nullability, owner. The
        // storage type has to be in quotes because it can contain parentheses and a comma, as in
        // 'Decimal(10,2)'.
        text = QStringLiteral("EXEC sp_addtype ") + typeName + QStringLiteral(", '") + StorageTypeSQL();
        text += QLatin1Char('\'');
        text += p.blnNullable ? QStringLiteral(", 'NULL'") : QStringLiteral(", 'NOT NULL'");
        // The owner is a user name handed over as text, not an identifier.
        if (!p.strOwner.isEmpty())
            text += QStringLiteral(", '") + p.strOwner + QLatin1Char('\'');
        // The binding follows as a second statement, since sp_bindrule needs the type to exist
        // already. Without a bound rule it is left out.
        QString ruleOwner;
        const QString ruleName = BoundRuleName(ruleOwner);
        if (!ruleName.isEmpty()) {
            // The procedure finds a rule named without its owner under dbo.
            const bool qualified = !ruleOwner.isEmpty() && !IsSameText(ruleOwner, QStringLiteral("dbo"), 1);
            text += CRLF + QStringLiteral("EXEC sp_bindrule '")
                    + (qualified ? SQLQualifiedIdentifier(ruleOwner, ruleName) : SQLIdentifier(ruleName))
                    + QStringLiteral("', '") + typeName + QLatin1Char('\'');
            // With this argument, existing columns of the type do not take on the rule.
            if (p.blnFutureOnly)
                text += QStringLiteral(", 'FutureOnly'");
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CType::GenerateSQL"));
    }
    return text;
}

// ---- Storage type lists --------------------------------------------------------------------------

bool CType::IsValidPhysicalStorageType(const QString& name)
{
    return IsPhysicalStorageType(name);
}

bool CType::IsValidNoSizePhysicalStorageType(const QString& name)
{
    // The leading :: is needed here and in the next two methods. Without it the call would find
    // the member of the same name and call itself without end.
    return ::IsValidNoSizePhysicalStorageType(name);
}

bool CType::IsValidUseLengthPhysicalStorageType(const QString& name)
{
    return ::IsValidUseLengthPhysicalStorageType(name);
}

bool CType::IsValidUsePrecisionScalePhysicalStorageType(const QString& name)
{
    return ::IsValidUsePrecisionScalePhysicalStorageType(name);
}

void CType::LoadComboBoxWithPhysicalStorageTypes(IDataTypeListTarget* target, const QString& selectedName)
{
    try {
        if (!target)
            return;
        target->BeginUpdate();
        // Created right after BeginUpdate, so that each started update is also ended, even when
        // filling the list fails halfway.
        const auto freeze = qScopeGuard([target] {
            // The guard runs inside a destructor, where an escaping exception would end the
            // program, so a failure is caught and reported here.
            try {
                target->EndUpdate();
            } catch (...) {
                ReportFailure(QStringLiteral("CType::LoadComboBoxWithPhysicalStorageTypes"));
            }
        });
        target->Clear();
        const QStringList& types = PhysicalStorageTypes();
        for (int32_t i = 0; i < int32_t(types.size()); ++i) {
            // The value stored with an entry counts from 1, while the position given to Select
            // counts from 0: the third type has value 3 and is selected as 2. If no name matches,
            // nothing is selected here.
            target->AddEntry(types.at(i), i + 1);
            if (IsSameText(types.at(i), selectedName, 1))
                target->Select(i);
        }
    } catch (...) {
        ReportFailure(QStringLiteral("CType::LoadComboBoxWithPhysicalStorageTypes"));
    }
}

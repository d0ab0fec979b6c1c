// Filling a table from the records the catalog reader makes of a live database.

#include "CTable.h"

#include "CDatabaseSchema.h"
#include "CNamingConvention.h"
#include "modDataTypes.h"
#include "modElementValues.h"
#include "modObjectNames.h"
#include "modUtilities.h"
#include "modWriteLogUtilities.h"

#include <QScopeGuard>

namespace {

using textconstants::CRLF;

// The numeric value of a length text as the catalog gives it; 0 when it is no number.
qint64 LengthValue(const QString& text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

// The length a catalog of SQL Server 2005 and later gives a MAX column.
constexpr qint64 CatalogMaxLength = -1;

} // namespace

bool CTable::ReverseEngineerTable(::udtTableProperties& record, std::vector<::udtColumnProperties>& columnRecords)
{
    bool result = false;
    setBlnBeingEdited(true);
    const auto restore = qScopeGuard([this] { setBlnBeingEdited(false); });
    try {
        const QString rootName = record.strRootName;
        record.blnUseNamingConvention = false;
        record.udtCustomNamingConventionItem.strPrefix.clear();
        record.udtCustomNamingConventionItem.strSuffix.clear();
        record.blnUsePrimaryKeyReferencesPrefix = false;
        record.blnDisplay = true;
        record.lngTop = lngTop();
        record.lngLeft = lngLeft();
        m_properties.blnUseNamingConvention = false;

        QString errorText;
        if (ReverseEngineerTableColumns(columnRecords, errorText)) {
            ::udtTableProperties copy = record;
            setUdtTableProperties(copy);
            result = true;
        }
        if (!errorText.isEmpty())
            ReportReverseEngineeringErrors(QStringLiteral("CTable::ReverseEngineerTable"), rootName, errorText);
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::ReverseEngineerTable"));
        result = false;
    }
    return result;
}

bool CTable::ReverseEngineerTableColumns(std::vector<::udtColumnProperties>& columnRecords, QString& errorText)
{
    try {
        if (columnRecords.size() <= 1) {
            errorText += QStringLiteral(" - No columns found.") + CRLF;
            return false;
        }
        for (size_t i = 1; i < columnRecords.size(); ++i) {
            QString message;
            if (!CanIAddAnotherColumn(message)) {
                errorText += message + CRLF;
                return true;
            }
            if (!ReverseEngineerTableColumn(columnRecords[i], errorText))
                return false;
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::ReverseEngineerTableColumns"));
        return false;
    }
}

bool CTable::ReverseEngineerTableColumn(::udtColumnProperties& record, QString& errorText)
{
    try {
        ValidateReverseEngineeredTableColumn(record, errorText);
        // A catalog name that an earlier column already stands under (one
        // that was cleaned into it) is numbered here; the column's own checks
        // would otherwise leave the new column its placeholder name.
        if (IsColumnInTable(record.strColumnName) > 0)
            record.strColumnName = RepairDuplicateColumnName(record.strColumnName, 0);
        auto column = std::make_unique<CColumn>();
        CColumn* added = column.get();
        AppendColumn(std::move(column));
        added->SetTable(m_dbsParent, m_lngTableID);
        ::udtColumnProperties copy = record;
        added->setUdtColumnProperties(copy);
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::ReverseEngineerTableColumn"));
        return false;
    }
}

bool CTable::ValidateReverseEngineeredTableColumn(::udtColumnProperties& record, QString& errorText)
{
    try {
        if (!m_dbsParent)
            RaiseObjectNotSet();
        // The catalog's type name reaches the convention and SQL text: letters, digits and "_" only.
        record.strDataType = CleanString(record.strDataType, objectnames::NamePattern());
        if (record.strDataType == QStringLiteral("int") || record.strDataType == QStringLiteral("id"))
            record.strDataType = QStringLiteral("Integer");
        else if (record.strDataType == QStringLiteral("real"))
            record.strDataType = QStringLiteral("Float");

        // The catalog gives the byte length; nChar and nVarChar hold two bytes
        // a character. A catalog of SQL Server 2005 and later keeps MAX as -1.
        const qint64 length = LengthValue(record.lngLength);
        if (length == CatalogMaxLength && IsMaxLengthPhysicalStorageType(record.strDataType))
            record.lngLength = QStringLiteral("MAX");
        else if ((IsSameText(record.strDataType, QStringLiteral("nChar"), 1)
                  || IsSameText(record.strDataType, QStringLiteral("nVarChar"), 1))
                 && length > 0)
            record.lngLength = QString::number(length / 2);

        if (!m_dbsParent->IsValidDatatype(record.strDataType)) {
            errorText += QStringLiteral(" - Datatype '") + record.strDataType
                         + QStringLiteral("' not found for column: ") + record.strColumnName
                         + QStringLiteral(".  Datatype added to Naming Convention.") + CRLF;
            CNamingConvention* convention = m_dbsParent->clsNamingConvention();
            if (!convention)
                RaiseObjectNotSet();
            convention->AddItem(record.strDataType, QString(), QString(), record.enuSize, record.lngLength,
                                record.lngPrecision, record.lngScale, record.blnNullable, record.blnIdentity,
                                record.lngSeed, record.lngIncrement);
        }
        // A catalog default text holding a comment ("(0) -- zero" written
        // over two lines) would comment out the rest of its column line.
        if (CColumn::IsDefaultWithComment(record.strDefault)) {
            errorText += QStringLiteral(" - Default value '") + record.strDefault
                         + QStringLiteral("' dropped for column: ") + record.strColumnName + QStringLiteral(".  ")
                         + CColumn::DefaultCommentRefusal() + CRLF;
            record.strDefault.clear();
        }
        record.enuSize = NotApplicable;
        const QString upperType = record.strDataType.toUpper();
        if (!m_dbsParent->IsDuplicateTypeName(upperType, 0, false)) {
            if (upperType == QStringLiteral("FLOAT")) {
                // A float is sized by its precision (53 for float, 24 for real).
                if (record.lngPrecision > 0)
                    record.enuSize = UsePrecision;
            } else if (IsFractionalSecondsDataType(upperType)) {
                // The digits of fractional seconds are the catalog's scale;
                // the column carries them as its length ("time(0)").
                if (record.lngScale >= 0 && record.lngScale <= FractionalSecondsMaximum) {
                    record.enuSize = UseLength;
                    record.lngLength = QString::number(record.lngScale);
                } else {
                    errorText += QStringLiteral(" - Datatype '") + record.strDataType
                                 + QStringLiteral("' of column: ") + record.strColumnName
                                 + QStringLiteral(" has the scale ") + QString::number(record.lngScale)
                                 + QStringLiteral(", which is not kept: the column is written without a size.")
                                 + CRLF;
                }
            } else {
                if (IsValidUsePrecisionScalePhysicalStorageType(upperType) && record.lngPrecision > 0)
                    record.enuSize = UsePrecision;
                if (record.enuSize == NotApplicable && IsValidUseLengthPhysicalStorageType(upperType)
                    && (LengthValue(record.lngLength) > 0 || record.lngLength == QStringLiteral("MAX")))
                    record.enuSize = UseLength;
            }
        }
        return true;
    } catch (...) {
        ReportFailure(QStringLiteral("CTable::ValidateReverseEngineeredTableColumn"));
        return false;
    }
}

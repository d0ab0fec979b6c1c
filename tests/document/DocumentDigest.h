#pragma once
// The whole state of a document as one text, for tests that compare a
// document before and after an operation.

#include "CDatabaseSchema.h"
#include "CDatabaseSchemaPermissions.h"
#include "CDatabaseSchemaFileInternal.h"
#include "CNamingConvention.h"
#include "modXMLUtilities.h"
#include "support/FakeClock.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace documenttest {

// Everything a snapshot holds, as text: every object container, the
// properties section, the permission templates, the naming convention's
// file form and the state beside them. It is written from a snapshot of the
// document, because writers clear the changed flags of what they write.
inline QString Digest(CDatabaseSchema& document)
{
    std::unique_ptr<CDatabaseSchema> copy = document.TakeSnapshot();
    testsupport::ScopedFakeClock clock;
    XMLDocument xml;
    pugi::xml_node root = xml.doc().append_child("DatabaseSchema");
    const QString status = QStringLiteral("Saving");
    EXPECT_TRUE(copy->SaveDatabaseSchemaProperties(root, QString()));
    copy->SaveAllTables(root, QString(), status);
    copy->SaveAllIndexes(root, QString(), status);
    EXPECT_TRUE(DocumentFileSections::SaveAllUniqueConstraints(*copy, root, QString(), status));
    EXPECT_TRUE(DocumentFileSections::SaveAllForeignKeys(*copy, root, QString(), status));
    EXPECT_TRUE(DocumentFileSections::SaveAllViews(*copy, root, QString(), status));
    EXPECT_TRUE(DocumentFileSections::SaveAllTriggers(*copy, root, QString(), status));
    EXPECT_TRUE(DocumentFileSections::SaveAllStoredProcedures(*copy, root, QString(), status));
    EXPECT_TRUE(DocumentFileSections::SaveAllFunctions(*copy, root, QString(), status));
    EXPECT_TRUE(DocumentFileSections::SaveAllRules(*copy, root, QString(), status));
    EXPECT_TRUE(DocumentFileSections::SaveAllTypes(*copy, root, QString(), status));
    EXPECT_TRUE(copy->SaveAllCheckConstraints(root, QString(), status));
    EXPECT_TRUE(DocumentFileSections::SaveAllComments(*copy, root, QString(), status));
    EXPECT_TRUE(copy->clsDatabaseSchemaPermissions()->SavePermissionsToXML(root, QString()));
    QByteArray convention;
    EXPECT_TRUE(copy->clsNamingConvention()->GetNamingConventionFileBytes(convention));
    QStringList state{QStringLiteral("counter ") + QString::number(document.GetCurrentNewSchemaObjectIndex()),
                      QStringLiteral("lock ") + QString::number(document.blnLockSchemaFormatting()),
                      QStringLiteral("modified ") + document.dtmLastModified().toString(Qt::ISODate),
                      QStringLiteral("last hit ") + QString::number(document.lngLastHitTableID())};
    for (int32_t i = 1; i <= document.lngSelectedTableCount(); ++i)
        state.append(QStringLiteral("table ") + QString::number(document.lngSelectedTableID(i)));
    for (int32_t i = 1; i <= document.lngSelectedViewCount(); ++i)
        state.append(QStringLiteral("view ") + QString::number(document.lngSelectedViewID(i)));
    for (int32_t position : document.lngViewZOrderIndexes())
        state.append(QStringLiteral("stack ") + QString::number(position));
    return xml.ToString() + QString::fromUtf8(convention) + state.join(QLatin1Char('\n'));
}


} // namespace documenttest

// The capacity documents the core and window benchmarks build (see
// WholeCapacityDocument.h).

#include "WholeCapacityDocument.h"

#include "CColumn.h"
#include "CComment.h"
#include "CDatabaseSchema.h"
#include "CForeignKey.h"
#include "CIndex.h"
#include "CNamingConvention.h"
#include "CTable.h"
#include "CTrigger.h"
#include "CUniqueConstraint.h"
#include "CView.h"
#include "modApplicationSettings.h"
#include "modXMLUtilities.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <cstring>

namespace capacitydocument {

QString Name(const char* stem, int32_t number)
{
    return QString::fromLatin1(stem) + QString::number(number);
}

// A table of the document with the given number of columns; the first is
// its primary key.
CTable* AddTable(CDatabaseSchema& document, int32_t number, int32_t columns, bool shown)
{
    auto table = std::make_unique<CTable>();
    CTable* added = table.get();
    added->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex(), true);
    document.Append(std::move(table));
    udtTableProperties record = added->udtTableProperties();
    record.strRootName = Name("Table", number);
    record.blnUseNamingConvention = true;
    record.lngLeft = (number % 20) * 300;
    record.lngTop = (number / 20) * 300;
    record.blnDisplay = shown;
    added->setUdtTableProperties(record);
    for (int32_t c = 1; c <= columns; ++c) {
        udtColumnProperties column;
        column.strColumnName = Name("Column", c) + QStringLiteral("_T") + QString::number(number);
        column.strDataType = c % 3 == 0 ? QStringLiteral("VarChar") : QStringLiteral("Integer");
        if (c % 3 == 0) {
            column.enuSize = 1;
            column.lngLength = QStringLiteral("40");
        }
        column.blnPrimaryKey = c == 1;
        added->AddColumnSilently(column, QString(), false, false);
    }
    document.AddToNameLookup(added->lngTableID(), added->strTableName(), added->strTablePrimaryKeyName());
    return added;
}

// A foreign key from the child table to the parent's primary key.
void AddForeignKey(CDatabaseSchema& document, CTable* child, CTable* parent)
{
    auto key = std::make_unique<CForeignKey>();
    CForeignKey* added = key.get();
    added->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex(), true);
    document.Append(std::move(key));
    added->AddForeignKeySilently(child->lngTableID(), parent->lngTableID());
}

// A unique constraint of the table over its second column.
void AddUniqueConstraint(CDatabaseSchema& document, CTable* table)
{
    auto constraint = std::make_unique<CUniqueConstraint>();
    CUniqueConstraint* added = constraint.get();
    added->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex(), true);
    document.Append(std::move(constraint));
    added->SetParentTable(table->lngTableID());
    added->AddColumn(table->lngTableID(), table->clsColumn(2)->strColumnName());
    added->UpdateUniqueConstraintName(false);
}

// An index of the table over one of its columns.
void AddIndex(CDatabaseSchema& document, CTable* table, int32_t columnIndex)
{
    auto index = std::make_unique<CIndex>();
    CIndex* added = index.get();
    added->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex(), false);
    document.Append(std::move(index));
    added->SetParentTable(table->lngTableID());
    added->AddColumn(table->lngTableID(), table->clsColumn(columnIndex)->strColumnName(), 0);
}

void UseBuiltInAppearance()
{
    udtObjectAppearance comment;
    udtObjectAppearance foreignKey;
    udtObjectAppearance table;
    udtObjectAppearance view;
    BuildDefaultApplicationAppearanceStructures(comment, foreignKey, table, view);
    setUdtGlobalCommentAppearance(comment);
    setUdtGlobalForeignKeyAppearance(foreignKey);
    setUdtGlobalTableAppearance(table);
    setUdtGlobalViewAppearance(view);
}

std::unique_ptr<CDatabaseSchema> NewDocument()
{
    UseBuiltInAppearance();
    setBlnGlobalUseCustomNames(false);
    setBlnGlobalUsePrimaryKeyPrefix(false);
    return std::make_unique<CDatabaseSchema>();
}

// Tables of 150 columns; a table that takes a foreign key gets its column
// from the key (one column fewer here).
std::vector<CTable*> AddTables(CDatabaseSchema& document, int32_t count, bool forKeys, bool shown)
{
    std::vector<CTable*> tables;
    for (int32_t t = 1; t <= count; ++t)
        tables.push_back(AddTable(document, t, forKeys ? ColumnsPerTable - 1 : ColumnsPerTable, shown));
    return tables;
}

void AddForeignKeys(CDatabaseSchema& document, const std::vector<CTable*>& tables)
{
    // Every table refers to the one before it; the first to the last.
    for (size_t t = 0; t < tables.size(); ++t)
        AddForeignKey(document, tables[t], tables[(t + tables.size() - 1) % tables.size()]);
}

// The capacity document: tables with a primary key, a foreign key and a
// unique constraint each.
std::unique_ptr<CDatabaseSchema> KeyDocument(int32_t tableCount)
{
    auto document = NewDocument();
    const std::vector<CTable*> tables = AddTables(*document, tableCount, true);
    AddForeignKeys(*document, tables);
    for (CTable* table : tables)
        AddUniqueConstraint(*document, table);
    // The keys were added through the key's own silent step, which leaves
    // the document's name index to its caller (the document's own silent
    // add files each name): the index is built once here, so that it holds
    // every name as the application's documents do.
    document->BuildNameLookup();
    return document;
}

// The index document: tables with 50 indexes each.
std::unique_ptr<CDatabaseSchema> IndexDocument(int32_t tableCount)
{
    auto document = NewDocument();
    const std::vector<CTable*> tables = AddTables(*document, tableCount, false);
    for (CTable* table : tables) {
        for (int32_t i = 1; i <= IndexesPerTable; ++i)
            AddIndex(*document, table, i + 1);
    }
    return document;
}

// ---- The whole document ----------------------------------------------------------

// Comments are read from their elements: two per table, each with a title,
// a place and a text.
void AddComments(CDatabaseSchema& document, int32_t count)
{
    QByteArray text = "<Comments>";
    for (int32_t c = 1; c <= count; ++c) {
        const QByteArray number = QByteArray::number(c);
        text += "\r\n\t\t\t<!-- Note" + number + " -->\r\n\t\t\t<Comment>\r\n\t\t\t\t<strCommentTitle>Note " + number
                + "</strCommentTitle>\r\n\t\t\t\t<Display lngTop=\"" + QByteArray::number((c % 40) * 200)
                + "\" lngLeft=\"" + QByteArray::number((c / 40) * 300)
                + "\"/>\r\n\r\n\t\t\t\t<strCommentText>A note on the design, number " + number
                + ", as long as a short paragraph a designer leaves on a diagram.</strCommentText>\r\n\r\n\t\t\t</Comment>";
    }
    text += "\r\n\t\t</Comments>";
    XMLDocument xml;
    xml.LoadBytes(text);
    document.LoadAllComments(xml.doc().child("Comments"), QString());
}

// A view over every column of the table. A view holds at most 150 columns,
// as many as the table has, so the view's own summary column that a view
// added in one step carries would take it past its limit: the columns are
// added one by one.
void AddView(CDatabaseSchema& document, CTable* table)
{
    auto view = std::make_unique<CView>();
    CView* added = view.get();
    added->SetDatabaseSchema(&document, document.lngNewSchemaObjectIndex(), true);
    document.Append(std::move(view));
    if (added->AddFromObjectSilently(table->lngTableID(), enuSchemaObjectTable, QString(), QString())) {
        const QString alias = added->udtFromObject(added->lngFromObjectCount()).strAlias;
        for (int32_t c = 1; c <= table->lngColumnCount(); ++c) {
            const QString columnName = table->clsColumn(c)->strColumnName();
            udtViewColumnProperties column;
            column.strColumnName = columnName;
            column.strComputedValue = alias + QLatin1Char('.') + columnName;
            if (!added->AddColumnSilently(column, {udtSubColumn{alias, columnName}}))
                break;
        }
    }
    document.AddToNameLookup(added->lngViewID(), added->strViewName(), QString());
}

// The document at its limits: the key document's tables with indexes, a view
// over every table, a trigger on every table and comments.
std::unique_ptr<CDatabaseSchema> WholeDocument(int32_t tableCount, bool shown)
{
    auto document = NewDocument();
    if (shown) {
        // A diagram of 12 x 12 pages, room for every box at its full size.
        udtPageSetup setup = document->GetPageSetup();
        setup.lngHeightInPages = 12;
        setup.lngWidthInPages = 12;
        document->SetPageSetup(setup);
    }
    const std::vector<CTable*> tables = AddTables(*document, tableCount, true, shown);
    AddForeignKeys(*document, tables);
    for (CTable* table : tables) {
        AddUniqueConstraint(*document, table);
        for (int32_t i = 1; i <= WholeIndexesPerTable; ++i)
            AddIndex(*document, table, i + 2);
    }
    for (CTable* table : tables)
        AddView(*document, table);
    for (CTable* table : tables) {
        auto trigger = std::make_unique<CTrigger>();
        CTrigger* added = trigger.get();
        added->SetDatabaseSchema(document.get(), document->lngNewSchemaObjectIndex(), true);
        document->Append(std::move(trigger));
        added->AddTriggerSilently(table->lngTableID());
        document->AddToNameLookup(added->lngTriggerID(), added->strTriggerName(), QString());
    }
    AddComments(*document, tableCount * CommentsPerTable);
    return document;
}

// Objects of the whole document: tables, columns, keys, constraints,
// indexes, views, triggers and comments.
double WholeDocumentObjects(int32_t tables)
{
    return double(tables) * (1 + ColumnsPerTable + 2 + WholeIndexesPerTable + 1 + 1 + CommentsPerTable);
}

// The document file's bytes, written through the document's section writers
// in the file's order and checked as the file driver checks the built
// document (the driver adds the file write), and the file read by the document's own file driver
// with every step after reading (reference counts, names, connector ends,
// view checks).
QByteArray SaveDocumentFile(CDatabaseSchema& document)
{
    XMLDocument xml;
    document.InitializeXMLDocumentForSchema(xml);
    pugi::xml_node root = xml.doc().document_element();
    document.SaveDatabaseSchemaProperties(root, QString());
    document.SaveDatabaseSchemaNamingConvention(root, QString());
    document.SaveDatabaseSchemaObjects(root, QString());
    document.SaveDatabaseSchemaPermissions(root, QString());
    QByteArray bytes;
    IsValidXMLDocument(QStringLiteral("SaveDocumentFile"), xml, bytes);
    return bytes;
}

namespace {
const char* const WriteWholeDocumentArgument = "--write-whole-capacity-document=";
} // namespace

bool IsWholeDocumentWriter(int argc, char** argv)
{
    return argc == 2 && std::strncmp(argv[1], WriteWholeDocumentArgument, std::strlen(WriteWholeDocumentArgument)) == 0;
}

int RunWholeDocumentWriter(char** argv)
{
    const QString path = QString::fromLocal8Bit(argv[1] + std::strlen(WriteWholeDocumentArgument));
    std::unique_ptr<CDatabaseSchema> document = WholeDocument(300, true);
    // The undo depth a first start gives new documents (this program loads
    // no settings, which would leave it 0).
    document->setLngSchemaUndoRedoLimit(20);
    if (CNamingConvention* convention = document->clsNamingConvention()) {
        convention->setStrFilename(QStringLiteral("Capacity"));
        convention->SaveNamingConvention(false);
    }
    const QByteArray bytes = SaveDocumentFile(*document);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? 0 : 1;
}

QString WholeDocumentFile(const QString& fileName)
{
    static QString written;
    static QString writtenName;
    if (writtenName != fileName) {
        const QString file = QDir(qEnvironmentVariable("TABLEWRIGHT_HOME")).filePath(fileName);
        const int code = QProcess::execute(QCoreApplication::applicationFilePath(),
                                           {QString::fromLatin1(WriteWholeDocumentArgument) + file});
        written = code == 0 && QFile::exists(file) ? file : QString();
        writtenName = fileName;
    }
    return written;
}

} // namespace capacitydocument

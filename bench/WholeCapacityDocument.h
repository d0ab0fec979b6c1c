#pragma once
// The documents of the capacity benchmarks, built in code: 300 tables of
// 150 columns, each with a primary key, a foreign key to the table before it
// and a unique constraint (the key document); tables of 50 indexes each (the
// index document); and the whole document at its limits: the key document's
// tables with 48 indexes each, a view over every table, a trigger on every
// table and two comments per table. The core benchmarks measure them; the
// window benchmark opens the whole document's file in a window.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class CDatabaseSchema;
class CTable;

namespace capacitydocument {

constexpr int32_t ColumnsPerTable = 150;
constexpr int32_t IndexesPerTable = 50;
constexpr int32_t CommentsPerTable = 2;
// A table holds at most 50 non-clustered indexes, its primary key and unique
// constraint among them.
constexpr int32_t WholeIndexesPerTable = IndexesPerTable - 2;

QString Name(const char* stem, int32_t number);
// A table of the document with the given number of columns; the first is
// its primary key; shown on the diagram or hidden (the table's default).
CTable* AddTable(CDatabaseSchema& document, int32_t number, int32_t columns, bool shown = false);
// A foreign key from the child table to the parent's primary key.
void AddForeignKey(CDatabaseSchema& document, CTable* child, CTable* parent);
// A unique constraint of the table over its second column.
void AddUniqueConstraint(CDatabaseSchema& document, CTable* table);
// An index of the table over one of its columns.
void AddIndex(CDatabaseSchema& document, CTable* table, int32_t columnIndex);
// The application's appearance at its built-in defaults, as a first start
// leaves them: every new document takes it.
void UseBuiltInAppearance();
// A new document with the application's names switched off, in the
// built-in appearance.
std::unique_ptr<CDatabaseSchema> NewDocument();
// Tables of 150 columns; a table that takes a foreign key gets its column
// from the key (one column fewer here).
std::vector<CTable*> AddTables(CDatabaseSchema& document, int32_t count, bool forKeys, bool shown = false);
// Every table refers to the one before it; the first to the last.
void AddForeignKeys(CDatabaseSchema& document, const std::vector<CTable*>& tables);
std::unique_ptr<CDatabaseSchema> KeyDocument(int32_t tableCount);
std::unique_ptr<CDatabaseSchema> IndexDocument(int32_t tableCount);
// Comments read from their elements: each with a title, a place and a text.
void AddComments(CDatabaseSchema& document, int32_t count);
// A view over every column of the table.
void AddView(CDatabaseSchema& document, CTable* table);
// Its tables hidden (the core benchmarks) or shown on a diagram of 12 x 12
// pages (the window's).
std::unique_ptr<CDatabaseSchema> WholeDocument(int32_t tableCount, bool shown = false);
// Objects of the whole document: tables, columns, keys, constraints,
// indexes, views, triggers and comments.
double WholeDocumentObjects(int32_t tables);
// The document file's bytes, written through the document's section
// writers in the file's order, as the file driver writes them.
QByteArray SaveDocumentFile(CDatabaseSchema& document);

// The window benchmarks open the whole capacity document from its file, as
// a user does. The file is written once per run by a process of its own (the
// program started again with the writer's argument), so that building the
// document leaves nothing in the measuring process's memory.
// True when this process was started to write the file.
bool IsWholeDocumentWriter(int argc, char** argv);
// Writes the whole document at 300 tables, shown, with the undo depth a first
// start gives and its naming convention saved locally (the load then asks
// nothing), to the path the writer's argument names; the exit code.
int RunWholeDocumentWriter(char** argv);
// The file of that name in the program folder, written by the writer
// process on the first call; empty when it could not be written.
QString WholeDocumentFile(const QString& fileName);

} // namespace capacitydocument

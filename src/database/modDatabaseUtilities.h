#pragma once
// What the program does around a database login besides the connection:
// the checks of a login record with their message, the server-type list and
// the first warning before every object of a database is dropped.

#include <QString>

#include <cstdint>

class QComboBox;
struct udtServerConnection;

// Runs every check in order (server name, server type, database name when
// databaseRequired, login), each failing one appending its " - ..." line and
// CR LF to errors (emptied first). When any failed and showBox is set,
// errors becomes the whole box text, shown titled "Database Error". True
// when every check passed.
bool ValidLoginInformation(const udtServerConnection& login, bool showBox, QString& errors, bool databaseRequired);

// Empties the combo and adds its one entry "SQL Server" (item data 1),
// selected when serverType is 1; otherwise nothing is selected. The combo's
// signals are the caller's to block.
void LoadComboboxWithDatabaseServerTypes(QComboBox* combo, int32_t serverType);

// The warning before every object of the target database is dropped: the
// first one ("Warning") or, with finalWarning, the last one ("FINAL
// WARNING!"). Yes and No, No the default; True only for Yes.
bool ConfirmDropAllDatabaseObjects(bool finalWarning);

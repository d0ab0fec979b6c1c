/* The SQL Server catalog functions the program's catalog queries call, over
   SQLite tables shaped as SQL Server 2000 keeps its catalog (SYSOBJECTS,
   SYSUSERS, SYSINDEXES, SYSFILEGROUPS...): the catalog stand-in of the
   database tests, loaded by the SQLite ODBC driver (LoadExt). With
   TW_CATALOG_CONNECT_DELAY_MS set, loading waits that long, which delays
   the connect. DB_NAME() answers TW_CATALOG_DATABASE_NAME, else "Shop" (the
   database the fixtures' target names). */
#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT1

#include <ctype.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

/* The single value of a query with one integer argument, or NULL. */
static void catalog_value(sqlite3_context* context, const char* sql, sqlite3_value* argument, int asText)
{
    sqlite3* db = sqlite3_context_db_handle(context);
    sqlite3_stmt* statement = 0;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, 0) != SQLITE_OK) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_bind_value(statement, 1, argument);
    if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_type(statement, 0) != SQLITE_NULL) {
        if (asText)
            sqlite3_result_text(context, (const char*)sqlite3_column_text(statement, 0), -1, SQLITE_TRANSIENT);
        else
            sqlite3_result_int64(context, sqlite3_column_int64(statement, 0));
    } else {
        sqlite3_result_null(context);
    }
    sqlite3_finalize(statement);
}

/* One part of a possibly bracketed, possibly owner-qualified name. */
static const char* catalog_part(const char* text, char* out, size_t size)
{
    size_t n = 0;
    if (*text == '[') {
        ++text;
        while (*text) {
            if (*text == ']') {
                if (text[1] == ']') {
                    if (n + 1 < size)
                        out[n++] = ']';
                    text += 2;
                    continue;
                }
                ++text;
                break;
            }
            if (n + 1 < size)
                out[n++] = *text;
            ++text;
        }
    } else {
        while (*text && *text != '.') {
            if (n + 1 < size)
                out[n++] = *text;
            ++text;
        }
    }
    out[n] = 0;
    return text;
}

static void catalog_object_id(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    (void)argc;
    const char* text = (const char*)sqlite3_value_text(argv[0]);
    if (!text) {
        sqlite3_result_null(context);
        return;
    }
    char first[512], second[512];
    const char* rest = catalog_part(text, first, sizeof first);
    second[0] = 0;
    if (*rest == '.')
        catalog_part(rest + 1, second, sizeof second);
    sqlite3* db = sqlite3_context_db_handle(context);
    sqlite3_stmt* statement = 0;
    const char* sql = second[0]
                          ? "SELECT O.id FROM SYSOBJECTS O JOIN SYSUSERS U ON U.uid = O.uid "
                            "WHERE O.name = ?2 AND U.name = ?1 ORDER BY O.id LIMIT 1"
                          : "SELECT id FROM SYSOBJECTS WHERE name = ?1 ORDER BY (uid <> 1), id LIMIT 1";
    if (sqlite3_prepare_v2(db, sql, -1, &statement, 0) != SQLITE_OK) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_bind_text(statement, 1, first, -1, SQLITE_TRANSIENT);
    if (second[0])
        sqlite3_bind_text(statement, 2, second, -1, SQLITE_TRANSIENT);
    if (sqlite3_step(statement) == SQLITE_ROW)
        sqlite3_result_int64(context, sqlite3_column_int64(statement, 0));
    else
        sqlite3_result_null(context);
    sqlite3_finalize(statement);
}

static void catalog_object_name(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    (void)argc;
    catalog_value(context, "SELECT name FROM SYSOBJECTS WHERE id = CAST(?1 AS INTEGER)", argv[0], 1);
}

static void catalog_user_name(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    (void)argc;
    catalog_value(context, "SELECT name FROM SYSUSERS WHERE uid = CAST(?1 AS INTEGER)", argv[0], 1);
}

static void catalog_filegroup_name(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    (void)argc;
    catalog_value(context, "SELECT groupname FROM SYSFILEGROUPS WHERE groupid = CAST(?1 AS INTEGER)", argv[0], 1);
}

/* OBJECTPROPERTY: IsMSShipped and IsSystemTable from the object's status
   (bit 0x80000000 shipped, as the stand-in marks them), the trigger and
   cascade properties from the status bits the stand-in gives them. */
static void catalog_object_property(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    (void)argc;
    const char* property = (const char*)sqlite3_value_text(argv[1]);
    if (!property) {
        sqlite3_result_null(context);
        return;
    }
    const char* sql = 0;
    if (sqlite3_stricmp(property, "IsMSShipped") == 0 || sqlite3_stricmp(property, "IsSystemTable") == 0)
        sql = "SELECT (status & 2147483648) <> 0 FROM SYSOBJECTS WHERE id = CAST(?1 AS INTEGER)";
    else if (sqlite3_stricmp(property, "CnstIsUpdateCascade") == 0)
        sql = "SELECT (status & 1) <> 0 FROM SYSOBJECTS WHERE id = CAST(?1 AS INTEGER)";
    else if (sqlite3_stricmp(property, "CnstIsDeleteCascade") == 0)
        sql = "SELECT (status & 2) <> 0 FROM SYSOBJECTS WHERE id = CAST(?1 AS INTEGER)";
    else if (sqlite3_stricmp(property, "ExecIsAfterTrigger") == 0)
        sql = "SELECT (status & 4) = 0 FROM SYSOBJECTS WHERE id = CAST(?1 AS INTEGER)";
    else if (sqlite3_stricmp(property, "ExecIsInsertTrigger") == 0)
        sql = "SELECT (status & 8) <> 0 FROM SYSOBJECTS WHERE id = CAST(?1 AS INTEGER)";
    else if (sqlite3_stricmp(property, "ExecIsUpdateTrigger") == 0)
        sql = "SELECT (status & 16) <> 0 FROM SYSOBJECTS WHERE id = CAST(?1 AS INTEGER)";
    else if (sqlite3_stricmp(property, "ExecIsDeleteTrigger") == 0)
        sql = "SELECT (status & 32) <> 0 FROM SYSOBJECTS WHERE id = CAST(?1 AS INTEGER)";
    if (!sql) {
        sqlite3_result_null(context);
        return;
    }
    catalog_value(context, sql, argv[0], 0);
}

/* INDEXPROPERTY(id, name, 'IsStatistics'): from SYSINDEXES.status bit 64. */
static void catalog_index_property(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    (void)argc;
    sqlite3* db = sqlite3_context_db_handle(context);
    sqlite3_stmt* statement = 0;
    if (sqlite3_prepare_v2(db, "SELECT (status & 64) <> 0 FROM SYSINDEXES WHERE id = CAST(?1 AS INTEGER) AND name = ?2",
                           -1, &statement, 0)
        != SQLITE_OK) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_bind_value(statement, 1, argv[0]);
    sqlite3_bind_value(statement, 2, argv[1]);
    if (sqlite3_step(statement) == SQLITE_ROW)
        sqlite3_result_int64(context, sqlite3_column_int64(statement, 0));
    else
        sqlite3_result_null(context);
    sqlite3_finalize(statement);
}

/* IDENT_SEED and IDENT_INCR of a table name: the stand-in keeps them in
   its own SYSOBJECTS columns tw_seed and tw_incr. */
static void catalog_ident_value(sqlite3_context* context, int argc, sqlite3_value** argv, const char* column)
{
    (void)argc;
    const char* text = (const char*)sqlite3_value_text(argv[0]);
    if (!text) {
        sqlite3_result_null(context);
        return;
    }
    char first[512], second[512];
    const char* rest = catalog_part(text, first, sizeof first);
    second[0] = 0;
    if (*rest == '.')
        catalog_part(rest + 1, second, sizeof second);
    sqlite3* db = sqlite3_context_db_handle(context);
    char sql[256];
    sqlite3_snprintf(sizeof sql, sql,
                     second[0] ? "SELECT O.%s FROM SYSOBJECTS O JOIN SYSUSERS U ON U.uid = O.uid WHERE O.name = ?2 AND U.name = ?1"
                               : "SELECT %s FROM SYSOBJECTS WHERE name = ?1 ORDER BY (uid <> 1) LIMIT 1",
                     column);
    sqlite3_stmt* statement = 0;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, 0) != SQLITE_OK) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_bind_text(statement, 1, first, -1, SQLITE_TRANSIENT);
    if (second[0])
        sqlite3_bind_text(statement, 2, second, -1, SQLITE_TRANSIENT);
    if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_type(statement, 0) != SQLITE_NULL)
        sqlite3_result_int64(context, sqlite3_column_int64(statement, 0));
    else
        sqlite3_result_null(context);
    sqlite3_finalize(statement);
}

static void catalog_ident_seed(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    catalog_ident_value(context, argc, argv, "tw_seed");
}

static void catalog_ident_incr(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    catalog_ident_value(context, argc, argv, "tw_incr");
}

/* INDEXKEY_PROPERTY(id, indid, keyno, 'IsDescending'): the stand-in's
   SYSINDEXKEYS.tw_descending. */
static void catalog_indexkey_property(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    (void)argc;
    sqlite3* db = sqlite3_context_db_handle(context);
    sqlite3_stmt* statement = 0;
    if (sqlite3_prepare_v2(db,
                           "SELECT tw_descending FROM SYSINDEXKEYS WHERE id = CAST(?1 AS INTEGER)"
                           " AND indid = CAST(?2 AS INTEGER) AND keyno = CAST(?3 AS INTEGER)",
                           -1, &statement, 0)
        != SQLITE_OK) {
        sqlite3_result_null(context);
        return;
    }
    for (int i = 0; i < 3; ++i)
        sqlite3_bind_value(statement, i + 1, argv[i]);
    if (sqlite3_step(statement) == SQLITE_ROW)
        sqlite3_result_int64(context, sqlite3_column_int64(statement, 0));
    else
        sqlite3_result_null(context);
    sqlite3_finalize(statement);
}

static void catalog_db_name(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    (void)argc;
    (void)argv;
    const char* name = getenv("TW_CATALOG_DATABASE_NAME");
    sqlite3_result_text(context, name ? name : "Shop", -1, SQLITE_TRANSIENT);
}

#ifdef _WIN32
__declspec(dllexport)
#endif
int sqlite3_extension_init(sqlite3* db, char** error, const sqlite3_api_routines* api)
{
    (void)error;
    SQLITE_EXTENSION_INIT2(api);
    const char* delay = getenv("TW_CATALOG_CONNECT_DELAY_MS");
    if (delay && atoi(delay) > 0) {
        struct timespec pause;
        pause.tv_sec = atoi(delay) / 1000;
        pause.tv_nsec = (long)(atoi(delay) % 1000) * 1000000L;
        nanosleep(&pause, 0);
    }
    const int flags = SQLITE_UTF8;
    sqlite3_create_function(db, "OBJECT_ID", 1, flags, 0, catalog_object_id, 0, 0);
    sqlite3_create_function(db, "OBJECT_NAME", 1, flags, 0, catalog_object_name, 0, 0);
    sqlite3_create_function(db, "USER_NAME", 1, flags, 0, catalog_user_name, 0, 0);
    sqlite3_create_function(db, "FILEGROUP_NAME", 1, flags, 0, catalog_filegroup_name, 0, 0);
    sqlite3_create_function(db, "OBJECTPROPERTY", 2, flags, 0, catalog_object_property, 0, 0);
    sqlite3_create_function(db, "INDEXPROPERTY", 3, flags, 0, catalog_index_property, 0, 0);
    sqlite3_create_function(db, "IDENT_SEED", 1, flags, 0, catalog_ident_seed, 0, 0);
    sqlite3_create_function(db, "INDEXKEY_PROPERTY", 4, flags, 0, catalog_indexkey_property, 0, 0);
    sqlite3_create_function(db, "IDENT_INCR", 1, flags, 0, catalog_ident_incr, 0, 0);
    sqlite3_create_function(db, "DB_NAME", 0, flags, 0, catalog_db_name, 0, 0);
    return SQLITE_OK;
}

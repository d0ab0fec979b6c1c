/* The SQL Server catalog functions the program's catalog queries call, over
   SQLite tables shaped as SQL Server keeps its compatibility catalog
   (sysobjects, sysusers, sysindexes, sysfilegroups...): the catalog stand-in
   of the database tests, loaded by the SQLite ODBC driver (LoadExt).

   The server's version is the stand-in's own table tw_serverproperty
   (SERVERPROPERTY reads it). From version 9 (SQL Server 2005) on, an
   object's uid is a schema id: SCHEMA_NAME and owner-qualified names go
   through the stand-in's tw_schemas; before, through sysusers. A name
   without an owner is looked up in the login's default schema only (dbo,
   uid 1), as the server does for the stand-in's login.

   With TW_CATALOG_CONNECT_DELAY_MS set, loading waits that long, which
   delays the connect. With TW_CATALOG_TRACE set to a file, every statement
   the program sends is appended to it, one a line. With TW_CATALOG_REFUSE
   set, a statement whose text holds that text fails (interrupted), as a
   query the server refuses. DB_NAME() answers
   TW_CATALOG_DATABASE_NAME, else "Shop" (the database the fixtures' target
   names). */
#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT1

#include <ctype.h>
#include <stdio.h>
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

/* The server's major version: the first number of its ProductVersion. */
static int catalog_major_version(sqlite3* db)
{
    sqlite3_stmt* statement = 0;
    int major = 8;
    if (sqlite3_prepare_v2(db, "SELECT value FROM tw_serverproperty WHERE name = 'ProductVersion'", -1, &statement, 0)
        == SQLITE_OK) {
        if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
            major = atoi((const char*)sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
    }
    return major;
}

/* The statement finding an object's column of a name and an owner (?1
   owner, ?2 name), or of a name alone in the default schema (?1 name). */
static const char* catalog_owned_object_sql(sqlite3* db, int owned)
{
    if (!owned)
        return "SELECT %s FROM sysobjects WHERE name = ?1 AND uid = 1 ORDER BY id LIMIT 1";
    return catalog_major_version(db) >= 9
               ? "SELECT O.%s FROM sysobjects O JOIN tw_schemas S ON S.schema_id = O.uid "
                 "WHERE O.name = ?2 AND S.name = ?1 ORDER BY O.id LIMIT 1"
               : "SELECT O.%s FROM sysobjects O JOIN sysusers U ON U.uid = O.uid "
                 "WHERE O.name = ?2 AND U.name = ?1 ORDER BY O.id LIMIT 1";
}

/* The column of the object a possibly owner-qualified, possibly bracketed
   name gives, or NULL. */
static void catalog_named_object_value(sqlite3_context* context, sqlite3_value* argument, const char* column)
{
    const char* text = (const char*)sqlite3_value_text(argument);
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
    char sql[512];
    sqlite3_snprintf(sizeof sql, sql, catalog_owned_object_sql(db, second[0] != 0), column);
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

static void catalog_object_id(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    (void)argc;
    catalog_named_object_value(context, argv[0], "id");
}

static void catalog_object_name(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    (void)argc;
    catalog_value(context, "SELECT name FROM sysobjects WHERE id = CAST(?1 AS INTEGER)", argv[0], 1);
}

static void catalog_user_name(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    (void)argc;
    catalog_value(context, "SELECT name FROM sysusers WHERE uid = CAST(?1 AS INTEGER)", argv[0], 1);
}

static void catalog_schema_name(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    (void)argc;
    catalog_value(context, "SELECT name FROM tw_schemas WHERE schema_id = CAST(?1 AS INTEGER)", argv[0], 1);
}

static void catalog_server_property(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    (void)argc;
    catalog_value(context, "SELECT value FROM tw_serverproperty WHERE name = ?1", argv[0], 1);
}

/* The trace of the statements the program sends, and the refusal of those
   that hold TW_CATALOG_REFUSE's text: interrupted as they start, they fail
   before their first row. */
static int catalog_trace(unsigned type, void* context, void* statement, void* text)
{
    (void)context;
    if (type != SQLITE_TRACE_STMT || !text)
        return 0;
    const char* sql = (const char*)text;
    const char* path = getenv("TW_CATALOG_TRACE");
    FILE* file = path ? fopen(path, "a") : 0;
    if (file) {
        fprintf(file, "%s\n", sql);
        fclose(file);
    }
    const char* refused = getenv("TW_CATALOG_REFUSE");
    if (refused && *refused && strstr(sql, refused))
        sqlite3_interrupt(sqlite3_db_handle((sqlite3_stmt*)statement));
    return 0;
}

static void catalog_filegroup_name(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    (void)argc;
    catalog_value(context, "SELECT groupname FROM sysfilegroups WHERE groupid = CAST(?1 AS INTEGER)", argv[0], 1);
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
        sql = "SELECT (status & 2147483648) <> 0 FROM sysobjects WHERE id = CAST(?1 AS INTEGER)";
    else if (sqlite3_stricmp(property, "CnstIsUpdateCascade") == 0)
        sql = "SELECT (status & 1) <> 0 FROM sysobjects WHERE id = CAST(?1 AS INTEGER)";
    else if (sqlite3_stricmp(property, "CnstIsDeleteCascade") == 0)
        sql = "SELECT (status & 2) <> 0 FROM sysobjects WHERE id = CAST(?1 AS INTEGER)";
    else if (sqlite3_stricmp(property, "ExecIsAfterTrigger") == 0)
        sql = "SELECT (status & 4) = 0 FROM sysobjects WHERE id = CAST(?1 AS INTEGER)";
    else if (sqlite3_stricmp(property, "ExecIsInsertTrigger") == 0)
        sql = "SELECT (status & 8) <> 0 FROM sysobjects WHERE id = CAST(?1 AS INTEGER)";
    else if (sqlite3_stricmp(property, "ExecIsUpdateTrigger") == 0)
        sql = "SELECT (status & 16) <> 0 FROM sysobjects WHERE id = CAST(?1 AS INTEGER)";
    else if (sqlite3_stricmp(property, "ExecIsDeleteTrigger") == 0)
        sql = "SELECT (status & 32) <> 0 FROM sysobjects WHERE id = CAST(?1 AS INTEGER)";
    if (!sql) {
        sqlite3_result_null(context);
        return;
    }
    catalog_value(context, sql, argv[0], 0);
}

/* INDEXPROPERTY(id, name, 'IsStatistics'): from sysindexes.status bit 64. */
static void catalog_index_property(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    (void)argc;
    sqlite3* db = sqlite3_context_db_handle(context);
    sqlite3_stmt* statement = 0;
    if (sqlite3_prepare_v2(db, "SELECT (status & 64) <> 0 FROM sysindexes WHERE id = CAST(?1 AS INTEGER) AND name = ?2",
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
   its own sysobjects columns tw_seed and tw_incr. */
static void catalog_ident_value(sqlite3_context* context, int argc, sqlite3_value** argv, const char* column)
{
    (void)argc;
    catalog_named_object_value(context, argv[0], column);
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
   sysindexkeys.tw_descending. */
static void catalog_indexkey_property(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    (void)argc;
    sqlite3* db = sqlite3_context_db_handle(context);
    sqlite3_stmt* statement = 0;
    if (sqlite3_prepare_v2(db,
                           "SELECT tw_descending FROM sysindexkeys WHERE id = CAST(?1 AS INTEGER)"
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
    sqlite3_create_function(db, "SCHEMA_NAME", 1, flags, 0, catalog_schema_name, 0, 0);
    sqlite3_create_function(db, "SERVERPROPERTY", 1, flags, 0, catalog_server_property, 0, 0);
    sqlite3_create_function(db, "FILEGROUP_NAME", 1, flags, 0, catalog_filegroup_name, 0, 0);
    sqlite3_create_function(db, "OBJECTPROPERTY", 2, flags, 0, catalog_object_property, 0, 0);
    sqlite3_create_function(db, "INDEXPROPERTY", 3, flags, 0, catalog_index_property, 0, 0);
    sqlite3_create_function(db, "IDENT_SEED", 1, flags, 0, catalog_ident_seed, 0, 0);
    sqlite3_create_function(db, "INDEXKEY_PROPERTY", 4, flags, 0, catalog_indexkey_property, 0, 0);
    sqlite3_create_function(db, "IDENT_INCR", 1, flags, 0, catalog_ident_incr, 0, 0);
    sqlite3_create_function(db, "DB_NAME", 0, flags, 0, catalog_db_name, 0, 0);
    if (getenv("TW_CATALOG_TRACE") || getenv("TW_CATALOG_REFUSE"))
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, catalog_trace, 0);
    return SQLITE_OK;
}

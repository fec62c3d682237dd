#pragma once

#include <QString>

namespace quv {

enum class Backend { SQLite, PostgreSQL, ODBC };

// Where a database is: a SQLite file path (the embedded default),
// "postgresql://user:password@host:port/db" for a server, or "odbc:" followed by an
// ODBC connection string for an office's existing SQL Server or Access database.
struct DatabaseUrl {
    Backend backend = Backend::SQLite;
    QString path;  // SQLite file
    QString host;
    int port = 5432;
    QString database;
    QString user;
    QString password;
    QString options;         // PostgreSQL connect options ("sslmode=require;...")
    QString odbcConnection;  // ODBC connection string

    // Raises a run-time error with a Turkish description for a malformed URL.
    static DatabaseUrl parse(const QString& text);
    // The URL without its password, for messages and logs.
    QString redacted() const;
    // A bulk run may open a second connection beside its own and see the same rows there:
    // not for an in-memory SQLite database, nor for an office's ODBC database.
    bool opensBeside() const {
        return backend == Backend::PostgreSQL ||
               (backend == Backend::SQLite && path != QLatin1String(":memory:"));
    }
};

}  // namespace quv

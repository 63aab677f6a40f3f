#pragma once

#include <QString>
#include <QStringList>

namespace db {

class Database;

// An SQL script in isql's form: statements ended by the terminator, which "SET TERM"
// changes so that trigger and procedure bodies can hold ";". Comments and the
// terminator inside quotes are kept as text.
//
// Firebird applies a table's new columns only when the transaction that added them
// commits: a script cannot fill a column it adds itself.
class Script
{
public:
    explicit Script(const QString& text);

    QStringList statements() const { return m_statements; }

    // Runs every statement in one transaction of its own and commits it, or rolls it
    // back whole and throws DatabaseError with the server's message, followed by the
    // statement's number and its first line.
    void run(Database& database) const;

private:
    QStringList m_statements;
};

} // namespace db

/*
 * Splits script text into statements and runs them as one unit. The constructor scans the text
 * once, obeying SET TERM as it meets it and leaving out isql's own settings, so m_statements holds
 * what the server is to execute. run() sends them in order within one write transaction, and a
 * failure undoes those before it.
 */
#include "platform/db/Script.h"

#include "platform/db/Transaction.h"
#include "platform/db/detail/DatabasePrivate.h"
#include "platform/db/detail/TransactionPrivate.h"

#include <QRegularExpression>

namespace db {

namespace {

// "SET TERM <new> <old>": the terminator in force ends the command itself.
bool IsSetTerm(const QString& statement, QString& terminator)
{
    // The old terminator has been cut off by now: "SET TERM ^ ;" arrives as "SET TERM ^" and
    // captures "^". Later "SET TERM ; ^" arrives as "SET TERM ;" and restores ";".
    static const QRegularExpression setTerm(QStringLiteral("^SET\\s+TERM\\s+(\\S+)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = setTerm.match(statement);
    if (match.hasMatch())
        terminator = match.captured(1);
    return match.hasMatch();
}

// isql's own settings, which mean nothing to the server.
bool IsIsqlSetting(const QString& statement)
{
    // Matches the listed settings alone, so a server command such as SET GENERATOR is kept.
    static const QRegularExpression setting(QStringLiteral("^SET\\s+(SQL\\s+DIALECT|NAMES|AUTODDL)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    return setting.match(statement).hasMatch();
}

} // namespace

Script::Script(const QString& text)
{
    QString terminator = QStringLiteral(";");
    QString current;
    // Clears the collected text before deciding, so a skipped command cannot run into the next
    // statement. Blank ones, as between two terminators, are dropped.
    auto finish = [&] {
        const QString statement = current.trimmed();
        current.clear();
        if (statement.isEmpty() || IsSetTerm(statement, terminator) || IsIsqlSetting(statement))
            return;
        m_statements << statement;
    };
    qsizetype i = 0;
    const qsizetype size = text.size();
    while (i < size) {
        const QChar c = text[i];
        if (c == '\'' || c == '"') {
            // Copies a quoted run whole, hiding terminators and comment marks inside it. A doubled
            // quote needs no special case: 'it''s' is read as two adjacent runs and comes out
            // unchanged. An unclosed quote runs to the end.
            const qsizetype end = text.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? size : end + 1;
            current += text.mid(i, stop - i);
            i = stop;
        } else if (text.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = text.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? size : end + 2;
            current += ' ';
        } else if (text.mid(i, 2) == QLatin1String("--")) {
            const qsizetype end = text.indexOf('\n', i);
            // Stops at the line break, not after it, so the break remains as white space between
            // the lines.
            i = end < 0 ? size : end;
        } else if (text.mid(i, terminator.size()) == terminator) {
            i += terminator.size();
            finish();
        } else {
            current += c;
            ++i;
        }
    }
    // The last statement may lack a terminator.
    finish();
}

void Script::run(Database& database) const
{
    Transaction transaction(database, Transaction::WriteSnapshot);
    Firebird::IAttachment* attachment = database.d_func()->checkedAttachment();
    Firebird::ITransaction* handle = transaction.d_func()->active(transaction);
    for (qsizetype n = 0; n < m_statements.size(); ++n) {
        try {
            detail::guarded([&] {
                detail::Status status;
                attachment->execute(&status, handle, 0, m_statements[n].toUtf8().constData(), 3, nullptr, nullptr,
                                    nullptr, nullptr);
            });
        } catch (const DatabaseError& failure) {
            // Rolls back before reporting. The number counts kept statements from 1, so SET TERM
            // lines are not included.
            transaction.rollback();
            throw DatabaseError(QString::fromUtf8(failure.what()) + QStringLiteral("\nStatement %1: %2")
                                                        .arg(n + 1)
                                                        .arg(m_statements[n].section('\n', 0, 0)),
                                failure.errorCode(), failure.sqlState());
        }
    }
    transaction.commit();
}

} // namespace db

/*
 * Turns a typed password into MD5 hex text and compares it with a stored digest, hashing the UTF-8
 * bytes first and the Windows-1251 bytes only when those do not match.
 */
#include "operators/passwordDigest.h"

#include <QCryptographicHash>
#include <QStringEncoder>

namespace {

QString Md5Hex(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

} // namespace

QString PasswordDigest(const QString& password)
{
    return Md5Hex(password.toUtf8());
}

bool PasswordMatches(const QString& password, const QString& digest)
{
    if (PasswordDigest(password) == digest)
        return true;
    QStringEncoder cp1251("windows-1251");
    if (!cp1251.isValid())
        return false;
    const QByteArray bytes = cp1251.encode(password);
    // The error flag tells something only after encode has run: it rules out a password with
    // characters that Windows-1251 does not have.
    return !cp1251.hasError() && Md5Hex(bytes) == digest;
}

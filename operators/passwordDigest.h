#pragma once

#include <QString>

// The 32 lowercase hexadecimal characters of the MD5 digest of the text's UTF-8 bytes.
QString PasswordDigest(const QString& password);

// Whether the typed password matches a stored digest: of its UTF-8 bytes, or of its
// Windows-1251 bytes, as the older program stored non-ASCII passwords.
bool PasswordMatches(const QString& password, const QString& digest);

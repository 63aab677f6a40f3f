#pragma once

#include <QString>

namespace settings {

// Protects a secret kept at rest (the service account's password in the database) with
// authenticated encryption. The random key lives in a file of its own, readable by its
// owner only and created on the first seal, never beside the protected value.
class SecretBox
{
public:
    explicit SecretBox(const QString& keyFilePath);

    // Whether the stored text is in the protected form at all (else it is a plain legacy value).
    static bool isSealed(const QString& stored);

    // Throws std::runtime_error when no key can be read or created.
    QString seal(const QString& secret) const;
    // The secret, or false when the key is missing or wrong or the text was altered.
    bool open(const QString& stored, QString& secret) const;

private:
    QString keyFile;
};

} // namespace settings

/*
 * Turns a text into one storable line and back with libsodium's secretbox. seal() puts nonce,
 * authentication tag and cipher text in one buffer, encodes it as Base64 and sets a marker in
 * front; open() undoes these steps and returns false when the marker, the key, the length or the
 * tag does not fit. The object holds only the path: the key is read from its file for the call
 * that needs it.
 */
#include "platform/settings/SecretBox.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <sodium.h>
#include <stdexcept>

namespace settings {

namespace {

const QString prefix = QStringLiteral("sealed1:");

// sodium_init() returns 1 when the library is already initialised, so calling this before each use
// costs little; only a negative result is a failure.
void initialiseSodium()
{
    if (sodium_init() < 0)
        throw std::runtime_error("The cryptography library cannot start.");
}

bool readKey(const QString& path, QByteArray& key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Asks for one byte more than a key has, so a file that is too long fails the size test as a
    // short one does: a 40-byte file gives 33 bytes, not 32.
    key = file.read(crypto_secretbox_KEYBYTES + 1);
    return key.size() == crypto_secretbox_KEYBYTES;
}

QByteArray createKey(const QString& path)
{
    QByteArray key(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
    crypto_secretbox_keygen(reinterpret_cast<unsigned char*>(key.data()));
    QSaveFile file(path);
    // The permissions are narrowed before the key is written, so its bytes never lie in a file
    // with wider ones. QSaveFile writes to a temporary file and puts it in place at commit(), so a
    // failure on the way leaves no half-written key.
    if (!file.open(QIODevice::WriteOnly)
        || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || file.write(key) != key.size() || !file.commit())
        throw std::runtime_error(QStringLiteral("Cannot write the key file %1: %2")
                                     .arg(path, file.errorString()).toStdString());
    return key;
}

} // namespace

SecretBox::SecretBox(const QString& keyFilePath) : keyFile(keyFilePath)
{
}

bool SecretBox::isSealed(const QString& stored)
{
    return stored.startsWith(prefix);
}

QString SecretBox::seal(const QString& secret) const
{
    initialiseSodium();
    QByteArray key;
    if (!readKey(keyFile, key))
        key = createKey(keyFile);
    const QByteArray plain = secret.toUtf8();
    // A 5-byte secret takes 24 + 16 + 5 = 45 bytes, which become 60 Base64 characters behind the 8
    // of the marker.
    QByteArray sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), Qt::Uninitialized);
    auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
    // A nonce must not be used twice with one key, so each call draws a new one; sealing the same
    // secret twice therefore gives different texts. It is no secret and travels in front of the
    // cipher text.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.constData()),
                          static_cast<unsigned long long>(plain.size()), nonce,
                          reinterpret_cast<const unsigned char*>(key.constData()));
    sodium_memzero(key.data(), static_cast<size_t>(key.size()));
    return prefix + QString::fromLatin1(sealed.toBase64());
}

bool SecretBox::open(const QString& stored, QString& secret) const
{
    secret.clear();
    if (!isSealed(stored))
        return false;
    initialiseSodium();
    QByteArray key;
    if (!readKey(keyFile, key))
        return false;
    const QByteArray sealed = QByteArray::fromBase64(stored.mid(prefix.size()).toLatin1());
    // Must come before the lengths below are worked out: they are unsigned, and a shorter text
    // would make the subtraction wrap round. Exactly 40 bytes is valid and stands for an empty
    // secret.
    if (sealed.size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)
        return false;
    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.constData());
    const auto cipherLength = static_cast<unsigned long long>(sealed.size() - crypto_secretbox_NONCEBYTES);
    QByteArray plain(static_cast<qsizetype>(cipherLength - crypto_secretbox_MACBYTES), Qt::Uninitialized);
    const bool opened = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
                                                   nonce + crypto_secretbox_NONCEBYTES, cipherLength, nonce,
                                                   reinterpret_cast<const unsigned char*>(key.constData())) == 0;
    sodium_memzero(key.data(), static_cast<size_t>(key.size()));
    // The output counts only once the tag has been verified; otherwise the caller's secret stays
    // empty, as cleared at the start.
    if (opened)
        secret = QString::fromUtf8(plain);
    sodium_memzero(plain.data(), static_cast<size_t>(plain.size()));
    return opened;
}

} // namespace settings

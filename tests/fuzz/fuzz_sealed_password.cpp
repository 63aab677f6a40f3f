// The sealed-password reader over any stored text and any key file: truncated, too long
// or another shop's. The first byte says how many of the following bytes are the key
// file (0 to 40; a key is 32), the rest is the stored text. A text opens only with a key
// of the right size, and a secret sealed with one key opens with it and with no other.
#include "FuzzInput.h"

#include "platform/settings/SecretBox.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace {

void WriteKey(const QString& APath, const QByteArray& AKey)
{
    QFile file(APath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(AKey) != AKey.size())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    if (size == 0)
        return 0;
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype keyLength = std::min<qsizetype>(input.at(0) % 41, input.size() - 1);
    const QByteArray key = input.mid(1, keyLength);
    const QString stored = QString::fromUtf8(input.mid(1 + keyLength));
    const QString keyFile = folder.filePath(QStringLiteral("shop.key"));
    WriteKey(keyFile, key);

    const settings::SecretBox box(keyFile);
    QString secret;
    if (box.open(stored, secret) && key.size() != 32)
        std::abort();
    if (key.size() != 32)
        return 0;
    // The stored text as a secret: sealed, it opens to itself with this key and not another's.
    const QString sealed = box.seal(stored);
    if (!box.open(sealed, secret) || secret != QString::fromUtf8(stored.toUtf8()))
        std::abort();
    QByteArray foreign = key;
    foreign[0] = char(foreign.at(0) ^ 1);
    WriteKey(keyFile, foreign);
    if (box.open(sealed, secret) || !secret.isEmpty())
        std::abort();
    return 0;
}

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <map>

namespace rtf {

// The Windows code page of an RTF font's \fcharset; 0 when the charset says nothing
// beyond the document's own code page.
int codePageOfCharset(int charset);

// Decodes 8-bit RTF text in the code pages a document names; an unknown code page reads
// as Windows-1252.
class CodePages
{
public:
    QString decode(const QByteArray& bytes, int codePage);

private:
    QStringDecoder& decoder(int codePage);
    std::map<int, QStringDecoder> decoders;
};

} // namespace rtf

/*
 * Maps RTF charset numbers to code pages and decodes bytes with one decoder per code page, made at
 * first use and kept.
 */
#include "platform/rtf/CodePages.h"

namespace rtf {

int codePageOfCharset(int charset)
{
    switch (charset) {
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 255: return 437;
    default: return 0;
    }
}

QStringDecoder& CodePages::decoder(int codePage)
{
    auto it = decoders.find(codePage);
    if (it != decoders.end())
        return it->second;
    QByteArray name;
    switch (codePage) {
    case 932: name = "Shift_JIS"; break;
    case 936: name = "GBK"; break;
    case 950: name = "Big5"; break;
    case 10000: name = "macintosh"; break;
    case 65001: name = "UTF-8"; break;
    // 1251 becomes "windows-1251", 437 becomes "cp437".
    default: name = ((codePage >= 1250 && codePage <= 1258) || codePage == 874 ? "windows-" : "cp") + QByteArray::number(codePage);
    }
    QStringDecoder candidate(name.constData());
    if (!candidate.isValid())
        candidate = QStringDecoder("windows-1252");
    // The fallback is stored under the requested number too, so an unknown page is looked up once.
    // References into a std::map stay valid as it grows.
    return decoders.emplace(codePage, std::move(candidate)).first->second;
}

QString CodePages::decode(const QByteArray& bytes, int codePage)
{
    QStringDecoder& d = decoder(codePage);
    QString text = d.decode(bytes);
    // The decoder is shared by later calls: a multi-byte character cut off here would otherwise
    // join their first byte.
    d.resetState();
    return text;
}

} // namespace rtf

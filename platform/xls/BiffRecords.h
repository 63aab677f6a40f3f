#pragma once

#include <QByteArray>
#include <QString>

// Little-endian fields and records of the BIFF8 format (Microsoft's [MS-XLS]).
namespace xls {

constexpr quint16 kBof = 0x0809;
constexpr quint16 kEof = 0x000A;
constexpr quint16 kCodePage = 0x0042;
constexpr quint16 kWindow1 = 0x003D;
constexpr quint16 kFont = 0x0031;
constexpr quint16 kXf = 0x00E0;
constexpr quint16 kStyle = 0x0293;
constexpr quint16 kBoundSheet = 0x0085;
constexpr quint16 kSst = 0x00FC;
constexpr quint16 kContinue = 0x003C;
constexpr quint16 kExtSst = 0x00FF;
constexpr quint16 kColInfo = 0x007D;
constexpr quint16 kDimensions = 0x0200;
constexpr quint16 kLabelSst = 0x00FD;
constexpr quint16 kWindow2 = 0x023E;

inline void putU8(QByteArray& out, quint8 v)
{
    out.append(char(v));
}

inline void putU16(QByteArray& out, quint16 v)
{
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

inline void putU32(QByteArray& out, quint32 v)
{
    putU16(out, quint16(v & 0xFFFF));
    putU16(out, quint16(v >> 16));
}

inline void putRecord(QByteArray& out, quint16 type, const QByteArray& data)
{
    putU16(out, type);
    putU16(out, quint16(data.size()));
    out.append(data);
}

// A short text with an 8-bit length, as sheet and font names are written.
inline void putShortString(QByteArray& out, const QString& text)
{
    putU8(out, quint8(text.size()));
    putU8(out, 1);   // 16-bit characters
    for (const QChar c : text)
        putU16(out, c.unicode());
}

} // namespace xls

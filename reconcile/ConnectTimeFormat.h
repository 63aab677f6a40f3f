#pragma once

#include <QDateTime>
#include <QString>
#include <QVector>
#include <optional>
#include <string_view>

// A date and time pattern of a provider's file ("dd.MM.yyyy HH:mm:ss"): yyyy, MM or M,
// dd or d, HH or H, mm or m, ss or s, and literal characters that must be there. Read
// without building a QDateTime from text, as a file of 100,000 calls reads 100,000.
class TConnectTimeFormat
{
public:
    // An empty format when the pattern names no year, month, day, hour and minute.
    explicit TConnectTimeFormat(const QString& APattern);
    bool IsValid() const { return FValid; }
    std::optional<QDateTime> Read(std::string_view AText) const;

private:
    enum class TPart { Literal, Year, Month, Day, Hour, Minute, Second };
    struct TToken
    {
        TPart Part;
        int Digits;   // 2: exactly two (four for a year); 1: one or two
        char Literal;
    };
    QVector<TToken> FTokens;
    bool FValid = false;
};

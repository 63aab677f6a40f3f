#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What a two-line CD5220 pole display shows after the bytes it was sent: its two lines of
// 20 characters, and how often it was initialised (ESC @). Characters are read in the code
// page last selected (ESC t 17 CP866, 19 CP858). The display must be in overwrite mode
// (ESC DC1) before any text; a command it does not know ends the reading with an error.
struct PoleScreen
{
    QStringList lines{QString(20, ' '), QString(20, ' ')};
    int resets = 0;
    QString error;   // empty when every byte was understood
};

PoleScreen decodeCd5220(const QByteArray& ABytes);

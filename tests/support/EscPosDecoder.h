#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// What an ESC/POS printer makes of the bytes it is sent: the lines it prints with their
// style, where it cuts and the pulses it sends to the cash drawer. Characters are read
// with glibc's iconv in the code page last selected (ESC t 17 CP866, 19 CP858), tables
// nobody here wrote. A command it does not know ends the reading with an error.
struct PrintedLine
{
    QString text;
    bool bold = false;     // as the line's first character was printed
    int align = 0;         // 0 left, 1 centre, 2 right
    bool large = false;
};

struct DrawerPulse
{
    int pin = 0;           // 0: pin 2, 1: pin 5
    int onMs = 0;
    int offMs = 0;
    bool operator==(const DrawerPulse&) const = default;
};

struct Printout
{
    QList<PrintedLine> lines;
    int resets = 0;                  // ESC @
    QList<int> cutsAfterLine;        // the count of lines printed at each cut
    QList<DrawerPulse> pulses;
    QList<int> pages;                // every ESC t, in order
    QString error;                   // empty when every byte was understood
    QString pending;                 // text after the last line feed

    QStringList texts() const;
    // The first line whose text contains AText, or nullptr.
    const PrintedLine* find(const QString& AText) const;
};

Printout decodeEscPos(const QByteArray& ABytes);

// The character a byte stands for in the ESC t code page APage (17 CP866, 19 CP858), read
// with glibc's iconv; empty, with AError set, for a page or byte it cannot read.
QString decodeCodePageByte(int APage, unsigned char AByte, QString& AError);

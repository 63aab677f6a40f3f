#pragma once

#include <QColor>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <array>

namespace rtf {

// What the reader collects before it writes into a QTextDocument: paragraph formatting in
// RTF is known only at the paragraph's end, and a table's columns only at its last row.

struct Fragment
{
    QString text;
    QTextCharFormat format;
    QString imageName;     // set for a picture
    QSizeF imageSize;      // layout units
};

struct Paragraph
{
    QTextBlockFormat format;
    QTextCharFormat endFormat;   // gives an empty paragraph its height
    QList<Fragment> fragments;
};

struct CellBorder
{
    double width = 0;   // layout units; 0 = none
    QColor colour = Qt::black;
    bool dashed = false;
    bool dotted = false;
    bool doubled = false;
};

// Cell definition of a table row: \cellx and the cell properties before it.
struct CellDef
{
    int right = 0;                              // twips from the margin
    std::array<CellBorder, 4> borders;          // top, left, bottom, right
    QColor shading;                             // invalid = none
    std::array<int, 4> padding = {-1, -1, -1, -1};   // twips; -1 = the row's
    Qt::Alignment vertical = Qt::AlignTop;
};

struct RowDef
{
    int left = 0;   // twips
    int gap = 0;    // half the space between cells (\trgaph), twips
    std::array<int, 4> padding = {-1, -1, -1, -1};
    Qt::Alignment alignment = Qt::AlignLeft;
    bool header = false;   // \trhdr: repeated at the top of every page the table runs onto
    QList<CellDef> cells;
};

struct Cell
{
    QList<Paragraph> paragraphs;
};

struct Row
{
    RowDef def;
    QList<Cell> cells;
};

} // namespace rtf

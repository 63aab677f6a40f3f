#pragma once

#include "platform/rtf/Placeholder.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

namespace rtf {

// Finds the placeholders of an RTF template in its visible text, so that a placeholder a
// word processor split into several runs ("[Comp{\b any}Name]", revision or bookmark groups
// between its letters) is still found. Each placeholder knows the source bytes of its
// letters; the formatting between them is left where it is.
class TemplateScanner
{
public:
    struct Range
    {
        qsizetype begin = 0;
        qsizetype end = 0;
    };

    struct Found
    {
        Placeholder placeholder;
        QList<Range> letters;    // source bytes of every visible character from "[" to "]"
        qsizetype insertAt = 0;  // where the value goes: the first letter of the name
        bool inTable = false;    // written in a table cell
    };

    explicit TemplateScanner(QByteArrayView source);

    const QList<Found>& placeholders() const { return found; }

    // The repeated block around a [begin]/[end] pair: from the start of the table row or
    // paragraph holding the begin marker to the end of the row or paragraph holding the
    // end marker. Returns false when those bounds do not enclose whole groups.
    bool blockBounds(const Found& begin, const Found& end, Range& bounds) const;

private:
    enum class Boundary { Paragraph, Row, RowStart };
    struct Mark
    {
        Boundary kind;
        qsizetype begin;
        qsizetype end;
    };

    void scan();
    void findPlaceholders();
    qsizetype blockStart(const Found& marker) const;
    qsizetype blockEnd(const Found& marker) const;
    qsizetype skipClosingBraces(qsizetype at) const;
    int depthChange(qsizetype from, qsizetype to, int* lowest) const;

    QByteArrayView src;
    QString visible;              // the text a reader sees; '\n' stands for paragraph,
    QList<Range> visibleBytes;    // cell and row ends, so no placeholder spans them
    QList<bool> visibleInTable;
    QList<Mark> marks;
    QList<Found> found;
};

} // namespace rtf

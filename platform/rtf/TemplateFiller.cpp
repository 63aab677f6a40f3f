/*
 * Fills an RTF template by copying its source bytes and putting escaped, formatted values where
 * the placeholders stood. Values and data sets are registered first; fill then scans the source,
 * compile turns it into a list of nodes, and render walks that list to build the output. Names are
 * resolved during compile, so an unknown name or a badly formed block throws before any output is
 * built. fillFile wraps fill with reading the template and writing the result. Nodes refer to the
 * source by byte range and to the registered data sets by pointer, so both must stay unchanged
 * during a fill.
 */
#include "platform/rtf/TemplateFiller.h"

#include "platform/rtf/PagedDocument.h"
#include "platform/rtf/TemplateError.h"
#include "platform/rtf/TextEscape.h"
#include "platform/rtf/ValueFormat.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTime>

namespace rtf {

// One step of the compiled template. The kind decides which of the other fields are filled in; the
// rest keep their defaults.
struct TemplateFiller::Node
{
    enum class Kind { Literal, Text, Field, Sum, Count, Block };
    Kind kind = Kind::Literal;
    TemplateScanner::Range range;   // Literal: the source bytes
    QVariant value;                 // Text: the named value
    const DataSet* dataSet = nullptr;
    QString field;
    QString format;
    QList<Node> children;           // Block: repeated for every record
};

// A stretch of source to leave out of the output. One placeholder may be spread over several
// stretches, and at most the one at its insertion point carries the value.
struct TemplateFiller::Cut
{
    TemplateScanner::Range range;
    const TemplateScanner::Found* found = nullptr;   // set on the cut where the value goes
};

namespace {

using Kind = Placeholder::Kind;

QString markerText(const Placeholder& marker)
{
    return QStringLiteral("[%1 %2]").arg(marker.kind == Kind::Begin ? "begin" : "end", marker.name);
}

// Sums stay whole numbers while every value is one; times of day count as seconds, so
// lengths held as times add up to a length. Decimals add up as the format shows each
// one, so that a printed sum is the sum of its printed lines.
QVariant sumOf(const RecordSource& records, const QString& field, const QString& format)
{
    long long whole = 0;
    double fractional = 0;
    bool allWhole = true;
    for (int row = 0; row < records.rowCount(); ++row) {
        const QVariant value = records.value(row, field);
        // Nulls add nothing, so a column of nulls, like a data set without rows, sums to the whole
        // number 0.
        if (value.isNull())
            continue;
        switch (value.typeId()) {
        case QMetaType::QTime:
            // 01:30:00 and 00:45:00 add 5400 and 2700, giving 8100 seconds. Parts of a second are
            // dropped from each value.
            whole += value.toTime().msecsSinceStartOfDay() / 1000;
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Bool:
            // Past the range of whole numbers the sum goes on as a decimal one.
            if (long long sum = 0; __builtin_add_overflow(whole, value.toLongLong(), &sum)) {
                // The overflowing value goes to the decimal part while the whole part keeps its
                // last good total; the two are joined at the end.
                allWhole = false;
                fractional += double(value.toLongLong());
            } else {
                whole = sum;
            }
            break;
        default:
            allWhole = false;
            fractional += asShown(value.toDouble(), format);
        }
    }
    if (allWhole)
        return QVariant(whole);
    return QVariant(fractional + double(whole));
}

} // namespace

void TemplateFiller::clearValues()
{
    values.clear();
}

void TemplateFiller::addValue(const QString& name, const QVariant& value)
{
    // Lower-case keys make lookups ignore case; resolve lowers the template's name in the same
    // way.
    values.insert(name.toLower(), value);
}

void TemplateFiller::clearDataSets()
{
    dataSets.clear();
}

void TemplateFiller::addDataSet(const QString& name, const RecordSource& records)
{
    // Only the address of the records is kept, so they must outlive every fill. The field names
    // are read once, here.
    dataSets.insert(name.toLower(), DataSet{name, &records, records.fieldNames()});
}

const TemplateFiller::DataSet& TemplateFiller::dataSet(const QString& name) const
{
    const auto it = dataSets.constFind(name.toLower());
    if (it == dataSets.constEnd())
        throw TemplateError(QCoreApplication::translate("rtf::TemplateFiller", "unknown data set \"%1\"").arg(name));
    return *it;
}

// Returns the data set's own spelling of the field, so records are asked for a name they listed,
// however the template writes it.
QString TemplateFiller::fieldOf(const DataSet& set, const QString& field) const
{
    for (const QString& name : set.fields) {
        if (name.compare(field, Qt::CaseInsensitive) == 0)
            return name;
    }
    throw TemplateError(QCoreApplication::translate("rtf::TemplateFiller",
            "data set \"%1\" has no field \"%2\"").arg(set.name, field));
}

// Turns a placeholder into a node with its names already looked up, or throws. Begin and end
// markers both give a Block node, from which compile takes just the data set.
TemplateFiller::Node TemplateFiller::resolve(const TemplateScanner::Found& found) const
{
    const Placeholder& placeholder = found.placeholder;
    Node node;
    node.format = placeholder.format;
    switch (placeholder.kind) {
    case Kind::Value: {
        // A given value wins over a page field of the same name.
        const auto it = values.constFind(placeholder.name.toLower());
        node.kind = Node::Kind::Text;
        if (it != values.constEnd()) {
            node.value = *it;
            break;
        }
        // Page numbers are known only once the document is laid out on pages.
        const QString pageField = QLatin1Char('[') + placeholder.name + QLatin1Char(']');
        // The page field is written to the output as text in its standard spelling, whatever case
        // the template used, for the page layout to fill in later.
        for (const QString& field : {PagedDocument::pageNumberField, PagedDocument::pageCountField}) {
            if (field.compare(pageField, Qt::CaseInsensitive) == 0)
                node.value = field;
        }
        // Null here means that neither page field matched. A value given as null left the switch
        // case earlier and is accepted.
        if (node.value.isNull())
            throw TemplateError(QCoreApplication::translate("rtf::TemplateFiller",
                    "unknown value \"%1\"").arg(placeholder.name));
        break;
    }
    case Kind::Field:
    case Kind::Sum:
        node.kind = placeholder.kind == Kind::Field ? Node::Kind::Field : Node::Kind::Sum;
        node.dataSet = &dataSet(placeholder.name);
        node.field = fieldOf(*node.dataSet, placeholder.field);
        break;
    case Kind::Count:
    case Kind::Begin:
    case Kind::End:
        node.kind = placeholder.kind == Kind::Count ? Node::Kind::Count : Node::Kind::Block;
        node.dataSet = &dataSet(placeholder.name);
        break;
    }
    return node;
}

// Works in two passes: the first collects the cuts and checks the blocks, the second slices the
// source into nodes along them. The cuts point into the scanner's placeholders, so the scanner
// must live until this returns.
QList<TemplateFiller::Node> TemplateFiller::compile(QByteArrayView source, const TemplateScanner& scanner) const
{
    QList<Cut> cuts;
    struct Block
    {
        TemplateScanner::Range bounds;
        const DataSet* dataSet;
    };
    QList<Block> blocks;
    const TemplateScanner::Found* open = nullptr;
    for (const auto& found : scanner.placeholders()) {
        for (const auto& letter : found.letters)
            cuts.append({letter, letter.begin == found.insertAt ? &found : nullptr});
        const Placeholder& placeholder = found.placeholder;
        if (placeholder.kind == Kind::Begin) {
            // Blocks do not nest: a single open marker is remembered, and a second begin before
            // its end is an error.
            if (open)
                throw TemplateError(QCoreApplication::translate("rtf::TemplateFiller",
                        "%1 is inside the block of %2").arg(markerText(placeholder), markerText(open->placeholder)));
            open = &found;
        } else if (placeholder.kind == Kind::End) {
            if (!open || open->placeholder.name.compare(placeholder.name, Qt::CaseInsensitive) != 0)
                throw TemplateError(QCoreApplication::translate("rtf::TemplateFiller",
                        "%1 has no [begin %2] before it").arg(markerText(placeholder), placeholder.name));
            Block block{{}, resolve(found).dataSet};
            // Blocks must follow one another without overlapping, because the second pass moves
            // through the source only forwards.
            if (!scanner.blockBounds(*open, found, block.bounds) || (!blocks.isEmpty() && block.bounds.begin < blocks.last().bounds.end))
                throw TemplateError(QCoreApplication::translate("rtf::TemplateFiller",
                        "the block of %1 must begin and end with whole paragraphs or table rows, "
                        "apart from other blocks").arg(placeholder.name));
            blocks.append(block);
            open = nullptr;
        }
    }
    if (open)
        throw TemplateError(QCoreApplication::translate("rtf::TemplateFiller",
                "%1 is never closed by [end %2]").arg(markerText(open->placeholder), open->placeholder.name));

    // Shared by all calls of take, so each cut is used once. The calls must therefore cover the
    // source in ascending order.
    qsizetype next = 0;
    // Appends the nodes for the bytes from..to. With 0..20 and a value's cut at 5..9, it gives the
    // literal 0..5, the value, then the literal 9..20.
    auto take = [&](QList<Node>& into, qsizetype from, qsizetype to) {
        qsizetype at = from;
        for (; next < cuts.size() && cuts[next].range.begin < to; ++next) {
            const Cut& cut = cuts[next];
            if (cut.range.begin > at)
                into.append(Node{Node::Kind::Literal, {at, cut.range.begin}, {}, nullptr, {}, {}, {}});
            // Begin and end markers are cut out and leave nothing in their place.
            if (cut.found && cut.found->placeholder.kind != Kind::Begin && cut.found->placeholder.kind != Kind::End)
                into.append(resolve(*cut.found));
            at = cut.range.end;
        }
        if (at < to)
            into.append(Node{Node::Kind::Literal, {at, to}, {}, nullptr, {}, {}, {}});
    };
    QList<Node> nodes;
    qsizetype at = 0;
    for (const Block& block : blocks) {
        take(nodes, at, block.bounds.begin);
        Node node{Node::Kind::Block, block.bounds, {}, block.dataSet, {}, {}, {}};
        take(node.children, block.bounds.begin, block.bounds.end);
        nodes.append(node);
        at = block.bounds.end;
    }
    take(nodes, at, source.size());
    return nodes;
}

// current and row name the block's data set and the record being written; outside a block current
// is null.
void TemplateFiller::render(QByteArrayView source, const QList<Node>& nodes, QByteArray& out, const DataSet* current, int row) const
{
    for (const Node& node : nodes) {
        switch (node.kind) {
        case Node::Kind::Literal:
            out.append(source.sliced(node.range.begin, node.range.end - node.range.begin));
            break;
        case Node::Kind::Text:
            out.append(escapeText(formatValue(node.value, node.format)));
            break;
        case Node::Kind::Field: {
            // Outside its block a field shows the first record.
            const int at = node.dataSet == current ? row : 0;
            // A data set without records leaves the field blank instead of asking for a row that
            // does not exist.
            if (at < node.dataSet->records->rowCount())
                out.append(escapeText(formatValue(node.dataSet->records->value(at, node.field), node.format)));
            break;
        }
        case Node::Kind::Sum:
            // Covers every record even inside a block, where the same total is worked out again
            // for each repetition.
            out.append(escapeText(formatValue(sumOf(*node.dataSet->records, node.field, node.format), node.format)));
            break;
        case Node::Kind::Count:
            out.append(QByteArray::number(node.dataSet->records->rowCount()));
            break;
        case Node::Kind::Block:
            // No records means the whole block disappears, including its fixed text. Children
            // never hold another block, so the recursion goes one level deep.
            for (int record = 0; record < node.dataSet->records->rowCount(); ++record)
                render(source, node.children, out, node.dataSet, record);
            break;
        }
    }
}

QByteArray TemplateFiller::fill(QByteArrayView source) const
{
    const TemplateScanner scanner(source);
    const QList<Node> nodes = compile(source, scanner);
    QByteArray out;
    out.reserve(source.size() * 2);
    render(source, nodes, out, nullptr, 0);
    return out;
}

void TemplateFiller::fillFile(const QString& templatePath, const QString& outputPath) const
{
    QFile input(templatePath);
    if (!input.open(QIODevice::ReadOnly))
        throw TemplateError(QCoreApplication::translate("rtf::TemplateFiller",
                "Cannot open the template \"%1\": %2").arg(templatePath, input.errorString()));
    const QByteArray source = input.readAll();
    QByteArray filled;
    try {
        filled = fill(source);
    } catch (const TemplateError& error) {
        // Rethrown with the template's path in front, since fill sees only bytes and cannot name
        // the file.
        throw TemplateError(QCoreApplication::translate("rtf::TemplateFiller",
                "Template \"%1\": %2").arg(templatePath, QString::fromUtf8(error.what())));
    }
    QSaveFile output(outputPath);
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed write
    // leaves an earlier output as it was.
    if (!output.open(QIODevice::WriteOnly) || output.write(filled) != filled.size() || !output.commit())
        throw TemplateError(QCoreApplication::translate("rtf::TemplateFiller",
                "Cannot write \"%1\": %2").arg(outputPath, output.errorString()));
}

} // namespace rtf

/*
 * Serves a data set's rows to Qt's views as a table, reading each cell from the set when it is
 * asked for. setDataSource leads to attach, which connects the set's signals to the follow
 * methods; these keep the row count and the current row in step and tell the views. A row map,
 * when set, picks and orders the rows, and dataSetRow and modelRow translate between the two
 * numberings. Footer texts are worked out on request and dropped when the data changes.
 */
#include "platform/ui/GridModel.h"

#include "platform/ui/DataSource.h"
#include "platform/ui/GridRowOrder.h"
#include "platform/ui/NumberFormat.h"

#include <QFont>
#include <QTime>
#include <algorithm>

namespace ui {

namespace {

// Marks the model as following a change of the data set's rows for its lifetime.
class Updating
{
public:
    explicit Updating(bool& flag) : flag(flag) { flag = true; }
    ~Updating() { flag = false; }

private:
    bool& flag;
};

const QString kRowIndicator = QStringLiteral("\u25B6");

// Hours are not wrapped at a day: 90061 seconds give 25:01:01.
QString totalTime(qint64 seconds)
{
    const QChar zero(QLatin1Char('0'));
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, zero)
        .arg(seconds % 60, 2, 10, zero);
}

// A null or invalid time adds nothing to the sum, and fractions of a second are dropped value by
// value.
qint64 secondsOfDay(const QVariant& value)
{
    const QTime time = value.typeId() == QMetaType::QDateTime ? value.toDateTime().time() : value.toTime();
    return time.isValid() ? time.msecsSinceStartOfDay() / 1000 : 0;
}

} // namespace

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {}

void GridModel::setDataSource(DataSource* dataSource)
{
    if (source == dataSource)
        return;
    if (source)
        disconnect(source, nullptr, this, nullptr);
    source = dataSource;
    if (source)
        connect(source, &DataSource::dataSetChanged, this, &GridModel::attach);
    attach();
}

DataSource* GridModel::dataSource() const
{
    return source;
}

// Follows the data set now behind the source.
void GridModel::attach()
{
    // The source already answers with the new set here, so the old one can only be reached through
    // attached.
    if (attached)
        disconnect(attached, nullptr, this, nullptr);
    attached = source ? source->dataSet() : nullptr;
    if (attached) {
        connect(attached, &db::DataSet::reset, this, &GridModel::followReset);
        connect(attached, &db::DataSet::rowsInserted, this, &GridModel::followInserted);
        connect(attached, &db::DataSet::rowsRemoved, this, &GridModel::followRemoved);
        connect(attached, &db::DataSet::rowChanged, this, &GridModel::followChanged);
        connect(attached, &db::DataSet::currentChanged, this, &GridModel::followCurrent);
    }
    followReset();
}

// Columns, field indexes and footers grow together, as one column index serves all three. The
// field is resolved before endInsertColumns, since views may read the new column as soon as that
// is signalled.
int GridModel::addColumn(const GridColumn& column)
{
    const int index = columns.size();
    beginInsertColumns(QModelIndex(), index, index);
    columns.append(column);
    fieldIndexes.append(-1);
    footers.append(std::nullopt);
    resolveField(index);
    endInsertColumns();
    return index;
}

const GridColumn& GridModel::column(int index) const
{
    return columns.at(index);
}

int GridModel::columnIndex(const QString& name) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].name == name)
            return i;
    return -1;
}

void GridModel::setColumnField(int index, const QString& field)
{
    columns[index].field = field;
    resolveField(index);
    footers[index].reset();
    if (rows > 0)
        emit dataChanged(this->index(0, index), this->index(rows - 1, index));
    emit footerChanged();
}

void GridModel::setColumnCaption(int index, const QString& caption)
{
    columns[index].caption = caption;
    emit headerDataChanged(Qt::Horizontal, index, index);
}

// An index of -1 marks a field the set lacks, or no set at all; value() then answers null for the
// column.
void GridModel::resolveField(int column)
{
    const db::DataSet* set = attached;
    fieldIndexes[column] = set ? set->fieldIndex(columns[column].field) : -1;
}

// Position is the model's row, content the data set's: {4, 0, 2} shows three rows, the first being
// data set row 4. The views are reset, as every row may differ.
void GridModel::setRowMap(std::vector<int> dataSetRows)
{
    rowMap = std::move(dataSetRows);
    mapped = true;
    followReset();
}

int GridModel::dataSetRow(int row) const
{
    return mapped ? (row >= 0 && row < rows ? rowMap[std::size_t(row)] : -1) : row;
}

// With the map {4, 0, 2}, data set row 2 is model row 2, row 4 is model row 0, and row 3 gives -1
// because it is not shown.
int GridModel::modelRow(int dataSetRow) const
{
    if (!mapped)
        return dataSetRow;
    const auto found = std::find(rowMap.begin(), rowMap.end(), dataSetRow);
    return found == rowMap.end() || dataSetRow < 0 ? -1 : int(found - rowMap.begin());
}

void GridModel::followReset()
{
    // The flag stays set until the method returns, so slots called directly by the signals below
    // run while it is up.
    const Updating guard(updating);
    beginResetModel();
    const db::DataSet* set = attached;
    // One number past the end drops the whole map: {4, 0, 2} over a set of 3 rows leaves the grid
    // empty until a new map is set.
    if (mapped && (!set || !set->isActive() || int(rowMap.size()) > set->rowCount()
                   || (!rowMap.empty() && *std::max_element(rowMap.begin(), rowMap.end()) >= set->rowCount())))
        rowMap.clear();   // the rows it named are gone
    rows = !set || !set->isActive() ? 0 : mapped ? int(rowMap.size()) : set->rowCount();
    current = set ? modelRow(set->recNo()) : -1;
    for (int i = 0; i < columns.size(); ++i)
        resolveField(i);
    endResetModel();
    invalidateFooter();
    emit currentRowChanged(current);
}

void GridModel::followInserted(int first, int last)
{
    // The rows shown are those the map names, so an insertion alone adds none.
    if (mapped)
        return;
    const Updating guard(updating);
    beginInsertRows(QModelIndex(), first, last);
    rows += last - first + 1;
    // The indicator stays with its record: with row 5 current, inserting rows 2 to 3 makes it row
    // 7.
    if (current >= first)
        current += last - first + 1;
    endInsertRows();
    invalidateFooter();
}

void GridModel::followRemoved(int first, int last)
{
    if (mapped)
        return;
    const Updating guard(updating);
    beginRemoveRows(QModelIndex(), first, last);
    rows -= last - first + 1;
    // With rows 2 to 3 removed, a current row 5 becomes 3; a current row among those removed
    // becomes -1 until the set reports another.
    if (current > last)
        current -= last - first + 1;
    else if (current >= first)
        current = -1;
    endRemoveRows();
    invalidateFooter();
}

void GridModel::followChanged(int dataSetRow)
{
    const int row = modelRow(dataSetRow);
    if (row < 0 || row >= rows || columns.isEmpty())
        return;
    emit dataChanged(index(row, 0), index(row, columns.size() - 1));
    invalidateFooter();
}

void GridModel::followCurrent(int dataSetRow)
{
    const int previous = current;
    current = modelRow(dataSetRow);
    // Both the row left and the row entered are announced, or the old indicator would stay on
    // screen.
    if (previous >= 0 && previous < rows)
        emit headerDataChanged(Qt::Vertical, previous, previous);
    if (current >= 0 && current < rows)
        emit headerDataChanged(Qt::Vertical, current, current);
    emit currentRowChanged(current);
}

void GridModel::invalidateFooter()
{
    for (auto& footer : footers)
        footer.reset();
    emit footerChanged();
}

QVariant GridModel::value(int row, int column) const
{
    const int field = fieldIndexes.value(column, -1);
    if (field < 0 || !attached || row < 0 || row >= rows)
        return {};
    // The column's own mapping is applied here, so cells, typed exports and sums all work on what
    // it returns.
    const QVariant stored = attached->value(dataSetRow(row), field);
    const auto& shown = columns[column].shown;
    return shown ? shown(stored) : stored;
}

QString GridModel::footerText(int column) const
{
    if (column < 0 || column >= columns.size())
        return {};
    // Summing walks every row, so the text is kept until invalidateFooter or a change of the
    // column's field drops it.
    if (!footers[column])
        footers[column] = summary(column);
    return *footers[column];
}

QString GridModel::summary(int column) const
{
    const GridColumn& c = columns[column];
    switch (c.footer.kind) {
    case FooterSummary::Kind::None:
        return {};
    case FooterSummary::Kind::Count:
        return formatFloat(c.footer.format.isEmpty() ? QStringLiteral("0") : c.footer.format, rows);
    case FooterSummary::Kind::Sum:
        break;
    }
    if (c.display == Display::TimeOfDay) {
        qint64 seconds = 0;
        for (int row = 0; row < rows; ++row)
            seconds += secondsOfDay(value(row, column));
        return totalTime(seconds);
    }
    double sum = 0;
    for (int row = 0; row < rows; ++row)
        sum += value(row, column).toDouble();
    // The footer's own picture comes first, then the column's format. With neither, 15 significant
    // digits hide binary rounding, so 0.1 + 0.2 reads 0.3.
    QString format = c.footer.format.isEmpty() ? displayFormat(c.display) : c.footer.format;
    return format.isEmpty() ? QString::number(sum, 'g', 15) : formatFloat(format, sum);
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    // Cells have no children in a table, so a valid parent has no rows.
    return parent.isValid() ? 0 : rows;
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const Display display = columns[index.column()].display;
    switch (role) {
    case Qt::DisplayRole:
        return displayText(display, value(index.row(), index.column()));
    case Qt::EditRole:   // the value itself, as a typed export writes it
        return value(index.row(), index.column());
    case Qt::CheckStateRole:
        if (display != Display::CheckBox)
            return {};
        // Only 1 is ticked; null and other numbers show as clear.
        return value(index.row(), index.column()).toInt() == 1 ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        // Whole numbers too line up on the right, under their totals.
        return isNumeric(display) || (display == Display::Text && isNumber(value(index.row(), index.column())))
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant();
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The vertical header is blank except for the indicator at the current row.
    if (orientation == Qt::Vertical)
        return role == Qt::DisplayRole && section == current ? QVariant(kRowIndicator) : QVariant();
    if (section < 0 || section >= columns.size())
        return {};
    if (role == Qt::DisplayRole)
        return columns[section].caption;
    if (role == Qt::TextAlignmentRole)
        return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

} // namespace ui

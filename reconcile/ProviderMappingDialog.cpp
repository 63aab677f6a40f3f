/*
 * Lets the user edit a file layout while the beginning of the file is in view. The constructor
 * fills the fields from a given mapping, and Mapping() reads them back into a new one; the mapping
 * handed in is not changed. OK goes through btnOkClick, which closes the dialog when its checks
 * pass and otherwise points at the first field that fails. Read Mapping() after the dialog was
 * accepted, as it does no checking of its own.
 */
#include "reconcile/ProviderMappingDialog.h"

#include "platform/ui/Application.h"
#include "platform/ui/InputCheck.h"
#include "reconcile/ConnectTimeFormat.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeZone>
#include <QVBoxLayout>
#include <set>

namespace {

// The tab cannot be typed into a one-letter field: it is offered by name.
const QString TabName = QStringLiteral("Tab");

// Mapping() turns the name back into the tab character; both go by TabName and must agree.
QString SeparatorText(QChar ASeparator)
{
    return ASeparator == QLatin1Char('\t') ? TabName : QString(ASeparator);
}

// Editable, so that a value outside the list can be typed and a kept one outside it is still
// shown: a fixed list would ignore a current text it does not hold.
QComboBox* Choice(QWidget* AParent, const QStringList& AItems, const QString& ACurrent)
{
    auto* combo = new QComboBox(AParent);
    combo->setEditable(true);
    combo->addItems(AItems);
    combo->setCurrentText(ACurrent);
    return combo;
}

} // namespace

TfProviderMapping::TfProviderMapping(const TProviderMapping& AMapping, const QByteArray& AFileStart, QWidget* AParent)
    : QDialog(AParent)
{
    setObjectName(QStringLiteral("TfProviderMapping"));
    setWindowTitle(tr("Provider's file"));
    setFont(QFont(QStringLiteral("Verdana")));
    cbSeparator = Choice(this, {QStringLiteral(";"), QStringLiteral(","), TabName, QStringLiteral("|")},
                         SeparatorText(AMapping.Separator));
    cbDecimalMark = Choice(this, {QStringLiteral("."), QStringLiteral(",")}, QString(AMapping.DecimalMark));
    cbDateFormat = Choice(this,
                          {QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("dd.MM.yyyy HH:mm:ss"),
                           QStringLiteral("dd/MM/yyyy HH:mm:ss"), QStringLiteral("MM/dd/yyyy HH:mm:ss")},
                          AMapping.DateFormat);
    // Besides Local and UTC, the system's own zone is offered by its id, which also shows how a
    // named zone is written.
    cbTimeZone = Choice(this, {QStringLiteral("Local"), QStringLiteral("UTC"), QString::fromUtf8(QTimeZone::systemTimeZoneId())},
                        AMapping.TimeZone);
    edHeaderLines = new QSpinBox(this);
    edHeaderLines->setRange(0, 20);
    edHeaderLines->setValue(AMapping.HeaderLines);
    edBoothColumn = Column(AMapping.BoothColumn);
    edNumberColumn = Column(AMapping.NumberColumn);
    edConnectColumn = Column(AMapping.ConnectColumn);
    edLengthColumn = Column(AMapping.LengthColumn);
    edCostColumn = Column(AMapping.CostColumn);
    edClockDifference = new QSpinBox(this);
    // The range comes before the value, as a spin box cuts a value to its range: 600 set first
    // would end as 99, the default maximum.
    edClockDifference->setRange(0, 3600);
    edClockDifference->setSuffix(tr(" s"));
    edClockDifference->setValue(AMapping.ClockDifferenceS);
    mmFileStart = new QPlainTextEdit(this);
    mmFileStart->setReadOnly(true);
    // Without wrapping, a line of the file stays one line in view and its columns can be counted.
    mmFileStart->setLineWrapMode(QPlainTextEdit::NoWrap);
    mmFileStart->setAccessibleName(tr("The file's first lines"));
    mmFileStart->setPlainText(QString::fromUtf8(AFileStart));

    auto* layout = new QFormLayout;
    // The buddy makes the letter marked with & in the caption move the focus to the field.
    const auto row = [this, layout](const QString& ACaption, QWidget* AField) {
        auto* label = new QLabel(ACaption, this);
        label->setBuddy(AField);
        layout->addRow(label, AField);
    };
    row(tr("Field &separator:"), cbSeparator);
    row(tr("&Decimal mark:"), cbDecimalMark);
    row(tr("Date &format:"), cbDateFormat);
    row(tr("&Time zone:"), cbTimeZone);
    row(tr("&Heading lines:"), edHeaderLines);
    row(tr("Column of the &booth or account:"), edBoothColumn);
    row(tr("Column of the called &number:"), edNumberColumn);
    row(tr("Column of the &connect time:"), edConnectColumn);
    row(tr("Column of the &length:"), edLengthColumn);
    row(tr("Column of the c&ost (EUR):"), edCostColumn);
    row(tr("Clocks may &differ by:"), edClockDifference);

    auto* buttons = new QDialogButtonBox(this);
    btnOk = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    btnOk->setDefault(true);
    btnCancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    // The accept role does not close the dialog by itself: the button box's own signals are not
    // connected, so OK leads to the checks and Cancel straight to reject.
    connect(btnOk, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnOkClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* columns = new QHBoxLayout;
    // The fields keep their width; the stretch of 1 gives extra room to the file's text.
    columns->addLayout(layout);
    auto* start = new QVBoxLayout;
    auto* lbFileStart = new QLabel(tr("The file begins:"), this);
    lbFileStart->setBuddy(mmFileStart);
    start->addWidget(lbFileStart);
    start->addWidget(mmFileStart, 1);
    columns->addLayout(start, 1);
    auto* main = new QVBoxLayout(this);
    main->addLayout(columns, 1);
    main->addWidget(buttons);
    resize(820, 420);
}

// Columns count from 1, as ReadProviderFile expects; it treats an index below 1 as a missing
// column.
QSpinBox* TfProviderMapping::Column(int AValue)
{
    auto* column = new QSpinBox(this);
    column->setRange(1, 99);
    column->setValue(AValue);
    return column;
}

// Needs a separator and a decimal mark of at least one character, as front() requires one;
// btnOkClick tests both before it calls this.
TProviderMapping TfProviderMapping::Mapping() const
{
    TProviderMapping mapping;
    const QString separator = cbSeparator->currentText();
    // "Tab" is recognised in any casing. The separator is not trimmed, so a blank can be one too.
    mapping.Separator = separator.compare(TabName, Qt::CaseInsensitive) == 0 ? QLatin1Char('\t') : separator.front();
    mapping.DecimalMark = cbDecimalMark->currentText().front();
    // Blanks around the pattern would otherwise count as literal characters that the file must
    // hold.
    mapping.DateFormat = cbDateFormat->currentText().trimmed();
    mapping.TimeZone = cbTimeZone->currentText().trimmed();
    mapping.HeaderLines = edHeaderLines->value();
    mapping.BoothColumn = edBoothColumn->value();
    mapping.NumberColumn = edNumberColumn->value();
    mapping.ConnectColumn = edConnectColumn->value();
    mapping.LengthColumn = edLengthColumn->value();
    mapping.CostColumn = edCostColumn->value();
    mapping.ClockDifferenceS = edClockDifference->value();
    return mapping;
}

// The checks stop at the first failure, so one message is shown at a time. Those for the separator
// and the mark must stay ahead of Mapping(), which takes the first character of both.
void TfProviderMapping::btnOkClick()
{
    const QString separator = cbSeparator->currentText();
    if (separator.size() != 1 && separator.compare(TabName, Qt::CaseInsensitive) != 0) {
        ui::refuseInput(cbSeparator, tr("Field separator: one character, or Tab."));
        return;
    }
    const QString mark = cbDecimalMark->currentText();
    // ReadCost refuses a point or comma that is not the mapping's mark, so the choice here decides
    // which amounts read.
    if (mark != QLatin1String(".") && mark != QLatin1String(",")) {
        ui::refuseInput(cbDecimalMark, tr("Decimal mark: a point or a comma."));
        return;
    }
    const TProviderMapping mapping = Mapping();
    // With the same character for both, an unquoted 1,25 would be split into two fields before its
    // cost is read.
    if (mapping.DecimalMark == mapping.Separator) {
        ui::refuseInput(cbDecimalMark, tr("Decimal mark: the fields are separated by it; choose the other one."));
        return;
    }
    // Tested with the class that reads the file, so a pattern accepted here is not refused there.
    if (!TConnectTimeFormat(mapping.DateFormat).IsValid()) {
        ui::refuseInput(cbDateFormat, tr("Date format: name the year, month, day, hour and minute as yyyy, MM, dd, HH"
                                         " and mm, in the order the file writes them (seconds as ss)."));
        return;
    }
    if (mapping.TimeZone.compare(QStringLiteral("Local"), Qt::CaseInsensitive) != 0
        && !QTimeZone(mapping.TimeZone.toUtf8()).isValid()) {
        ui::refuseInput(cbTimeZone, tr("Time zone: Local, UTC, UTC+02:00 or a name such as Europe/Berlin."));
        return;
    }
    // A set drops duplicates, so fewer than five numbers mean a shared column: 1, 2, 3, 4, 4
    // leaves four. The message goes to the booth's field, whichever columns are the same.
    const std::set<int> columns = {mapping.BoothColumn, mapping.NumberColumn, mapping.ConnectColumn,
                                   mapping.LengthColumn, mapping.CostColumn};
    if (columns.size() != 5) {
        ui::refuseInput(edBoothColumn, tr("Columns: each value is in a column of its own."));
        return;
    }
    accept();
}

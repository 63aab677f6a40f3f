#include "booths/booth.h"

#include "booths/boothButton.h"
#include "booths/boothHost.h"
#include "shop/sessionLedger.h"

#include <QAction>
#include <QActionEvent>
#include <QCoreApplication>
#include <QLocale>
#include <QPalette>
#include <QTime>
#include <QToolButton>

namespace {

// The system's long time format without the zone name Qt adds to it.
QString LongTimeFormat()
{
    const QLocale locale;
    static QLocale cachedFor = locale;
    static QString format;
    // The format is worked out again only when the default locale changes, since it is needed for
    // each start and session time shown. Removing the zone letter from "h:mm:ss AP t" leaves a
    // trailing blank, hence the trim.
    if (format.isEmpty() || cachedFor != locale) {
        cachedFor = locale;
        format = locale.timeFormat(QLocale::LongFormat).remove(QLatin1Char('t')).trimmed();
    }
    return format;
}

// The smallest a fitted text is written, still read at a glance.
constexpr int MinTilePointSize = 7;

} // namespace

TBooth::TBooth(QWidget* AOwner, const QList<QPixmap>& APictures, TBoothHost* AHost)
    : QFrame(AOwner),
      lbIndex(this, 160, 10, 40, 13, true),
      lbBoothNum(this, 200, 10, 105, 13, false),
      lbState(this, 150, 40, 155, 11, true),
      lbStarted(this, 150, 70, 155, 10, false),
      lbNumber(this, 150, 95, 155, 10, false),
      lbCountry(this, 150, 120, 155, 10, false),
      lbSessionTime(this, 150, 145, 155, 10, false),
      lbNotice(this, 7, 150, 140, 8, true),
      lbOwed(this, 150, 170, 155, 9, true),
      lbDeposit(this, 7, 172, 140, 9, false),
      FHost(AHost)
{
    for (const QPixmap& picture : APictures)
        FPictures.append(QIcon(picture));
    setFixedSize(310, 200);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);

    btnBooth = new TBoothButton(this, 3);
    btnBooth->setFixedSize(140, 140);
    btnBooth->move(7, 7);
    btnBooth->setAutoRaise(true);
    btnBooth->setIconSize(QSize(128, 128));
    connect(btnBooth, &QToolButton::clicked, this, [this] { ButtonClick(); });

    lbState->setCaption(QCoreApplication::translate("TBooth", "State:"));
    lbStarted->setCaption(QCoreApplication::translate("TBooth", "Started:"));
    lbNumber->setCaption(QCoreApplication::translate("TBooth", "Number:"));
    lbCountry->setCaption(QCoreApplication::translate("TBooth", "Country:"));
    lbSessionTime->setCaption(QCoreApplication::translate("TBooth", "Session time:"));
    lbNotice->setAlignment(Qt::AlignCenter);
    // A palette, not a style sheet: a style sheet gives each tile a style of its own, and a
    // board of thousands of tiles opened for seconds.
    lbNotice->setTextColor(QColor(0xb0, 0x00, 0x00));
    lbNotice->hide();
    lbDeposit->setAlignment(Qt::AlignCenter);
    UpdateAccessibleName();
}

void TBooth::showEvent(QShowEvent* AEvent)
{
    QFrame::showEvent(AEvent);
    for (TTileLabel* line : {&lbState, &lbStarted, &lbNumber, &lbCountry, &lbSessionTime})
        line->TileShown();
}

// A text longer than its label at the tile's size is written smaller, down to a size still
// read at a glance; only past that is it shortened, whole in its tooltip. The label keeps
// its size, so no text change asks the board for a new layout.
void TBooth::ShowFitted(TTileLabel& ALabel, const QString& AText)
{
    QFont font = ALabel->font();
    const int room = ALabel->width() - 2;
    int size = ALabel->pointSize();
    font.setPointSize(size);
    while (size > MinTilePointSize && QFontMetrics(font).horizontalAdvance(AText) > room)
        font.setPointSize(--size);
    if (font != ALabel->font())
        ALabel->setFont(font);
    const QFontMetrics metrics(font);
    const bool shortened = metrics.horizontalAdvance(AText) > room;
    ALabel->setText(shortened ? metrics.elidedText(AText, Qt::ElideRight, room) : AText);
    ALabel->setToolTip(shortened ? AText : QString());
}

void TBooth::SetIndex(int AIndex)
{
    FBoothIndex = AIndex;
    lbIndex->setText(QStringLiteral("#") + QString::number(AIndex));
}

void TBooth::SetBoothNum(const QString& ABoothNum)
{
    FBoothNum = ABoothNum;
    ShowFitted(lbBoothNum, ABoothNum);
    UpdateAccessibleName();
}

QString TBooth::StateName(TBoothState AState)
{
    switch (AState) {
    case TBoothState::Free: return QCoreApplication::translate("TBooth", "Free");
    case TBoothState::InUse: return QCoreApplication::translate("TBooth", "In use");
    case TBoothState::InCall: return QCoreApplication::translate("TBooth", "In call");
    case TBoothState::Disabled: return QCoreApplication::translate("TBooth", "Disabled");
    default: return QCoreApplication::translate("TBooth", "Unknown");
    }
}

void TBooth::SetState(TBoothState AState)
{
    if (AState == TBoothState::Unknown) {
        FState = TBoothState::Unknown;
        return;
    }
    if (AState == FState)
        return;
    const TBoothState old = FState;
    // The next customer's use: the calls held at the last stop are the Calls window's now.
    if (AState == TBoothState::InUse)
        HeldCalls = 0;
    ShowFitted(lbState, StateName(AState));
    if (AState != TBoothState::InCall) {
        SetNumber(QString());
        SetCountry(QString());
        FCallFlag.clear();
        SetSessionTime(-1);
    }
    switch (AState) {
    case TBoothState::Free:
        SetStarted(QDateTime());
        BoothItem->StartDate = QDateTime();
        Estimate.Clear();
        Deposit = 0;
        DepositUsedUpTold = false;
        AutoStopFailure.clear();
        ShowOwed(QString(), QString(), false);
        break;
    case TBoothState::InUse:
    case TBoothState::InCall:
        SetStarted(BoothItem->StartDate);
        break;
    default:
        SetStarted(QDateTime());
        break;
    }
    if (int(AState) < FPictures.size())
        btnBooth->setIcon(FPictures.at(int(AState)));
    FState = AState;
    for (QAction* command : actions())
        command->setEnabled(Rented());
    UpdateNotice();
    btnBooth->update();
    // The count follows the state only after the tile shows it, so a failing count
    // leaves the tile right. A Disabled booth may still run for its customer (taken back
    // at the opening): it counts as it goes in and out of use like a free one.
    const auto idle = [](TBoothState AValue) { return AValue == TBoothState::Free || AValue == TBoothState::Disabled; };
    if (FHost && idle(old) && AState == TBoothState::InUse)
        FHost->ActiveBoothsChange(+1);
    else if (FHost && old == TBoothState::InUse && idle(AState))
        FHost->ActiveBoothsChange(-1);
}

// The tile's own commands (its context menu) act on a rental: none is offered on a booth
// nobody rents.
bool TBooth::Rented() const
{
    return FState == TBoothState::InUse || FState == TBoothState::InCall;
}

void TBooth::actionEvent(QActionEvent* AEvent)
{
    if (AEvent->type() == QEvent::ActionAdded)
        AEvent->action()->setEnabled(Rented());
    QFrame::actionEvent(AEvent);
}

void TBooth::SetStarted(const QDateTime& AStarted)
{
    FStarted = AStarted;
    // A session opened for the stop of a booth found running has no start to show.
    const bool known = AStarted.isValid() && AStarted != UnknownSessionStart();
    ShowFitted(lbStarted, known ? QLocale().toString(AStarted.date(), QLocale::ShortFormat) + QLatin1Char(' ')
                                      + QLocale().toString(AStarted.time(), LongTimeFormat())
                                : QString());
}

void TBooth::SetNumber(const QString& ANumber)
{
    FNumber = ANumber;
    ShowFitted(lbNumber, ANumber);
    UpdateAccessibleName();
}

void TBooth::SetCountry(const QString& ACountry)
{
    FCountry = ACountry;
    ShowFitted(lbCountry, ACountry);
}

void TBooth::SetCallFlag(const QString& AFlag)
{
    FCallFlag = AFlag;
    UpdateNotice();
}

// Seconds are shown as a time of day counted from midnight, so 3725 reads as 1:02:05 in the
// locale's format. A negative value blanks the label, while 0 is a real time.
void TBooth::SetSessionTime(int ASeconds)
{
    lbSessionTime->setText(ASeconds < 0 ? QString()
                                        : QLocale().toString(QTime(0, 0).addSecs(ASeconds), LongTimeFormat()));
    UpdateAccessibleName();
}

void TBooth::ButtonClick()
{
    if (FState == TBoothState::Unknown || !FHost)
        return;
    FHost->BoothClick(*this);
}

void TBooth::UpdateNotice()
{
    QString notice;
    if (PendingStop)
        notice = QCoreApplication::translate("TBooth", "Stop not stored");
    else if (StopOwed())
        notice = QCoreApplication::translate("TBooth", "Stop not finished");
    else if (!AutoStopFailure.isEmpty())
        notice = QCoreApplication::translate("TBooth", "Auto-stop retrying");
    else if (BoothItem->LocalSessionID != 0 && !BoothItem->LastCDRID.Known())
        notice = QCoreApplication::translate("TBooth", "Start not confirmed");
    else if (HeldCalls > 0 && (FState == TBoothState::Free || FState == TBoothState::Disabled))
        notice = QCoreApplication::translate("TBooth", "%n call(s) held", nullptr, HeldCalls);
    else
        notice = FCallFlag;
    // A disabled booth takes no clicks, unless its click is the only way to finish a stop.
    btnBooth->setEnabled(FState != TBoothState::Disabled || PendingStop || StopOwed());
    ShowFitted(lbNotice, notice);
    if (!AutoStopFailure.isEmpty())
        lbNotice->setToolTip(AutoStopFailure);
    lbNotice->setVisible(!notice.isEmpty());
    UpdateAccessibleName();
}

void TBooth::ShowOwed(const QString& AOwed, const QString& ADeposit, bool AWarning)
{
    ShownOwed = {};   // whoever shows these lines, the next estimate writes them again
    ShowFitted(lbOwed, AOwed);
    ShowFitted(lbDeposit, ADeposit);
    if (AWarning == FWarning)
        return;
    FWarning = AWarning;
    setAutoFillBackground(AWarning);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, AWarning ? QColor(0xff, 0xd8, 0x8a) : parentWidget() ? parentWidget()->palette().color(QPalette::Window) : QColor(Qt::white));
    setPalette(colours);
}

void TBooth::UpdateAccessibleName()
{
    // A screen reader says what the tile shows: in a call, the number and the running time too.
    QStringList parts{StateName(FState)};
    if (FState == TBoothState::InCall)
        parts << FNumber << lbSessionTime->text();
    parts << lbNotice->text();
    parts.removeAll(QString());
    const QString name = FBoothNum + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
    if (name != FSpokenName) {
        FSpokenName = name;
        btnBooth->setAccessibleName(name);
    }
}

#include "booths/booth.h"

#include "booths/boothHost.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QTime>
#include <QToolButton>

namespace {

// The system's long time format without the zone name Qt adds to it.
QString LongTimeFormat()
{
    QString format = QLocale().timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    return format.trimmed();
}

QFont TileFont(int APointSize, bool ABold)
{
    QFont font(QStringLiteral("Verdana"), APointSize, ABold ? QFont::Bold : QFont::Normal);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

TBooth::TBooth(QWidget* AOwner, const QList<QPixmap>& APictures, TBoothHost* AHost)
    : QFrame(AOwner), FHost(AHost), FPictures(APictures)
{
    setFixedSize(310, 180);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);

    btnBooth = new QToolButton(this);
    btnBooth->setGeometry(7, 7, 140, 140);
    btnBooth->setAutoRaise(true);
    btnBooth->setIconSize(QSize(128, 128));
    connect(btnBooth, &QToolButton::clicked, this, [this] { ButtonClick(); });

    lbIndex = AddLabel(160, 10, 40, 13, true, QString());
    lbBoothNum = AddLabel(200, 10, 105, 13, false, QString());
    lbState = AddLabel(150, 40, 155, 11, true, QCoreApplication::translate("TBooth", "State:"));
    lbStarted = AddLabel(150, 70, 155, 10, false, QCoreApplication::translate("TBooth", "Started:"));
    lbNumber = AddLabel(150, 95, 155, 10, false, QCoreApplication::translate("TBooth", "Number:"));
    lbCountry = AddLabel(150, 120, 155, 10, false, QCoreApplication::translate("TBooth", "Country:"));
    lbSessionTime = AddLabel(150, 145, 155, 10, false, QCoreApplication::translate("TBooth", "SessionTime:"));
    lbNotice = AddLabel(7, 150, 140, 8, true, QString());
    lbNotice->setAlignment(Qt::AlignCenter);
    lbNotice->setStyleSheet(QStringLiteral("color: #b00000"));
    lbNotice->hide();
    UpdateAccessibleName();
}

QLabel* TBooth::AddLabel(int ALeft, int ATop, int AWidth, int APointSize, bool ABold, const QString& AText)
{
    auto* label = new QLabel(AText, this);
    label->setFont(TileFont(APointSize, ABold));
    label->setGeometry(ALeft, ATop, AWidth, QFontMetrics(label->font()).height() + 4);
    return label;
}

void TBooth::SetIndex(int AIndex)
{
    FBoothIndex = AIndex;
    lbIndex->setText(QStringLiteral("#") + QString::number(AIndex));
}

void TBooth::SetBoothNum(const QString& ABoothNum)
{
    FBoothNum = ABoothNum;
    lbBoothNum->setText(ABoothNum);
    UpdateAccessibleName();
}

QString TBooth::StateName(int AState)
{
    switch (AState) {
    case StateFree: return QCoreApplication::translate("TBooth", "Free");
    case StateInUse: return QCoreApplication::translate("TBooth", "In use");
    case StateInCall: return QCoreApplication::translate("TBooth", "In call");
    case StateDisabled: return QCoreApplication::translate("TBooth", "Disabled");
    default: return QCoreApplication::translate("TBooth", "Unknown");
    }
}

void TBooth::SetState(int AState)
{
    if (AState == StateUnknown) {
        FState = StateUnknown;
        return;
    }
    if (AState < StateFree || AState > StateDisabled || AState == FState)
        return;
    const int old = FState;
    lbState->setText(StateName(AState));
    if (AState != StateInCall) {
        SetNumber(QString());
        SetCountry(QString());
        SetSessionTime(-1);
    }
    switch (AState) {
    case StateFree:
        SetStarted(QDateTime());
        BoothItem->StartDate = QDateTime();
        break;
    case StateInUse:
    case StateInCall:
        SetStarted(BoothItem->StartDate);
        break;
    default:
        SetStarted(QDateTime());
        break;
    }
    btnBooth->setEnabled(AState != StateDisabled);
    if (AState < FPictures.size())
        btnBooth->setIcon(QIcon(FPictures.at(AState)));
    FState = AState;
    UpdateNotice();
    btnBooth->update();
    // The count follows the state only after the tile shows it, so a failing count
    // leaves the tile right.
    if (FHost && old == StateFree && AState == StateInUse)
        FHost->ActiveBoothsChange(+1);
    else if (FHost && old == StateInUse && AState == StateFree)
        FHost->ActiveBoothsChange(-1);
}

void TBooth::SetStarted(const QDateTime& AStarted)
{
    FStarted = AStarted;
    lbStarted->setText(AStarted.isValid() ? QLocale().toString(AStarted.date(), QLocale::ShortFormat) + QLatin1Char(' ')
                                                  + QLocale().toString(AStarted.time(), LongTimeFormat())
                                          : QString());
}

void TBooth::SetNumber(const QString& ANumber)
{
    FNumber = ANumber;
    lbNumber->setText(ANumber);
}

void TBooth::SetCountry(const QString& ACountry)
{
    FCountry = ACountry;
    lbCountry->setText(ACountry);
}

void TBooth::SetSessionTime(int ASeconds)
{
    lbSessionTime->setText(ASeconds < 0 ? QString()
                                        : QLocale().toString(QTime(0, 0).addSecs(ASeconds), LongTimeFormat()));
}

void TBooth::ButtonClick()
{
    if (FState == StateUnknown || !FHost)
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
    lbNotice->setText(notice);
    lbNotice->setVisible(!notice.isEmpty());
    UpdateAccessibleName();
}

void TBooth::UpdateAccessibleName()
{
    QString name = FBoothNum + QStringLiteral(": ") + StateName(FState);
    if (!lbNotice->text().isEmpty())
        name += QStringLiteral(", ") + lbNotice->text();
    btnBooth->setAccessibleName(name);
}

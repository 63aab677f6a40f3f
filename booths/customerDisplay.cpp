/*
 * Draws the customer's screen from values fetched through a callback. The timer calls Refresh,
 * which turns the booths into rows, lets the shown checkout expire, picks the page and asks for a
 * repaint only on a difference. A checkout arrives separately through CheckoutChanged and takes
 * the lower part of the window, which leaves fewer rows per page. Painting reads only the stored
 * rows, checkout and page, and all sizes derive from the window's height and width, so resizing
 * needs no extra state.
 */
#include "booths/customerDisplay.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>

// Set by the constructor and cleared by the destructor, so it is null while no display exists.
TfCustomerDisplay* fCustomerDisplay = nullptr;

namespace {

// Of a row's width, per column: booth, time, destination, per minute, so far, deposit left.
constexpr double DisplayColumnShares[] = {0.12, 0.12, 0.33, 0.15, 0.14, 0.14};
const QColor DisplayGround(0x10, 0x18, 0x20);
const QColor DisplayText(0xf4, 0xf4, 0xf4);
const QColor DisplayCaptions(0x9a, 0xb0, 0xc0);
const QColor DisplayFigures(0xff, 0xd0, 0x40);

// The order must match CustomerColumns and DisplayColumnShares, as painting pairs them by index.
QStringList DisplayCells(const TCustomerRow& ARow)
{
    return {ARow.Booth, ARow.Time, ARow.Destination, ARow.PerMinute, ARow.SoFar, ARow.Left};
}

QFont DisplayFont(int APixels, bool ABold)
{
    QFont font(QStringLiteral("Verdana"));
    font.setStyleHint(QFont::SansSerif);
    // Sizes derive from the window height; the floor keeps the text from vanishing, and Qt rejects
    // a pixel size of zero or less.
    font.setPixelSize(std::max(APixels, 8));
    font.setBold(ABold);
    return font;
}

} // namespace

TfCustomerDisplay::TfCustomerDisplay(std::function<QList<TBoothLive>()> ABooths, QWidget* AParent)
    : QWidget(AParent, Qt::Window), FBooths(std::move(ABooths))
{
    setObjectName(QStringLiteral("TfCustomerDisplay"));
    setWindowTitle(tr("Customer display"));
    // Qt no longer clears the background, so paintEvent has to fill the whole window before
    // drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(480, 270);
    Timer.setInterval(1000);
    connect(&Timer, &QTimer::timeout, this, [this] { Refresh(); });
    Timer.start();
    fCustomerDisplay = this;
    // Fills the window at once rather than a second later.
    Refresh();
}

TfCustomerDisplay::~TfCustomerDisplay()
{
    // A display created later may have taken the pointer over; its entry must survive this one's
    // end.
    if (fCustomerDisplay == this)
        fCustomerDisplay = nullptr;
}

void TfCustomerDisplay::Place(bool AFullScreen, const QString& AScreen)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* screen = nullptr;
    for (QScreen* each : screens)
        if (each->name() == AScreen)
            screen = each;
    // Runs to the end of the list, but the test on screen keeps the first hit, and a match by name
    // from above.
    for (QScreen* each : screens)
        if (!screen && each != QGuiApplication::primaryScreen())
            screen = each;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        const QSize size = AFullScreen ? screen->geometry().size() : area.size() * 2 / 3;
        // Centres the window on the chosen screen before it is shown, so that full screen opens
        // there. As a window it takes two thirds of the free area: 1920 x 1040 gives 1280 x 693.
        setGeometry(QRect(QPoint(), size).translated(area.center() - QRect(QPoint(), size).center()));
    }
    if (AFullScreen)
        showFullScreen();
    else
        showNormal();
}

void TfCustomerDisplay::Refresh()
{
    // Counts calls, not clock time: an extra call brings the next page sooner.
    ++FSeconds;
    QList<TCustomerRow> rows;
    const QList<TBoothLive> booths = FBooths ? FBooths() : QList<TBoothLive>();
    rows.reserve(booths.size());
    for (const TBoothLive& booth : booths)
        rows.append(CustomerRow(booth));
    // Compared before the move below, which leaves rows unusable.
    bool changed = rows != FRows;
    FRows = std::move(rows);
    // Expire stands left of the || so that it runs even when the rows have already changed.
    changed = FShownCheckout.Expire() || changed;
    const int pages = Pages();
    // With three pages, call 23 gives 23 / 5 = 4, and 4 % 3 = 1, the second page.
    const int page = (FSeconds / PageSeconds) % pages;
    changed = changed || page != FPageShown;
    FPageShown = page;
    if (changed)
        update();
}

void TfCustomerDisplay::CheckoutChanged(const std::optional<TCheckoutLive>& ACheckout)
{
    FShownCheckout.Changed(ACheckout);
    update();
}

QList<QPair<QString, QString>> TfCustomerDisplay::CheckoutShown() const
{
    return FShownCheckout.Checkout() ? CheckoutLines(*FShownCheckout.Checkout()) : QList<QPair<QString, QString>>();
}

int TfCustomerDisplay::RowHeight() const
{
    // Some 15 lines a screen: read from a few metres away.
    return std::max(24, height() / 15);
}

int TfCustomerDisplay::CheckoutHeight() const
{
    return FShownCheckout.Checkout() ? height() * 2 / 5 : 0;
}

// At 1080 pixels a row is 72 high: 15 lines less the captions leave 14 rows. A checkout takes 432,
// and 648 / 72 - 1 leaves 8.
int TfCustomerDisplay::RowsPerPage() const
{
    // The captions take the first line.
    return std::max(1, (height() - CheckoutHeight()) / RowHeight() - 1);
}

int TfCustomerDisplay::Pages() const
{
    // Rounds up: 15 rows at 14 a page make 2. No rows still make one page, which keeps the modulo
    // by Pages() from dividing by zero.
    return std::max<int>(1, (FRows.size() + RowsPerPage() - 1) / RowsPerPage());
}

QList<TCustomerRow> TfCustomerDisplay::PageRows() const
{
    const int perPage = RowsPerPage();
    // The page count can shrink through a resize or a checkout after FPageShown was set; the
    // modulo brings it back into range.
    const int page = std::max(FPageShown, 0) % Pages();
    return FRows.mid(page * perPage, perPage);
}

void TfCustomerDisplay::changeEvent(QEvent* AEvent)
{
    // The captions are the windows' language.
    if (AEvent->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Customer display"));
    QWidget::changeEvent(AEvent);
}

void TfCustomerDisplay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), DisplayGround);
    const int checkout = CheckoutHeight();
    if (FRows.isEmpty() && !FShownCheckout.Checkout()) {
        painter.setPen(DisplayText);
        painter.setFont(DisplayFont(height() / 8, true));
        painter.drawText(rect(), Qt::AlignCenter, tr("Welcome"));
        return;
    }
    PaintRows(painter, height() - checkout);
    if (FShownCheckout.Checkout())
        PaintCheckout(painter, QRect(0, height() - checkout, width(), checkout));
}

void TfCustomerDisplay::PaintRows(QPainter& APainter, int ABottom) const
{
    const int line = RowHeight();
    const int margin = line / 3;
    const int room = width() - 2 * margin;
    // Holds each column's left edge plus the last one's right edge, so a cell can always read
    // entry c + 1.
    QList<int> lefts{margin};
    for (const double share : DisplayColumnShares)
        lefts.append(lefts.last() + int(share * room));
    const auto paintLine = [&](const QStringList& ACells, int ATop) {
        const QFontMetrics metrics(APainter.font());
        for (int c = 0; c < ACells.size(); ++c) {
            // Money and times line up on the right, names on the left, clear of the time before them.
            const bool name = c == 0 || c == 2;
            const int gap = name && c > 0 ? margin : 0;
            const QRect cell(lefts.at(c) + gap, ATop, lefts.at(c + 1) - lefts.at(c) - gap - margin / 2, line);
            const Qt::Alignment align = (name ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
            APainter.drawText(cell, align, metrics.elidedText(ACells.at(c), Qt::ElideRight, cell.width()));
        }
    };
    APainter.setPen(DisplayCaptions);
    APainter.setFont(DisplayFont(line * 2 / 5, false));
    QStringList captions = CustomerColumns();
    if (Pages() > 1)
        captions[0] += QStringLiteral("  %1/%2").arg(std::max(FPageShown, 0) % Pages() + 1).arg(Pages());
    paintLine(captions, 0);
    APainter.setPen(DisplayText);
    APainter.setFont(DisplayFont(line * 3 / 5, true));
    int top = line;
    for (const TCustomerRow& row : PageRows()) {
        // RowsPerPage promises at least one row even where none fits; this keeps it from running
        // into the checkout.
        if (top + line > ABottom)
            break;
        paintLine(DisplayCells(row), top);
        top += line;
    }
}

// Dereferences the checkout, so call it only while one is shown.
void TfCustomerDisplay::PaintCheckout(QPainter& APainter, const QRect& AArea) const
{
    APainter.fillRect(AArea, DisplayGround.lighter(160));
    const QList<QPair<QString, QString>> lines = CheckoutLines(*FShownCheckout.Checkout());
    // One line more than the amounts, for the booth's name on top.
    const int line = AArea.height() / (int(lines.size()) + 1);
    const int margin = width() / 20;
    APainter.setPen(DisplayCaptions);
    APainter.setFont(DisplayFont(line * 3 / 5, true));
    APainter.drawText(QRect(AArea.left() + margin, AArea.top(), AArea.width() - 2 * margin, line),
                      Qt::AlignLeft | Qt::AlignVCenter, FShownCheckout.Checkout()->BoothNum);
    int top = AArea.top() + line;
    for (const auto& [caption, amount] : lines) {
        const QRect row(AArea.left() + margin, top, AArea.width() - 2 * margin, line);
        APainter.setPen(DisplayText);
        APainter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, caption);
        APainter.setPen(DisplayFigures);
        APainter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, amount);
        top += line;
    }
}

// Every window opened in each shipped language and in a pseudo-language 40 % longer than
// English: no caption is cut, and every control a person can reach has a name for a
// screen reader.
#include "app/helpContents.h"
#include "app/indicator.h"
#include "app/main.h"
#include "booths/booth.h"
#include "booths/booths.h"
#include "booths/boothsContainer.h"
#include "booths/depositDialog.h"
#include "history/Checkout.h"
#include "history/CashUp.h"
#include "history/CounterSale.h"
#include "history/PaymentCorrection.h"
#include "history/PrintPreview.h"
#include "reports/ShiftReportDialog.h"
#include "operators/operatorAddEdit.h"
#include "operators/operators.h"
#include "options/extraItems.h"
#include "options/options.h"
#include "platform/ui/GridFooter.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/ProgressWindow.h"
#include "platform/ui/Translations.h"
#include "rates/editRate.h"
#include "rates/editRates.h"
#include "rates/RecalculateRates.h"
#include "rates/rates.h"
#include "rates/ratesGroupAddEdit.h"
#include "support/ProgramDialogs.h"
#include "support/ServiceSim.h"
#include "support/ShopFixture.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>
#include <functional>

namespace {

// Every text 40 % longer, its placeholders and accelerator kept: a language with longer
// words than English shows whether the windows leave room for them.
class LongerTexts : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        const QString text = QString::fromUtf8(source);
        if (text.trimmed().isEmpty() || QByteArray(context).startsWith("Q"))
            return {};
        const int extra = (text.size() * 4 + 9) / 10;
        return text + QString(extra, QChar(0x00e4));   // a letter as wide as most
    }
    bool isEmpty() const override { return false; }
};

QString Describe(const QWidget* widget)
{
    QString text;
    if (auto* label = qobject_cast<const QLabel*>(widget))
        text = label->text();
    else if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    return QStringLiteral("%1 %2 \"%3\"").arg(widget->window()->objectName(), widget->metaObject()->className(), text);
}

// The widgets of a window a person sees, without those of windows inside it (the main
// window's children are looked at on their own).
QList<QWidget*> Shown(QWidget& window)
{
    QList<QWidget*> shown;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        bool inner = false;
        for (QWidget* up = widget->parentWidget(); up && up != &window && !inner; up = up->parentWidget())
            inner = qobject_cast<QMdiArea*>(up) != nullptr;
        if (!inner && widget->isVisibleTo(&window) && widget->width() > 0)
            shown << widget;
    }
    return shown;
}

// A push button's text with the margins of its frame; its size hint also holds a
// minimum width that a small arrow button does not need.
int ButtonNeeds(const QAbstractButton& button)
{
    if (!qobject_cast<const QPushButton*>(&button))
        return button.sizeHint().width();
    QString text = button.text();
    text.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
    return button.fontMetrics().horizontalAdvance(text) + 8 + (button.icon().isNull() ? 0 : button.iconSize().width() + 4);
}

// Labels, buttons, placeholders and column captions whose text needs more room than they have.
QStringList CutCaptions(QWidget& window)
{
    QStringList cut;
    for (QWidget* widget : Shown(window)) {
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (!label->wordWrap() && !label->text().isEmpty() && label->textFormat() != Qt::RichText
                && label->minimumSizeHint().width() > label->width())
                cut << Describe(label) + QStringLiteral(" needs %1 px, has %2").arg(label->minimumSizeHint().width()).arg(label->width());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (!button->text().isEmpty() && ButtonNeeds(*button) > button->width())
                cut << Describe(button) + QStringLiteral(" needs %1 px, has %2").arg(ButtonNeeds(*button)).arg(button->width());
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && edit->text().isEmpty() && !edit->placeholderText().isEmpty()) {
            const QFontMetrics metrics = edit->fontMetrics();
            const int needed = metrics.horizontalAdvance(edit->placeholderText()) + edit->sizeHint().width()
                               - 17 * metrics.horizontalAdvance(QLatin1Char('x'));
            if (needed > edit->width())
                cut << Describe(edit) + QStringLiteral(" placeholder needs %1 px, has %2").arg(needed).arg(edit->width());
        } else if (auto* footer = dynamic_cast<ui::GridFooter*>(widget)) {
            // A sum under its column, as wide as the column the view's header gives it.
            for (QHeaderView* header : footer->parentWidget()->findChildren<QHeaderView*>())
                for (int section = 0; header->orientation() == Qt::Horizontal && section < header->count(); ++section)
                    if (!header->isSectionHidden(section) && footer->textWidth(section) > header->sectionSize(section))
                        cut << QStringLiteral("%1 footer of column %2 needs %3 px, has %4")
                                   .arg(window.objectName()).arg(section).arg(footer->textWidth(section)).arg(header->sectionSize(section));
        } else if (auto* header = qobject_cast<QHeaderView*>(widget); header && header->orientation() == Qt::Horizontal) {
            const QFontMetrics metrics(header->font());
            for (int section = 0; section < header->count(); ++section) {
                const QString caption = header->model()->headerData(section, Qt::Horizontal).toString();
                if (header->isSectionHidden(section) || caption.isEmpty())
                    continue;
                const int needed = metrics.horizontalAdvance(caption) + 8;
                if (needed > header->sectionSize(section))
                    cut << QStringLiteral("%1 column \"%2\" needs %3 px, has %4")
                               .arg(window.objectName(), caption).arg(needed).arg(header->sectionSize(section));
            }
        }
    }
    return cut;
}

// Controls that take the keyboard focus but tell a screen reader no name of their own. A
// list box names itself by the value it shows, which says nothing of what it is for. The
// text box inside a spin box and the viewport of a scrolling view are read as their owner.
QStringList UnnamedControls(QWidget& window)
{
    QStringList unnamed;
    for (QWidget* widget : Shown(window)) {
        QWidget* owner = widget->parentWidget();
        const bool part = qobject_cast<QAbstractSpinBox*>(owner)
                          || (qobject_cast<QAbstractScrollArea*>(owner) && static_cast<QAbstractScrollArea*>(owner)->viewport() == widget);
        if (part || widget->focusPolicy() == Qt::NoFocus || !widget->isEnabled())
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        const QString name = accessible ? accessible->text(QAccessible::Name) : QString();
        const bool byValue = qobject_cast<QComboBox*>(widget) && widget->accessibleName().isEmpty();
        if (name.trimmed().isEmpty() || byValue)
            unnamed << QStringLiteral("%1 %2 %3").arg(window.objectName(), widget->metaObject()->className(),
                                                      widget->objectName());
    }
    return unnamed;
}

// Where Tab goes up the window instead of on in reading order: from each control to the
// next in the focus chain, the next one is not above it, unless it starts a column to the
// right of it (groups side by side are read one after the other).
QStringList TabJumpsBack(QWidget& window)
{
    const QList<QWidget*> shown = Shown(window);
    QList<QWidget*> chain;
    for (QWidget* widget = window.nextInFocusChain(); widget != &window; widget = widget->nextInFocusChain())
        if (shown.contains(widget) && (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled()
            && !qobject_cast<QAbstractSpinBox*>(widget->parentWidget()))
            chain << widget;
    QStringList back;
    for (int i = 1; i < chain.size(); ++i) {
        const int from = chain[i - 1]->mapTo(&window, QPoint(0, 0)).y();
        const int to = chain[i]->mapTo(&window, QPoint(0, 0)).y();
        const int fromRight = chain[i - 1]->mapTo(&window, QPoint(chain[i - 1]->width(), 0)).x();
        const int toLeft = chain[i]->mapTo(&window, QPoint(0, 0)).x();
        if (to + 8 < from && toLeft < fromRight)
            back << QStringLiteral("%1: %2 %3 -> %4 %5").arg(window.objectName(), chain[i - 1]->metaObject()->className(),
                                                         chain[i - 1]->accessibleName(), chain[i]->metaObject()->className(),
                                                         chain[i]->accessibleName());
    }
    return back;
}

// The letter Alt reaches a control by: the one after a single "&".
QChar Accelerator(const QString& text)
{
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        ++i;
    }
    return {};
}

// Letters that lead Alt to more than one place: among the labels (with a buddy), buttons,
// group and tab captions a window shows, together with the menu bar's titles that also
// answer inside it; and among the commands of one menu.
QStringList SharedAccelerators(QWidget& window, const QMenuBar* menuBar)
{
    QStringList shared;
    const auto check = [&](const QString& where, const QList<QPair<QChar, QString>>& owners) {
        QMultiMap<QChar, QString> byLetter;
        for (const auto& [letter, text] : owners)
            if (!letter.isNull())
                byLetter.insert(letter, text);
        for (const QChar letter : byLetter.uniqueKeys())
            if (byLetter.count(letter) > 1)
                shared << QStringLiteral("%1: %2 in %3").arg(where, letter, QStringList(byLetter.values(letter)).join(QStringLiteral(", ")));
    };
    QList<QPair<QChar, QString>> owners;
    const auto add = [&](const QString& text) { owners.append({Accelerator(text), QLatin1Char('"') + text + QLatin1Char('"')}); };
    for (QWidget* widget : Shown(window)) {
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy())
            add(label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add(button->text());
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            add(group->title());
        else if (auto* tabs = qobject_cast<QTabBar*>(widget))
            for (int tab = 0; tab < tabs->count(); ++tab)
                add(tabs->tabText(tab));
    }
    if (menuBar)
        for (QAction* title : menuBar->actions())
            if (title->isVisible())
                add(title->text());
    check(window.objectName(), owners);
    for (QMenu* menu : window.findChildren<QMenu*>()) {
        // The menu bar's overflow repeats its titles.
        if (menu->parentWidget() && menu->parentWidget()->objectName() == QLatin1String("qt_menubar_ext_button"))
            continue;
        owners.clear();
        for (QAction* command : menu->actions())
            if (command->isVisible() && !command->isSeparator())
                add(command->text());
        check(window.objectName() + QStringLiteral(" menu ") + menu->title(), owners);
    }
    return shared;
}

// English words left in a translated window: texts of labels, buttons and captions made
// of Latin letters, other than the shop's own data and the names every language keeps.
QStringList EnglishLeft(QWidget& window)
{
    static const QRegularExpression word(QStringLiteral("\\b[A-Za-z]{2,}\\b"));
    static const QStringList kept = {"EUR", "USD", "OK", "Dialnook", "Excel", "PDF", "DF", "WEB", "RPC",
                                     "English", "booth01", "booth02", "booth03", "booth04", "booth05", "booth06", "booth07", "booth08", "Standard", "Germany", "root", "Root", "Admin", "Euro",
                                     "Macedonia", "Veles", "Kavadarci"};
    const auto english = [&](QString text) {
        text.remove(QLatin1Char('&'));
        for (auto match = word.globalMatch(text); match.hasNext();)
            if (!kept.contains(match.next().captured()))
                return true;
        return false;
    };
    QStringList left;
    for (QWidget* widget : Shown(window)) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            text = button->text();
        else if (auto* tabs = qobject_cast<QTabBar*>(widget))
            for (int tab = 0; tab < tabs->count(); ++tab)
                text += tabs->tabText(tab) + QLatin1Char(' ');
        if (english(text))
            left << Describe(widget) + text;
    }
    // The menus' commands, shown only when a menu opens.
    for (QAction* command : window.findChildren<QAction*>())
        if (english(command->text()))
            left << window.objectName() + QStringLiteral(" command \"") + command->text() + QLatin1Char('"');
    for (QMenu* menu : window.findChildren<QMenu*>())
        if (english(menu->title()))
            left << window.objectName() + QStringLiteral(" menu \"") + menu->title() + QLatin1Char('"');
    return left;
}

struct LanguageCase
{
    const char* name;
    QString language;   // installed from the catalogues
    bool longer;        // the pseudo-language on top of English
};

void PrintTo(const LanguageCase& c, std::ostream* os)
{
    *os << c.name;
}

class WindowsInEachLanguage : public ::testing::TestWithParam<LanguageCase>
{
protected:
    void TearDown() override { ui::Translations::install(QStringLiteral("en")); }
};

TEST_P(WindowsInEachLanguage, NoCaptionIsCutAndEveryControlIsNamed)
{
    const LanguageCase& c = GetParam();
    ui::Translations::install(c.language);
    LongerTexts longer;
    if (c.longer)
        QCoreApplication::installTranslator(&longer);

    ServiceSim sim;
    ShopFixture shop;
    shop.addOperator("root", "pw", true, "Root", "Admin");
    shop.connectService(sim);
    shop.addWorkingRates();
    // A coffee sold over the counter: a payment to refund.
    shop.database().isql("insert into PAYMENTS (PAYMENT_ID, SESSION_ID, OPERATOR_ID, PAID_AT, CALLS_LOCAL, EXTRAS_LOCAL,"
                         " ROUNDING_LOCAL, DUE_LOCAL, DEPOSIT_LOCAL, PAID_LOCAL, CHANGE_LOCAL, REFUND_LOCAL, CURRENCY_CODE)"
                         " values (1, null, 1, current_timestamp, 0, 1.20, 0, 1.20, 0, 5, 3.80, 0, 'EUR'); commit;");
    QStringList cut;
    QStringList unnamed;
    QStringList tabJumps;
    QStringList english;
    QStringList accelerators;
    QStringList seen;
    const QMenuBar* menuBar = nullptr;   // its titles answer Alt in every window inside the main one
    const auto inspectShown = [&](QWidget& window) {
        cut += CutCaptions(window);
        accelerators += SharedAccelerators(window, menuBar);
        unnamed += UnnamedControls(window);
        tabJumps += TabJumpsBack(window);
        if (c.language != QLatin1String("en"))
            english += EnglishLeft(window);
    };
    // Each page of a window's pages in front in turn.
    const auto inspect = [&](QWidget& window) {
        seen << window.objectName();
        inspectShown(window);
        for (QTabWidget* pages : window.findChildren<QTabWidget*>()) {
            if (!Shown(window).contains(pages))
                continue;
            const int shown = pages->currentIndex();
            for (int page = 0; page < pages->count(); ++page) {
                if (page == shown)
                    continue;
                pages->setCurrentIndex(page);
                QApplication::processEvents();
                inspectShown(window);
            }
            pages->setCurrentIndex(shown);
        }
    };
    const auto previous = ui::ModalDialogs::setRunner([&](QDialog& dialog) {
        dialog.show();
        QApplication::processEvents();
        inspect(dialog);
        dialog.hide();
        if (SignInWith(dialog, "root", "pw"))
            return int(QDialog::Accepted);
        return int(QDialog::Rejected);
    });
    TfMain& main = shop.start();
    ProgramDialogs dialogs(main.Shop());
    ASSERT_TRUE(main.Started()) << shop.boxes.texts().join("; ").toStdString();

    for (QAction* command : {main.aDialnookBooths, main.aDialnookAdminRates, main.aDialnookAdminOperators,
                             main.aHistoryCalls, main.aHistoryReports, main.aHistoryPayments, main.aDialnookAdminOptions,
                             main.aDialnookAdminJournal, main.aHelpAbout,
                             main.aHelpContents})
        command->trigger();
    QApplication::processEvents();
    // Tiles with the longest texts they show: a destination, the estimate of one call, the
    // deposit left and the notices of a stop not stored and not finished.
    ASSERT_NE(fBooths, nullptr);
    ASSERT_GE(fBooths->Board->Count(), 2);
    for (int i = 0; i < 2; ++i) {
        TBooth& tile = *fBooths->Board->Booths(i);
        tile.SetNumber(QStringLiteral("00389431234567"));
        tile.SetCountry(QStringLiteral("Macedonia - Veles/Kavadarci"));
        tile.ShowOwed(QCoreApplication::translate("TLiveTiles", "\u2248 %1 %2, calls: %n", nullptr, 1)
                          .arg(QLocale().toString(1234.56, 'f', 2), QStringLiteral("EUR")),
                      QCoreApplication::translate("TLiveTiles", "Left: %1 %2").arg(QLocale().toString(1234.56, 'f', 2), QStringLiteral("EUR")),
                      false);
    }
    fBooths->Board->Booths(0)->PendingStop = TPendingStop();
    fBooths->Board->Booths(0)->UpdateNotice();
    fBooths->Board->Booths(1)->BoothItem->LocalSessionID = 99;
    fBooths->Board->Booths(1)->UpdateNotice();
    menuBar = main.menuBar();
    for (QMdiSubWindow* child : main.MdiArea->subWindowList()) {
        main.MdiArea->setActiveSubWindow(child);
        QApplication::processEvents();
        inspect(*child->widget());
    }
    inspect(main);
    menuBar = nullptr;
    fBooths->Board->Booths(0)->PendingStop.reset();
    fBooths->Board->Booths(1)->BoothItem->LocalSessionID = 0;
    for (int i = 0; i < 2; ++i)
        fBooths->Board->Booths(i)->UpdateNotice();
    fRates->aRatesGroupEdit->trigger();
    fRates->aRatesChangeAll->trigger();
    fRates->aRatesChangeSingle->trigger();
    fOperators->aOperatorsEdit->trigger();
    QApplication::processEvents();
    // The invoice's preview with no invoice in it: its own controls.
    TfPrintPreview preview;
    preview.show();
    QApplication::processEvents();
    for (QWidget* window : {static_cast<QWidget*>(&dialogs.EditRate), static_cast<QWidget*>(main.HelpContents.data()),
                            static_cast<QWidget*>(&preview)}) {
        ASSERT_TRUE(window && window->isVisible()) << c.name;
        inspect(*window);
    }
    preview.hide();
    // The recalculation's question, and the windows that show a long wait: a request's and
    // a long change's (with its Cancel).
    TfRecalculateRates recalculateRates(main.Shop());
    fRecalculateRates = &recalculateRates;
    recalculateRates.Recalculate(true);
    auto* indicator = new TfIndicator(&main);   // the main window's, as in the program
    indicator->StartShowTimer();
    EXPECT_TRUE(QTest::qWaitFor([&] { return indicator->isVisible(); })) << c.name;
    ui::ProgressWindow progress(QCoreApplication::translate("TfRecalculateRates", "Recalculating every rate…"),
                                ui::ProgressWindow::WithCancel);
    progress.show();
    QApplication::processEvents();
    inspect(*indicator);
    inspect(progress);
    indicator->HideIndicator();
    progress.hide();
    // The counter's: a deposit at a start, a checkout, a counter sale and the administrator's extra items.
    TfDeposit deposit(QStringLiteral("booth01"), QStringLiteral("EUR"), TDepositMoment::Start);
    TfCheckout checkout(main.Shop(), 1);
    TfCounterSale sale(main.Shop());
    TfExtraItems extraItems(main.Shop().dbDialnook, 1);
    // The drawer's count at the end of a shift, its report, and a refund of the coffee
    // sold over the counter.
    TfCashUp count(main.Shop());
    TfShiftReport report(main.Shop(), {TShiftFigures::OfOpenShift(main.Shop().dbDialnook, 1, QDateTime::currentDateTime())});
    TfPaymentCorrection refund(main.Shop(), 1, TCorrectionKind::Refund);
    for (QDialog* dialog : {static_cast<QDialog*>(&deposit), static_cast<QDialog*>(&checkout),
                            static_cast<QDialog*>(&sale), static_cast<QDialog*>(&extraItems),
                            static_cast<QDialog*>(&count), static_cast<QDialog*>(&report),
                            static_cast<QDialog*>(&refund)}) {
        dialog->show();
        QApplication::processEvents();
        inspect(*dialog);
        dialog->hide();
    }
    EXPECT_EQ(seen.size(), 27) << seen.join(", ").toStdString();
    for (QStringList* found : {&cut, &unnamed, &english, &accelerators, &tabJumps})
        found->removeDuplicates();
    EXPECT_TRUE(cut.isEmpty()) << c.name << ", cut captions:\n  " << cut.join("\n  ").toStdString();
    EXPECT_TRUE(unnamed.isEmpty()) << c.name << ", controls without a name:\n  " << unnamed.join("\n  ").toStdString();
    EXPECT_TRUE(english.isEmpty()) << c.name << ", English left:\n  " << english.join("\n  ").toStdString();
    EXPECT_TRUE(accelerators.isEmpty()) << c.name << ", one letter for two controls:\n  "
                                        << accelerators.join("\n  ").toStdString();
    EXPECT_TRUE(tabJumps.isEmpty()) << c.name << ", Tab goes back up:\n  " << tabJumps.join("\n  ").toStdString();

    dialogs.EditRate.close();
    ui::ModalDialogs::setRunner(previous);
    shop.stop();
    fRecalculateRates = nullptr;
    QCoreApplication::removeTranslator(&longer);
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowsInEachLanguage,
                         ::testing::Values(LanguageCase{"English", QStringLiteral("en"), false},
                                           LanguageCase{"Bulgarian", QStringLiteral("bg"), false},
                                           LanguageCase{"Russian", QStringLiteral("ru"), false},
                                           LanguageCase{"English 40 % longer", QStringLiteral("en"), true}),
                         [](const auto& info) { return std::string(info.param.language.toStdString()) + (info.param.longer ? "_longer" : ""); });

}

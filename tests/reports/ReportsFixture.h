#pragma once

#include "app/main.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/GridView.h"
#include "platform/ui/ModalDialogs.h"
#include "reports/reports.h"
#include "shop/shop.h"
#include "support/ShopFixture.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>

// The shop of tests/fixtures/reports/three-days.sql, started as one of its operators
// (root is the administrator; ann and bob are not), with a reports window on 9 to 11
// March 2026.
class ReportsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        shop.addOperator("root", "pw", true, "Root", "Admin");
        shop.addOperator("ann", "pw", false, "Ann", "Lee");
        shop.addOperator("bob", "pw", false, "Bob", "Ray");
        QFile sql(TempDatabase::sourceDir() + "/tests/fixtures/reports/three-days.sql");
        ASSERT_TRUE(sql.open(QIODevice::ReadOnly));
        shop.database().isql(QString::fromUtf8(sql.readAll()));
        previous = ui::ModalDialogs::setRunner([this](QDialog& dialog) {
            if (SignInWith(dialog, user, "pw"))
                return int(QDialog::Accepted);
            return answer ? answer(dialog) : int(QDialog::Rejected);
        });
    }

    void TearDown() override
    {
        reports.reset();
        shop.stop();
        ui::ModalDialogs::setRunner(std::move(previous));
    }

    // Starts the program itself, for what its main window does.
    TfMain& Start(const QString& AUser)
    {
        user = AUser;
        TfMain& main = shop.start();
        EXPECT_TRUE(main.Started());
        shop.boxes.boxes.clear();   // the sign-in's warning: these tests need no service
        return main;
    }

    // A reports window of the operator over the days given.
    TfReports& Open(const QString& AUser, const QDate& AFrom = QDate(2026, 3, 9), const QDate& ATo = QDate(2026, 3, 11))
    {
        reports = std::make_unique<TfReports>(shop.open(AUser));
        EXPECT_TRUE(reports->Opened()) << shop.boxes.texts().join("; ").toStdString();
        ShowDates(AFrom, ATo);
        return *reports;
    }

    void ShowDates(const QDate& AFrom, const QDate& ATo)
    {
        reports->Days.edStartDate->setDate(AFrom);
        reports->Days.edStopDate->setDate(ATo);
        reports->btnRefreshClick();
    }

    // The rows of a summary as shown, each as its shown cells joined by "|".
    QStringList Rows(TSummaryKind AKind)
    {
        reports->ShowSummary(AKind);
        const ui::GridView& view = reports->View(AKind);
        QStringList rows;
        for (int row = 0; row < view.model()->rowCount(); ++row) {
            QStringList cells;
            for (int column : view.shownColumns())
                cells.append(view.model()->data(view.model()->index(row, column), Qt::DisplayRole).toString());
            rows.append(cells.join('|'));
        }
        return rows;
    }

    QString Footer(TSummaryKind AKind)
    {
        reports->ShowSummary(AKind);
        const ui::GridView& view = reports->View(AKind);
        QStringList cells;
        for (int column : view.shownColumns())
            cells.append(view.footerText(column));
        return cells.join('|');
    }

    QStringList Captions(TSummaryKind AKind)
    {
        QStringList captions;
        const ui::GridView& view = reports->View(AKind);
        for (int column : view.shownColumns())
            captions.append(view.column(column).caption);
        return captions;
    }

    ShopFixture shop;
    std::unique_ptr<TfReports> reports;
    QString user;
    // Answers every other modal dialog (file dialog, print preview).
    std::function<int(QDialog&)> answer;

private:
    ui::ModalDialogs::Runner previous;
};

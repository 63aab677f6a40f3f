#pragma once

#include "options/options.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DbLookupComboBox.h"
#include "platform/ui/MessageEvent.h"
#include "platform/ui/MessageRecorder.h"
#include "platform/ui/ModalDialogs.h"
#include "shop/optionsContainer.h"
#include "shop/shop.h"
#include "support/QtPrinters.h"
#include "support/ShopFixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <vector>

// Stands for any other window of the program: keeps the notices relayed to it.
class NoticeProbe : public QWidget
{
public:
    QList<int> messages;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == ui::MessageEvent::eventType()) {
            messages.append(static_cast<ui::MessageEvent*>(event)->message());
            return true;
        }
        return QWidget::event(event);
    }
};

// A shop with an administrator signed in, two rates groups and the options dialog on the
// shop's context. Each opening of the dialog runs the next script, which works the
// dialog as a person would and returns its result.
class OptionsTest : public ::testing::Test
{
protected:
    using Script = std::function<int(TfOptions&)>;

    void SetUp() override
    {
        shop.addOperator("root", "pw", true);
        shop.database().isql("insert into RATES_GROUPS (RATES_GROUP_ID, GROUP_NAME, VAT) values (1, 'Retail', 20);"
                             "insert into RATES_GROUPS (RATES_GROUP_ID, GROUP_NAME, VAT) values (2, 'Night', 20); commit;");
        previous = ui::ModalDialogs::setRunner([this](QDialog& dialog) {
            auto* options = dynamic_cast<TfOptions*>(&dialog);
            if (!options)
                return otherDialogs ? otherDialogs(dialog) : int(QDialog::Rejected);
            const int result = scripts.isEmpty() ? int(QDialog::Rejected) : scripts.takeFirst()(*options);
            options->hide();
            return result;
        });
    }

    void TearDown() override
    {
        Stop();
        ui::ModalDialogs::setRunner(std::move(previous));
    }

    // Ends the run as the program's end does; the dialog goes first, its data sets run on
    // the shop's connection.
    void Stop()
    {
        options.reset();
        shop.stop();
    }

    // Rows of CONFIG before start-up, as "key", "value" pairs.
    void Config(const QList<QPair<QString, QString>>& rows)
    {
        QString sql;
        for (const auto& [key, value] : rows)
            sql += QStringLiteral("update or insert into CONFIG (config_key, config_value) values ('%1', '%2') "
                                  "matching (config_key);")
                       .arg(key, value);
        shop.database().isql(sql + "commit;");
    }

    // Opens the shop as the administrator, signed in to the service with `signIn`.
    TShop& Start(bool signIn = false)
    {
        TShop& context = shop.open("root", signIn);
        options = std::make_unique<TfOptions>(context);
        fOptions = options.get();
        options->RecalculateRates = [this](bool ask, double, db::Transaction& transaction) {
            recalculations.push_back(ask);
            transaction.commit();
        };
        ui::WindowRegistry::add(&probe);
        return context;
    }

    // Opens the dialog as its command does and delivers the notices it posted.
    int Open(Script script)
    {
        scripts.append(std::move(script));
        options->Execute();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
        return lastResult = options->result();
    }

    TOptionsContainer& Store() { return *shop.context()->OptionsContainer; }

    QByteArray SettingsFile() const
    {
        QFile file(shop.file(".ini"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The dialog on screen and active, for what depends on the keyboard focus.
    static void ShowActive(TfOptions& dialog)
    {
        dialog.show();
        dialog.activateWindow();
        QApplication::setActiveWindow(&dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    // As a pick in the drop-down.
    static void Choose(ui::DbLookupComboBox* list, const QString& text)
    {
        const int row = list->findText(text);
        ASSERT_GE(row, 0) << text.toStdString();
        list->setCurrentIndex(row);
        emit list->activated(row);
    }

    static void Retype(QLineEdit* field, const QString& text)
    {
        field->selectAll();
        field->del();
        QTest::keyClicks(field, text);
    }

    static int Ok(TfOptions& dialog)
    {
        dialog.btnOk->click();
        return dialog.result();
    }

    ShopFixture shop;
    ui::MessageRecorder& boxes = shop.boxes;
    NoticeProbe probe;
    std::unique_ptr<TfOptions> options;
    QList<Script> scripts;
    ui::ModalDialogs::Runner otherDialogs;   // the dialogs the options dialog opens
    // Not QList<bool>: Qt 6.4 compares two empty ones with memcmp on null pointers, which
    // UndefinedBehaviorSanitizer stops.
    std::vector<bool> recalculations;
    int lastResult = -1;
    ui::ModalDialogs::Runner previous;
};

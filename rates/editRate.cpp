#include "rates/editRate.h"

#include "platform/db/DataSet.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/AccessibleNames.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/DbLabel.h"
#include "platform/ui/DbMoneyEdit.h"
#include "platform/ui/DialogPlacement.h"
#include "platform/ui/InputCheck.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/MessageEvent.h"
#include "platform/ui/PropStorage.h"
#include "service/rounding.h"
#include "shop/messages.h"
#include "shop/optionsContainer.h"
#include "shop/shop.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QVBoxLayout>

TfEditRate* fEditRate = nullptr;

namespace {

const char* const SellingPriceEuro = "selling_price_euro";
const char* const MarginEuro = "margin_euro";
const char* const ConnectionFeeEuro = "connection_fee_euro";
const char* const PurchasingPriceEuro = "purchasing_price_euro";
const char* const SellingPriceLocal = "selling_price_local";
const char* const MarginLocal = "margin_local";
const char* const ConnectionFeeLocal = "connection_fee_local";
const char* const PurchasingPriceLocal = "purchasing_price_local";
const char* const MarginPercentField = "margin_percent";
// What the editor writes; the purchasing prices are never edited.
const char* const EditedFields[] = {SellingPriceEuro,  MarginEuro,         ConnectionFeeEuro, SellingPriceLocal,
                                    MarginLocal,       ConnectionFeeLocal, MarginPercentField};

// An empty value stays empty instead of turning into 0. The callers pass -4 for prices and fees
// and -1 for the percentage.
std::optional<double> Rounded(const std::optional<double>& AValue, int ADigit)
{
    if (!AValue)
        return std::nullopt;
    return VarRoundTo(*AValue, ADigit).toDouble();
}

} // namespace

TfEditRate::TfEditRate(TShop& AShop, QWidget* AParent)
    : QWidget(AParent, Qt::Tool | Qt::WindowStaysOnTopHint), FShop(AShop)
{
    setObjectName(QStringLiteral("TfEditRate"));
    setWindowTitle(tr("Edit rate"));
    // An editor left open must not keep the program running once the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
}

void TfEditRate::CreateControls()
{
    if (btnClose)
        return;
    setFont(QFont(QStringLiteral("Verdana")));
    auto box = [this](bool editable) {
        auto* edit = new ui::DbMoneyEdit(this);
        edit->setEnabled(editable);
        return edit;
    };
    dbedPurchasingPriceEuro = box(false);
    dbedPurchasingPriceLocal = box(false);
    dbedSellingPriceEuro = box(true);
    dbedSellingPriceLocal = box(true);
    dbedMarginEuro = box(true);
    dbedMarginLocal = box(true);
    dbedConnectionFeeEuro = box(true);
    dbedConnectionFeeLocal = box(true);
    dbedMarginPercent = box(true);
    dbedMarginPercent->setFormats(QString(), QString());
    dbedMarginPercent->setDecimals(-1);

    QFont bold = font();
    bold.setBold(true);
    dbedRouteName = new ui::DbLabel(this);
    dbedRouteName->setFont(bold);
    dbedRoute = new ui::DbLabel(this);
    dbedRoute->setFont(bold);
    lbEuro = new QLabel(tr("EUR"), this);
    lbLocal = new QLabel(tr("Local"), this);

    auto* grid = new QGridLayout;
    auto caption = [&](int row, const QString& text, QWidget* buddy) {
        auto* label = new QLabel(text, this);
        label->setBuddy(buddy);
        grid->addWidget(label, row, 0);
    };
    caption(0, tr("Route name:"), nullptr);
    grid->addWidget(dbedRouteName, 0, 1, 1, 2);
    caption(1, tr("Route:"), nullptr);
    grid->addWidget(dbedRoute, 1, 1, 1, 2);
    grid->addWidget(lbEuro, 2, 1, Qt::AlignCenter);
    grid->addWidget(lbLocal, 2, 2, Qt::AlignCenter);
    const std::tuple<QString, ui::DbMoneyEdit*, ui::DbMoneyEdit*> rows[] = {
        {tr("Purchasing price:"), dbedPurchasingPriceEuro, dbedPurchasingPriceLocal},
        {tr("&Selling price:"), dbedSellingPriceEuro, dbedSellingPriceLocal},
        {tr("&Margin:"), dbedMarginEuro, dbedMarginLocal},
        {tr("&Connection fee:"), dbedConnectionFeeEuro, dbedConnectionFeeLocal}};
    int row = 3;
    for (const auto& [text, euro, local] : rows) {
        caption(row, text, euro);
        local->setAccessibleName(tr("%1, local currency").arg(QString(text).remove(QLatin1Char('&')).remove(QLatin1Char(':'))));
        grid->addWidget(euro, row, 1);
        grid->addWidget(local, row, 2);
        ++row;
    }
    // Beside the margin in money, this one is named by its unit.
    caption(row, tr("M&argin in percent:"), dbedMarginPercent);
    grid->addWidget(dbedMarginPercent, row, 1);
    grid->addWidget(new QLabel(tr("%"), this), row, 2);

    cbAutoSave = new QCheckBox(tr("Au&to save"), this);
    btnPrev = new QPushButton(tr("<"), this);
    btnNext = new QPushButton(tr(">"), this);
    btnNext->setDefault(true);
    btnSave = new QPushButton(tr("Sa&ve"), this);
    btnRevert = new QPushButton(tr("&Revert"), this);
    btnClose = new QPushButton(tr("Close"), this);
    for (QPushButton* button : {btnPrev, btnNext})
        button->setFixedWidth(32);
    btnPrev->setAccessibleName(tr("Previous rate"));
    btnNext->setAccessibleName(tr("Next rate"));
    // Enter moves to the next rate, as the default button of a dialog would.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)})
        connect(new QShortcut(key, this), &QShortcut::activated, btnNext, &QPushButton::click);

    auto guardedClick = [this](QPushButton* button, void (TfEditRate::*handler)()) {
        connect(button, &QPushButton::clicked, this, [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); });
    };
    guardedClick(btnPrev, &TfEditRate::btnPrevClick);
    guardedClick(btnNext, &TfEditRate::btnNextClick);
    guardedClick(btnSave, &TfEditRate::btnSaveClick);
    guardedClick(btnRevert, &TfEditRate::btnRevertClick);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);

    const std::pair<ui::DbMoneyEdit*, void (TfEditRate::*)()> handlers[] = {
        {dbedSellingPriceEuro, &TfEditRate::OnChangeSellingPriceEuro},
        {dbedMarginEuro, &TfEditRate::OnChangeMarginEuro},
        {dbedConnectionFeeEuro, &TfEditRate::OnChangeConnectionFeeEuro},
        {dbedMarginPercent, &TfEditRate::OnChangeMarginPercent},
        {dbedSellingPriceLocal, &TfEditRate::OnChangeSellingPriceLocal},
        {dbedMarginLocal, &TfEditRate::OnChangeMarginLocal},
        {dbedConnectionFeeLocal, &TfEditRate::OnChangeConnectionFeeLocal}};
    for (const auto& [edit, handler] : handlers)
        connect(edit, &ui::MoneyEdit::valueEdited, this, [this, handler = handler] { Changing([this, handler] { (this->*handler)(); }); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cbAutoSave);
    buttons->addStretch(1);
    for (QPushButton* button : {btnPrev, btnNext, btnSave, btnRevert, btnClose})
        buttons->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    ui::nameControlsByLabels(this);
    new ui::PropStorage(this, QStringLiteral("TfEditRate"), ui::PropStorage::Keep::PositionOnly);
}

void TfEditRate::ShowEditor(ui::DataSource* ADataSource)
{
    CreateControls();
    FExchangeRate = FShop.OptionsContainer->ExchangeRate;
    // Kept beside the rate so that local amounts convert by multiplication: at a rate of 4 it is
    // 0.25, and 12 local make 3 euro.
    FInverseRate = 1 / FExchangeRate;
    // Set before the boxes are bound, so that a value they take over from the row is not treated
    // as typed.
    FUpdating = true;
    FDataSource = ADataSource;
    // ShowEditor may be called again while the editor is open; without this, the handler of the
    // earlier call would stay connected.
    disconnect(FSourceGone);
    // The rates window went away without closing the editor (the program is ending).
    FSourceGone = connect(ADataSource, &QObject::destroyed, this, [this] {
        FClosing = true;
        BindControls(nullptr);
        hide();
    });
    if (db::DataSet* set = DataSet()) {
        set->setBeforeScroll([this](db::DataSet& s) { DataSetBeforeScroll(s); });
        set->setAfterScroll([this](db::DataSet& s) { DataSetAfterScroll(s); });
        set->setBeforePost([this](db::DataSet& s) { DataSetBeforePost(s); });
    }
    BindControls(ADataSource);
    FUpdating = false;
    FClosing = false;
    SettingsChanged();
    if (!isVisible())
        ui::centreOnParent(this, FShop.MainWindow);
    show();
    raise();
    activateWindow();
    dbedSellingPriceEuro->setFocus();
}

void TfEditRate::BindControls(ui::DataSource* ADataSource)
{
    dbedRouteName->bind(ADataSource, QStringLiteral("route_name"));
    dbedRoute->bind(ADataSource, QStringLiteral("route"));
    const std::pair<ui::DbMoneyEdit*, const char*> boxes[] = {
        {dbedPurchasingPriceEuro, PurchasingPriceEuro}, {dbedPurchasingPriceLocal, PurchasingPriceLocal},
        {dbedSellingPriceEuro, SellingPriceEuro},       {dbedSellingPriceLocal, SellingPriceLocal},
        {dbedMarginEuro, MarginEuro},                   {dbedMarginLocal, MarginLocal},
        {dbedConnectionFeeEuro, ConnectionFeeEuro},     {dbedConnectionFeeLocal, ConnectionFeeLocal},
        {dbedMarginPercent, MarginPercentField}};
    for (const auto& [box, field] : boxes)
        box->bind(ADataSource, QString::fromLatin1(field));
}

db::DataSet* TfEditRate::DataSet() const
{
    return FDataSource ? FDataSource->dataSet() : nullptr;
}

// Null in the row becomes an empty Amount, which is not the same as 0: the calculations pass it on
// as empty. The data set must exist, which Changing checks before it runs a handler.
TfEditRate::Amount TfEditRate::Get(const char* AField) const
{
    const QVariant value = DataSet()->value(QString::fromLatin1(AField));
    return value.isNull() ? Amount() : Amount(value.toDouble());
}

// An empty amount is written as null; DataSetBeforePost turns it into 0 when the row is saved.
void TfEditRate::Put(const char* AField, const Amount& AValue)
{
    DataSet()->setValue(QString::fromLatin1(AField), AValue ? QVariant(*AValue) : QVariant());
}

// Empty, rather than a division error, while the purchasing price is 0: the
// administrator is still typing and the row is saved with 0.
TfEditRate::Amount TfEditRate::MarginPercent(const Amount& ASelling, const Amount& APurchasing) const
{
    if (!ASelling || !APurchasing || *APurchasing == 0)
        return std::nullopt;
    // Measured against the purchasing price: selling at 3 what cost 2 gives (3 - 2) * 100 / 2 =
    // 50.
    return Rounded((*ASelling - *APurchasing) * 100 / *APurchasing, -1);
}

template <typename Handler>
void TfEditRate::Changing(Handler AHandler)
{
    // FUpdating is what stops recursion: a handler's Put changes the fields behind other boxes,
    // and a change they report while it is set ends here.
    if (FUpdating || FClosing || !DataSet())
        return;
    FUpdating = true;
    ui::guarded([&] {
        EnsureEditMode();
        AHandler();
    });
    FUpdating = false;
}

void TfEditRate::EnsureEditMode()
{
    if (DataSet()->state() == db::DataSet::Browse)
        DataSet()->edit();
}

// With purchasing at 2 and selling typed as 3, the margin becomes 1 and the percentage 50; at a
// rate of 4 the local side then gets 12 and 4. If either price is empty, margin and percentage are
// emptied too.
void TfEditRate::OnChangeSellingPriceEuro()
{
    const Amount selling = Get(SellingPriceEuro);
    const Amount purchasing = Get(PurchasingPriceEuro);
    Put(MarginEuro, selling && purchasing ? Amount(*selling - *purchasing) : Amount());
    Put(MarginPercentField, MarginPercent(selling, purchasing));
    UpdateLocalFromEuro();
}

void TfEditRate::OnChangeMarginEuro()
{
    const Amount margin = Get(MarginEuro);
    const Amount purchasing = Get(PurchasingPriceEuro);
    const Amount selling = margin && purchasing ? Amount(*purchasing + *margin) : Amount();
    Put(SellingPriceEuro, selling);
    Put(MarginPercentField, MarginPercent(selling, purchasing));
    UpdateLocalFromEuro();
}

// The fee has no part in margin or percentage, so only its local counterpart changes: 0.5 at a
// rate of 4 gives 2.
void TfEditRate::OnChangeConnectionFeeEuro()
{
    const Amount fee = Get(ConnectionFeeEuro);
    Put(ConnectionFeeLocal, Rounded(fee ? Amount(*fee * FExchangeRate) : Amount(), -4));
}

// The typed percentage itself is left as it is. Purchasing at 2 with 50 percent gives 2 + 2 * 50 /
// 100 = 3, and an empty percentage empties selling price and margin.
void TfEditRate::OnChangeMarginPercent()
{
    const Amount percent = Get(MarginPercentField);
    const Amount purchasing = Get(PurchasingPriceEuro);
    const Amount selling =
        Rounded(percent && purchasing ? Amount(*purchasing + *purchasing * *percent / 100) : Amount(), -4);
    Put(SellingPriceEuro, selling);
    // Taken from the rounded selling price, not from the percentage, so that purchasing price and
    // margin add up to the selling price that is stored.
    Put(MarginEuro, Rounded(selling && purchasing ? Amount(*selling - *purchasing) : Amount(), -4));
    UpdateLocalFromEuro();
}

// The percentage comes from the two local prices here, not from the converted euro ones, so it
// fits what was typed.
void TfEditRate::OnChangeSellingPriceLocal()
{
    const Amount selling = Get(SellingPriceLocal);
    const Amount purchasing = Get(PurchasingPriceLocal);
    Put(MarginLocal, selling && purchasing ? Amount(*selling - *purchasing) : Amount());
    Put(MarginPercentField, MarginPercent(selling, purchasing));
    UpdateEuroFromLocal();
}

// With a local purchasing price of 8 and a margin of 4, selling becomes 12 and the percentage 50;
// the euro side follows from these.
void TfEditRate::OnChangeMarginLocal()
{
    const Amount margin = Get(MarginLocal);
    const Amount purchasing = Get(PurchasingPriceLocal);
    const Amount selling = margin && purchasing ? Amount(*purchasing + *margin) : Amount();
    Put(SellingPriceLocal, selling);
    Put(MarginPercentField, MarginPercent(selling, purchasing));
    UpdateEuroFromLocal();
}

void TfEditRate::OnChangeConnectionFeeLocal()
{
    const Amount fee = Get(ConnectionFeeLocal);
    Put(ConnectionFeeEuro, Rounded(fee ? Amount(*fee * FInverseRate) : Amount(), -4));
}

// Reads the amounts back from the row, so the caller must have written selling price and margin
// first. The percentage is a ratio and needs no conversion; the purchasing price and the fee are
// not touched.
void TfEditRate::UpdateLocalFromEuro()
{
    EnsureEditMode();
    const Amount selling = Get(SellingPriceEuro);
    const Amount margin = Get(MarginEuro);
    Put(SellingPriceLocal, Rounded(selling ? Amount(*selling * FExchangeRate) : Amount(), -4));
    Put(MarginLocal, Rounded(margin ? Amount(*margin * FExchangeRate) : Amount(), -4));
}

// The reverse of UpdateLocalFromEuro, with its own rounding: 12 and 4 in local currency at a rate
// of 4 become 3 and 1 in euro.
void TfEditRate::UpdateEuroFromLocal()
{
    EnsureEditMode();
    const Amount selling = Get(SellingPriceLocal);
    const Amount margin = Get(MarginLocal);
    Put(SellingPriceEuro, Rounded(selling ? Amount(*selling * FInverseRate) : Amount(), -4));
    Put(MarginEuro, Rounded(margin ? Amount(*margin * FInverseRate) : Amount(), -4));
}

// Moving to another row refills the boxes. FUpdating holds Changing off until DataSetAfterScroll
// clears it, or a row could be put in edit merely by being shown.
void TfEditRate::DataSetBeforeScroll(db::DataSet&)
{
    FUpdating = true;
}

void TfEditRate::DataSetAfterScroll(db::DataSet&)
{
    FUpdating = false;
}

void TfEditRate::DataSetBeforePost(db::DataSet& ADataSet)
{
    // The range Change all takes: below -100 % a rate would sell for less than nothing;
    // far above, a typing slip. The row stays in edit with what was typed.
    const QVariant percent = ADataSet.value(QString::fromLatin1(MarginPercentField));
    // An empty percentage passes this check, as it must when the purchasing price is 0, and is set
    // to 0 by the loop below.
    if (!percent.isNull() && !ui::numberInRange(percent, -100, 1000)) {
        ui::refuseInput(dbedMarginPercent, tr("Margin (%): type a percentage from -100 to 1000."));
        // The exception stops the post. SettlePendingChange answers it with false and no message
        // of its own, because refuseInput has already been given the text.
        throw ui::InputRefused();
    }
    for (const char* field : EditedFields)
        if (ADataSet.isNull(QString::fromLatin1(field)))
            ADataSet.setValue(QString::fromLatin1(field), 0.0);
}

void TfEditRate::btnPrevClick()
{
    if (db::DataSet* set = DataSet())
        set->prior();
}

void TfEditRate::btnNextClick()
{
    if (db::DataSet* set = DataSet())
        set->next();
}

void TfEditRate::btnSaveClick()
{
    if (db::DataSet* set = DataSet(); set && set->state() == db::DataSet::Edit)
        set->post();
}

void TfEditRate::btnRevertClick()
{
    if (db::DataSet* set = DataSet(); set && set->state() == db::DataSet::Edit)
        set->cancel();
}

bool TfEditRate::SettlePendingChange()
{
    db::DataSet* set = DataSet();
    if (FSettling || !set || set->state() != db::DataSet::Edit)
        return true;
    FSettling = true;
    const auto settled = qScopeGuard([this] { FSettling = false; });
    // While the question is open the rates window may read its list again (a notice
    // reaches it too), which drops the edit: the answer then applies to what was typed.
    const QVariant rate = set->value(set->keyField());
    QVariantMap typed;
    for (const char* field : EditedFields)
        typed.insert(QString::fromLatin1(field), set->value(QString::fromLatin1(field)));
    if (!ui::MessageBoxes::confirm(tr("Save changes?"))) {
        if (set->state() == db::DataSet::Edit)
            set->cancel();
        return true;
    }
    try {
        if (set->state() != db::DataSet::Edit) {
            if (!set->isActive() || !set->locate(set->keyField(), rate))
                throw std::runtime_error(tr("The rate changed was deleted meanwhile; the change is not saved.").toStdString());
            set->edit();
            for (auto field = typed.cbegin(); field != typed.cend(); ++field)
                set->setValue(field.key(), field.value());
        }
        set->post();
    } catch (const ui::InputRefused&) {
        return false;
    } catch (const db::DatabaseError& failure) {
        ui::MessageBoxes::error(tr("The change of the rate was not saved: the database refused it. What you typed is"
                                   " kept; check that the database server is running, then save again."),
                                QString::fromUtf8(failure.what()));
        return false;
    } catch (const std::runtime_error& failure) {
        ui::MessageBoxes::error(QString::fromUtf8(failure.what()));
        return false;
    }
    return true;
}

bool TfEditRate::FormClose()
{
    // Both flags go up before the question, so that a new exchange rate or a box change arriving
    // meanwhile starts no other settlement or calculation. If the row cannot be saved they are
    // cleared and editing goes on.
    FUpdating = true;
    FClosing = true;
    if (!SettlePendingChange()) {
        FUpdating = false;
        FClosing = false;
        return false;
    }
    // The hooks are removed only after settling, because the post in there needs
    // DataSetBeforePost.
    if (db::DataSet* set = DataSet()) {
        set->setBeforeScroll(nullptr);
        set->setAfterScroll(nullptr);
        set->setBeforePost(nullptr);
    }
    BindControls(nullptr);
    disconnect(FSourceGone);
    FDataSource = nullptr;
    FUpdating = false;
    return true;
}

// Escape closes the editor as it closes a dialog; closing asks about a change not saved.
void TfEditRate::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}

void TfEditRate::closeEvent(QCloseEvent* event)
{
    // Only FormClose's own answer turns this to true; otherwise the event is ignored and the
    // window stays open.
    bool closed = false;
    ui::guarded([&] { closed = FormClose(); });
    if (closed)
        event->accept();
    else
        event->ignore();
}

// An open editor converts with the rate in force: a pending change made with the old
// rate is settled first.
void TfEditRate::SettingsChanged()
{
    if (!btnClose)
        return;
    const double rate = FShop.OptionsContainer->ExchangeRate;
    // If the pending change could not be saved, the old rate stays in use for it, so that its
    // figures keep fitting each other. During closing the rate is left alone, as ShowEditor reads
    // it afresh.
    if (!FClosing && rate != FExchangeRate && SettlePendingChange()) {
        FExchangeRate = rate;
        FInverseRate = 1 / rate;
    }
    lbLocal->setText(FShop.OptionsContainer->CurrencyCode);
    // At a rate of 1 both currencies would show the same amounts, so the local column is hidden.
    const bool local = rate != 1;
    for (QWidget* widget : std::initializer_list<QWidget*>{lbLocal, dbedPurchasingPriceLocal, dbedSellingPriceLocal,
                                                           dbedMarginLocal, dbedConnectionFeeLocal})
        widget->setVisible(local);
}

bool TfEditRate::event(QEvent* event)
{
    if (event->type() == ui::MessageEvent::eventType()) {
        // Other messages are taken as handled too, though nothing is done about them here; only
        // events of another type go on to QWidget.
        if (static_cast<ui::MessageEvent*>(event)->message() == WM_CURRENCY_CHANGED)
            ui::guarded([this] { SettingsChanged(); });
        return true;
    }
    return QWidget::event(event);
}

/*
 * Builds a small form whose labels are worked out again at each edit of the number field. The
 * typed text goes through QuoteNumber with the lookup that FRates returns at that moment, and the
 * quote decides which labels are filled, hinted or emptied. Nothing of a quote is kept beyond the
 * labels.
 */
#include "booths/priceCheck.h"

#include "booths/priceQuote.h"
#include "booths/rateLookup.h"
#include "platform/ui/Application.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

TfPriceCheck::TfPriceCheck(std::function<TRateLookup&()> ARates, const QString& ACurrency, QWidget* AParent)
    : QDialog(AParent)
    , FRates(std::move(ARates))
    , FCurrency(ACurrency)
{
    setObjectName(QStringLiteral("TfPriceCheck"));
    setWindowTitle(tr("Price of a call"));
    edNumber = new QLineEdit(this);
    edNumber->setPlaceholderText(tr("for example +44 20 7946 0000"));
    edNumber->setMinimumWidth(260);
    const auto value = [this] {
        auto* label = new QLabel(this);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return label;
    };
    lbDestination = value();
    lbFlag = value();
    lbFlag->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    lbRoute = value();
    lbPricePerMinute = value();
    lbConnectionFee = value();

    auto* form = new QFormLayout(this);
    form->addRow(tr("&Number:"), edNumber);
    form->addRow(tr("Destination:"), lbDestination);
    form->addRow(QString(), lbFlag);
    form->addRow(tr("Route:"), lbRoute);
    form->addRow(tr("Price per minute:"), lbPricePerMinute);
    form->addRow(tr("Connection fee:"), lbConnectionFee);
    // QuoteNumber can throw DatabaseError, and Qt does not support exceptions leaving a slot.
    connect(edNumber, &QLineEdit::textChanged, this, [this] { ui::guarded([this] { edNumberChange(); }); });
    // The field is still empty, so this sets the labels to their blank state without calling
    // FRates.
    edNumberChange();
}

void TfPriceCheck::edNumberChange()
{
    const QString typed = edNumber->text();
    const TPriceQuote quote = typed.trimmed().isEmpty() ? TPriceQuote{} : QuoteNumber(FRates(), typed);
    // Dialled is empty for a blank field and for text that is no number alike; the typed text
    // tells them apart below, so only the second gets the hint.
    const bool number = !quote.Dialled.isEmpty();
    const QString destination = quote.Destination.Text();
    lbDestination->setText(!typed.trimmed().isEmpty() && !number ? tr("Type the number with its country code.")
                           : number && destination.isEmpty()      ? tr("Not known")
                                                                  : destination);
    lbFlag->setText(quote.Destination.FlagText());
    lbFlag->setVisible(quote.Destination.Flagged());
    const QString amount = QStringLiteral("%1 %2");
    // The destination can be known without a rate. The prices are cleared here, or those of the
    // number typed before would stay beside the new one.
    if (!quote.Priced) {
        lbRoute->setText(number ? tr("No rate of the working rates for this number") : QString());
        lbPricePerMinute->clear();
        lbConnectionFee->clear();
        return;
    }
    lbRoute->setText(quote.RouteName.isEmpty() ? quote.Route : tr("%1 (%2)").arg(quote.RouteName, quote.Route));
    // The quoted prices already contain the VAT; this only says so, and a rate of 0 leaves the
    // words out.
    const QString vat = quote.Vat != 0 ? tr(", VAT included") : QString();
    lbPricePerMinute->setText(amount.arg(QuoteAmount(quote.PricePerMinute), FCurrency) + vat);
    lbConnectionFee->setText(amount.arg(QuoteAmount(quote.ConnectionFee), FCurrency) + vat);
}

/*
 * Closes a shift inside one write transaction: it reads the open shift's figures, sets the counted
 * cash against the expected cash, stores the count with its denominations and appends a journal
 * entry. Both public overloads lead to the same routine, one with a typed total and no pieces, the
 * other with a total taken from the pieces. The commit comes last, so a failure at any earlier
 * step leaves nothing stored.
 */
#include "shop/cashUp.h"

#include "journal/Journal.h"
#include "journal/JournalKinds.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "shop/checkoutTotals.h"
#include "shop/shiftFigures.h"

namespace {

TCashUp Close(db::Database& ADatabase, int AOperatorID, const QString& ACurrencyCode, double ACountedLocal,
              const QList<TDenominationCount>& ADenominations, const QDateTime& AClosedAt)
{
    // One snapshot: the count is stored against the very figures it was read with.
    db::Transaction write(ADatabase, db::Transaction::WriteSnapshot);
    const TShiftFigures shift = TShiftFigures::OfOpenShift(ADatabase, write, AOperatorID, AClosedAt);
    TCashUp cashUp;
    cashUp.ShiftNo = shift.ShiftNo;
    cashUp.Since = shift.From;
    cashUp.ClosedAt = AClosedAt;
    cashUp.ExpectedLocal = shift.MoneyIn(ACurrencyCode).ExpectedLocal;
    cashUp.CountedLocal = Cents(ACountedLocal);
    // Rounded again, since subtracting two cent amounts in doubles can miss the whole cent by a
    // hair. Counted 100.10 against expected 100.30 gives -0.20: negative means cash is missing,
    // positive that there is too much.
    cashUp.DifferenceLocal = Cents(cashUp.CountedLocal - cashUp.ExpectedLocal);
    // Denominations with no pieces are dropped here, so the stored rows, the journal text and the
    // returned list all hold the same entries.
    for (const TDenominationCount& count : ADenominations)
        if (count.Pieces > 0)
            cashUp.Denominations.append(count);
    db::Query insert(ADatabase, write);
    insert.setSql(QStringLiteral(
        "insert into CASH_UPS (CASH_UP_ID, OPERATOR_ID, SHIFT_NO, SHIFT_START, CLOSED_AT, CURRENCY_CODE, EXPECTED_LOCAL,"
        " COUNTED_LOCAL, DIFFERENCE_LOCAL) values (next value for GEN_CASH_UP_ID, :OPERATOR_ID, :SHIFT_NO, :SHIFT_START,"
        " :CLOSED_AT, :CURRENCY_CODE, :EXPECTED_LOCAL, :COUNTED_LOCAL, :DIFFERENCE_LOCAL) returning CASH_UP_ID"));
    insert.setParam(QStringLiteral("OPERATOR_ID"), AOperatorID);
    insert.setParam(QStringLiteral("SHIFT_NO"), cashUp.ShiftNo);
    // The operator's first shift has no earlier count to start from; its invalid date is stored as
    // null.
    insert.setParam(QStringLiteral("SHIFT_START"), cashUp.Since.isValid() ? QVariant(cashUp.Since) : QVariant());
    insert.setParam(QStringLiteral("CLOSED_AT"), AClosedAt);
    insert.setParam(QStringLiteral("CURRENCY_CODE"), ACurrencyCode);
    insert.setParam(QStringLiteral("EXPECTED_LOCAL"), cashUp.ExpectedLocal);
    insert.setParam(QStringLiteral("COUNTED_LOCAL"), cashUp.CountedLocal);
    insert.setParam(QStringLiteral("DIFFERENCE_LOCAL"), cashUp.DifferenceLocal);
    insert.exec();
    // The insert returns the new id as a row, which has to be fetched before the denomination rows
    // can refer to it.
    insert.next();
    cashUp.CashUpId = insert.value(0).toInt();
    insert.close();
    const auto amount = [](double AValue) { return QString::number(AValue, 'f', 2); };
    QStringList pieces;
    db::Query denomination(ADatabase, write);
    denomination.setSql(QStringLiteral("insert into CASH_UP_DENOMINATIONS (CASH_UP_ID, FACE_VALUE, PIECES)"
                                       " values (:CASH_UP_ID, :FACE_VALUE, :PIECES)"));
    // One statement serves every row, with all three parameters set anew each time. The same pass
    // builds the journal's text: 3 pieces of 20 become "3x20.00".
    for (const TDenominationCount& count : cashUp.Denominations) {
        denomination.setParam(QStringLiteral("CASH_UP_ID"), cashUp.CashUpId);
        denomination.setParam(QStringLiteral("FACE_VALUE"), count.FaceValue);
        denomination.setParam(QStringLiteral("PIECES"), count.Pieces);
        denomination.exec();
        pieces.append(QStringLiteral("%1x%2").arg(count.Pieces).arg(amount(count.FaceValue)));
    }
    QString after = QStringLiteral("COUNTED_LOCAL=%1; DIFFERENCE_LOCAL=%2; CURRENCY_CODE=%3")
                        .arg(amount(cashUp.CountedLocal), amount(cashUp.DifferenceLocal), ACurrencyCode);
    // A drawer counted as a total leaves the PIECES part out altogether.
    if (!pieces.isEmpty())
        after += QStringLiteral("; PIECES=") + pieces.join(QLatin1Char(' '));
    // Written through the same transaction as the count, so neither the count nor its journal
    // entry can exist without the other.
    Journal::Append(write, {QString::fromLatin1(JournalKind::CashUp), AOperatorID,
                            QStringLiteral("OPERATOR_ID=%1; SHIFT_NO=%2").arg(AOperatorID).arg(cashUp.ShiftNo),
                            QStringLiteral("EXPECTED_LOCAL=%1").arg(amount(cashUp.ExpectedLocal)), after});
    write.commit();
    return cashUp;
}

} // namespace

namespace CashUp {

TCashUp CloseShift(db::Database& ADatabase, int AOperatorID, const QString& ACurrencyCode, double ACountedLocal,
                   const QDateTime& AClosedAt)
{
    return Close(ADatabase, AOperatorID, ACurrencyCode, ACountedLocal, {}, AClosedAt);
}

TCashUp CloseShift(db::Database& ADatabase, int AOperatorID, const QString& ACurrencyCode,
                   const QList<TDenominationCount>& ADenominations, const QDateTime& AClosedAt)
{
    return Close(ADatabase, AOperatorID, ACurrencyCode, CountedTotal(ADenominations), ADenominations, AClosedAt);
}

} // namespace CashUp

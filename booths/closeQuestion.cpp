/*
 * Builds the question from up to three whole sentences joined by spaces: booths in use, stops
 * owed, and the question itself. An empty list drops its sentence.
 */
#include "booths/closeQuestion.h"

#include <QCoreApplication>

QString BoothsCloseQuestion(const QStringList& AInUse, const QStringList& AStopsOwed, TBoothsClosing AClosing)
{
    // An empty result tells the caller there is nothing to ask, so the question must never be
    // built alone.
    if (AInUse.isEmpty() && AStopsOwed.isEmpty())
        return {};
    const QString separator = QStringLiteral(", ");
    QStringList sentences;
    if (!AInUse.isEmpty())
        sentences.append(
            (AClosing == TBoothsClosing::Program
                 ? QCoreApplication::translate("TfBooths", "Booths in use: %1. They keep running while Dialnook is "
                                                           "closed and are taken back when the booths window opens next.")
                 : QCoreApplication::translate("TfBooths", "Booths in use: %1. They keep running while the booths "
                                                           "window is closed and are taken back when it opens next."))
                .arg(AInUse.join(separator)));
    // Independent of the sentence above: with only booths 3 and 5 owed, the text starts "The stops
    // of 3, 5 are not finished".
    if (!AStopsOwed.isEmpty())
        sentences.append(QCoreApplication::translate("TfBooths", "The stops of %1 are not finished; they are finished "
                                                                 "when the booths window opens again.")
                             .arg(AStopsOwed.join(separator)));
    sentences.append(QCoreApplication::translate("TfBooths", "Close anyway?"));
    return sentences.join(QLatin1Char(' '));
}

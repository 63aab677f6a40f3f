/*
 * Drives EscPosWriter as a receipt would and checks the outcome on the decoded side: each case
 * chains calls on a fresh writer, hands bytes() to decodeEscPos and compares the resulting
 * Printout with what paper, cutter and drawer should show. No raw byte sequence is spelled out, so
 * a different but equivalent encoding passes if the decoder reads it the same way. The decoder's
 * error text is checked before the other results.
 */
#include "platform/escpos/EscPosWriter.h"
#include "support/EscPosDecoder.h"

#include <gtest/gtest.h>

namespace {

using escpos::CodePage;
using escpos::EscPosWriter;

// Text reaches the paper as it was written, whatever the page a shop prefers: a character
// of the other page switches to it, and the preferred page comes back for its own text.
TEST(EscPosWriter, TextPrintsAsWrittenInThePagesThatHoldIt)
{
    struct Case
    {
        const char* name;
        CodePage preferred;
        QString text;
        QString printed;
        // Page selections in the order sent: 17 is PC866 and 19 is PC858. In "Общо: 4,40 € лв."
        // the text starts on 17, the euro needs 19, and "лв." returns to 17. With the euro last,
        // nothing calls for the return, so the list ends at 19.
        QList<int> pages;   // after ESC @
    } const cases[] = {
        {"Western text and the euro", CodePage::Pc858, u"Total: 4.40 €, café"_qs, u"Total: 4.40 €, café"_qs, {19}},
        {"Russian", CodePage::Pc866, u"Кабина 1, Итого"_qs, u"Кабина 1, Итого"_qs, {17}},
        {"Bulgarian and the euro", CodePage::Pc866, u"Общо: 4,40 € лв."_qs, u"Общо: 4,40 € лв."_qs, {17, 19, 17}},
        {"the euro in a Cyrillic shop, no Cyrillic after it", CodePage::Pc866, u"Сумма 2 €"_qs, u"Сумма 2 €"_qs, {17, 19}},
        {"Cyrillic in a Western shop", CodePage::Pc858, u"Müller, Москва"_qs, u"Müller, Москва"_qs, {19, 17}},
        {"no page has it", CodePage::Pc858, u"東京 №"_qs, u"?? №"_qs, {19, 17}},
        {"a tab is a space", CodePage::Pc858, u"a\tb"_qs, u"a b"_qs, {19}},
    };
    for (const Case& c : cases) {
        EscPosWriter writer(c.preferred);
        writer.initialise().line(c.text);
        const Printout printout = decodeEscPos(writer.bytes());
        EXPECT_TRUE(printout.error.isEmpty()) << c.name << ": " << printout.error.toStdString();
        EXPECT_EQ(printout.texts(), QStringList({c.printed})) << c.name;
        EXPECT_EQ(printout.pages, c.pages) << c.name;
        // A reset also clears the selected page and styles, so a second one inside a receipt would
        // undo them.
        EXPECT_EQ(printout.resets, 1) << c.name;
    }
}

TEST(EscPosWriter, StylesHoldForTheirLinesAndTheCutEndsThePaper)
{
    EscPosWriter writer(CodePage::Pc858);
    // Alignment stays in force until the next align call, so both halves of "Two\nlines" are
    // centred though it is set once, before "Shop". Bold and large are switched off explicitly.
    writer.initialise()
        .align(escpos::Align::Centre).bold(true).line(u"Shop"_qs).bold(false)
        .line(u"Two\nlines"_qs)
        .align(escpos::Align::Right).large(true).line(u"TOTAL"_qs).large(false)
        .align(escpos::Align::Left).line().cut();
    const Printout printout = decodeEscPos(writer.bytes());
    ASSERT_TRUE(printout.error.isEmpty()) << printout.error.toStdString();
    // The align numbers are the decoded values: 0 left, 1 centre, 2 right.
    struct Expected { const char* text; bool bold; int align; bool large; } const lines[] = {
        {"Shop", true, 1, false}, {"Two", false, 1, false}, {"lines", false, 1, false},
        {"TOTAL", false, 2, true}, {"", false, 0, false}};
    // Has to be an ASSERT: the loop below indexes the expected array by the printout's count and
    // would run past its end if more lines came back.
    ASSERT_EQ(printout.lines.size(), std::size(lines)) << printout.texts().join('|').toStdString();
    for (int i = 0; i < printout.lines.size(); ++i) {
        EXPECT_EQ(printout.lines[i].text, QString::fromUtf8(lines[i].text)) << i;
        EXPECT_EQ(printout.lines[i].bold, lines[i].bold) << lines[i].text;
        EXPECT_EQ(printout.lines[i].align, lines[i].align) << lines[i].text;
        EXPECT_EQ(printout.lines[i].large, lines[i].large) << lines[i].text;
    }
    // The empty line() counts as a line, so the cut falls after the fifth and not after "TOTAL".
    EXPECT_EQ(printout.cutsAfterLine, QList<int>({5}));
    EXPECT_TRUE(printout.pending.isEmpty());
}

// The printer counts a pulse in steps of 2 ms, from 1 to 255 of them.
TEST(EscPosWriter, DrawerPulsesGoOutOnTheirPinForTheTimesAsked)
{
    struct Case
    {
        escpos::DrawerPin pin;
        int onMs;
        int offMs;
        // Pin number as decoded (0 for Pin2, 1 for Pin5), then on and off times in ms after
        // rounding to steps. 25 ms needs 13 steps, giving 26; 0 is raised to one step, giving 2;
        // 9999 is held at 255 steps, giving 510.
        DrawerPulse sent;
    } const cases[] = {
        {escpos::DrawerPin::Pin2, 100, 500, {0, 100, 500}},
        {escpos::DrawerPin::Pin5, 50, 250, {1, 50, 250}},
        {escpos::DrawerPin::Pin2, 25, 1, {0, 26, 2}},      // up to the next step, never none
        {escpos::DrawerPin::Pin2, 0, 9999, {0, 2, 510}},
    };
    for (const Case& c : cases) {
        EscPosWriter writer(CodePage::Pc858);
        writer.initialise().drawerPulse(c.pin, c.onMs, c.offMs);
        const Printout printout = decodeEscPos(writer.bytes());
        EXPECT_TRUE(printout.error.isEmpty()) << printout.error.toStdString();
        EXPECT_EQ(printout.pulses, QList<DrawerPulse>({c.sent})) << c.onMs << "/" << c.offMs;
        EXPECT_TRUE(printout.lines.isEmpty());
    }
}

} // namespace

/*
 * Checks the text form of a string list, in which + separates the items and bars quote those that
 * contain blanks, bars or plus signs. One table runs both ways; the other only decodes, as it
 * covers looser spellings a person might type.
 */
#include "platform/settings/ListCodec.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(ListCodec, EncodesAndDecodesTheStoredForm)
{
    struct Case { const char* name; QStringList lines; QString text; };
    // An empty list and a list of one empty line must stay apart, hence "" and "||"; among other
    // items an empty line needs no bars.
    const Case cases[] = {
        {"empty list", {}, ""},
        {"one empty line", {""}, "||"},
        {"plain words", {"Thanks", "Welcome"}, "Thanks+Welcome"},
        {"blank quoted", {"Thank you", "Welcome"}, "|Thank you|+Welcome"},
        {"bar doubled", {"a|b"}, "|a||b|"},
        {"plus quoted", {"1+1"}, "|1+1|"},
        {"empty line inside", {"a", "", "b"}, "a++b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(settings::encodeList(c.lines), c.text) << c.name;
        EXPECT_EQ(settings::decodeList(c.text), c.lines) << c.name;
    }
}

TEST(ListCodec, ReadsHandWrittenValues)
{
    struct Case { const char* name; QString text; QStringList lines; };
    // A final + adds an empty item, but not when a blank follows it.
    const Case cases[] = {
        {"unquoted blanks split", "Thank you for calling our shop today", {"Thank", "you", "for", "calling", "our", "shop", "today"}},
        {"leading blanks skipped", "   a+b", {"a", "b"}},
        {"blanks around plus", "a  +  b", {"a", "b"}},
        {"plus at the very end", "a+", {"a", ""}},
        {"plus then blank", "a+ ", {"a"}},
        {"unterminated quote", "|abc", {"abc"}},
        {"only blanks", "  \t ", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(settings::decodeList(c.text), c.lines) << c.name;
}

} // namespace

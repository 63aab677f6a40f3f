/*
 * Checks how a parsed reply is addressed by paths whose steps are either element names or
 * positions in brackets. A document is loaded, queried and loaded again, and each load, even a
 * failed one, must replace everything the previous one left.
 */
#include "service/ReplyDocument.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(ReplyDocument, PathsSelectByNameOrByPositionWhateverTheNames)
{
    TReplyDocument document;
    // Text, a comment and a CDATA section are mixed in because positions count elements only: a, b
    // and c are 1, 2 and 3.
    document.Load("<?xml version='1.0'?><response><status>0</status>"
                  "<list>text between<a><v>1</v></a><!-- note --><b><v>2</v><v>2b</v></b><c><![CDATA[3 & 4]]></c></list>"
                  "</response>");
    struct Case
    {
        const char* path;
        const char* text;   // nullptr: the path selects nothing
    } cases[] = {
        {"/response/status", "0"},
        {"/response/list/[1]/v", "1"},
        {"/response/list/[2]/v", "2"},          // the first of that name
        {"/response/list/[2]/[2]", "2b"},
        {"/response/list/[3]", "3 & 4"},
        {"/response/[2]/[1]/[1]", "1"},
        {"/response/list/[4]", nullptr},
        {"/response/list/[0]", nullptr},
        {"/response/list/[x]", nullptr},
        {"/reply/status", nullptr},             // the first step names the root
        {"response/status", nullptr},
        {"/response/Status", nullptr},
        {"/response//status", nullptr},
        {"/", nullptr},
    };
    for (const Case& c : cases) {
        const QString path = QString::fromLatin1(c.path);
        // A path that selects nothing throws, so a missing element cannot be mistaken for an empty
        // one.
        if (c.text)
            EXPECT_EQ(document.Text(path), QString::fromUtf8(c.text)) << c.path;
        else
            EXPECT_THROW(document.Text(path), std::runtime_error) << c.path;
    }
    EXPECT_EQ(document.ChildCount(u"/response/list"), 3);
    EXPECT_EQ(document.ChildCount(u"/response/status"), 0);

    document.Reset();
    EXPECT_THROW(document.Text(u"/response/status"), std::runtime_error);
    // The closing tag does not match. After the failed load not even the root can be selected, so
    // no part of a broken reply is readable.
    EXPECT_THROW(document.Load("<response><a></b></response>"), std::runtime_error);
    EXPECT_THROW(document.Text(u"/response"), std::runtime_error);
}

TEST(ReplyDocument, EachReplyIsReadAfreshAndNamesNeedNotBeAscii)
{
    TReplyDocument document;
    document.Load("<response><list><e><v>first</v></e></list></response>");
    EXPECT_EQ(document.Text(u"/response/list/[1]/v"), "first");
    // The same path is asked again after this load, so a result remembered from the first reply
    // would show.
    document.Load("<response><list><e><v>second</v></e></list><prix>1</prix><prïx>2</prïx></response>");
    EXPECT_EQ(document.Text(u"/response/list/[1]/v"), "second");
    EXPECT_EQ(document.Text(u"/response/prïx"), "2");
    EXPECT_EQ(document.Text(u"/response/prix"), "1");
    // Names match whole: neither a shorter nor a longer one selects prïx.
    EXPECT_THROW(document.Text(u"/response/prï"), std::runtime_error);
    EXPECT_THROW(document.Text(u"/response/prïxe"), std::runtime_error);
}

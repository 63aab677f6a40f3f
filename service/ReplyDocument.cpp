/*
 * Parses a reply into a pugixml tree and answers text and count queries for slash-separated paths.
 * Both queries go through Select, which walks the path with Step; numbered steps are served from
 * the child lists that Children builds on first use. Those lists and the remembered parent hold
 * handles into the tree, so Load and Reset drop them together with it. Failures found here leave
 * through Fail as std::runtime_error.
 */
#include "service/ReplyDocument.h"

#include <QAnyStringView>
#include <QCoreApplication>
#include <QUtf8StringView>
#include <stdexcept>

namespace {

[[noreturn]] void Fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

// The n of a "[n]" step, or 0 when the step is not of that form.
int BracketIndex(QStringView step)
{
    // A name gives 0 and is looked up as such, while a malformed index such as "[x]" gives -1, so
    // that Step can report it as invalid.
    if (step.size() < 3 || step.front() != u'[' || step.back() != u']')
        return 0;
    const QStringView digits = step.sliced(1, step.size() - 2);
    // Nine digits reach 999999999 at most, which an int holds, so the sum below cannot overflow.
    if (digits.size() > 9)
        return -1;
    int index = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return -1;
        index = index * 10 + (c.unicode() - u'0');
    }
    // Counting starts at 1, so "[0]" is malformed too.
    return index > 0 ? index : -1;
}

// Element names are ASCII in every reply the service sends: compared unit by unit, with
// the full UTF-8 comparison kept for a name that is not.
bool NameIs(pugi::xml_node node, QStringView name)
{
    const char* text = node.name();
    qsizetype i = 0;
    for (; i < name.size() && text[i] != '\0'; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The first non-ASCII byte hands the whole name over, not just the rest of it.
        if (c >= 0x80)
            return QAnyStringView::equal(name, QUtf8StringView(text));
        if (name[i].unicode() != c)
            return false;
    }
    // Both must end together: "rate" against "rates" stops at i = 4 with an "s" left over and
    // fails.
    return i == name.size() && text[i] == '\0';
}

} // namespace

void TReplyDocument::Reset()
{
    // The index is keyed by node address. A later document may reuse an address, and an entry left
    // behind would then hand out nodes of the freed tree.
    FChildIndex.clear();
    FParent = pugi::xml_node();
    FParentPath.clear();
    FDocument.reset();
    FLoaded = false;
}

void TReplyDocument::Load(const QByteArray& AText)
{
    Reset();
    const pugi::xml_parse_result result = FDocument.load_buffer(AText.constData(), static_cast<std::size_t>(AText.size()));
    if (!result) {
        // The parser can leave a partial tree behind on an error; it is dropped so that no half
        // reply stays in memory.
        FDocument.reset();
        Fail(QCoreApplication::translate("TReplyDocument", "%1 at offset %2").arg(QString::fromUtf8(result.description())).arg(result.offset));
    }
    FLoaded = true;
}

const std::vector<pugi::xml_node>& TReplyDocument::Children(pugi::xml_node AParent) const
{
    // The list is filled only when the entry is new. The reference returned stays good while other
    // parents are added, until Reset clears the map.
    auto [entry, added] = FChildIndex.try_emplace(AParent.internal_object());
    if (added)
        for (pugi::xml_node child = AParent.first_child(); child; child = child.next_sibling())
            if (child.type() == pugi::node_element)
                entry->second.push_back(child);
    return entry->second;
}

pugi::xml_node TReplyDocument::Step(pugi::xml_node ANode, QStringView AStep) const
{
    const int index = BracketIndex(AStep);
    if (index > 0) {
        const auto& children = Children(ANode);
        if (static_cast<std::size_t>(index) > children.size())
            Fail(QCoreApplication::translate("TReplyDocument", "there is no element %1").arg(AStep));
        return children[static_cast<std::size_t>(index - 1)];
    }
    if (index < 0 || AStep.isEmpty())
        Fail(QCoreApplication::translate("TReplyDocument", "invalid step '%1'").arg(AStep));
    // A name step takes the first match in document order; later siblings of the same name are
    // reachable only by "[n]".
    pugi::xml_node child = ANode.first_child();
    while (child && !(child.type() == pugi::node_element && NameIs(child, AStep)))
        child = child.next_sibling();
    if (!child)
        Fail(QCoreApplication::translate("TReplyDocument", "there is no element '%1'").arg(AStep));
    return child;
}

pugi::xml_node TReplyDocument::Select(QStringView APath) const
{
    if (!FLoaded)
        Fail(QCoreApplication::translate("TReplyDocument", "no document"));
    if (!APath.startsWith(u'/'))
        Fail(QCoreApplication::translate("TReplyDocument", "the path is not absolute"));
    // The fields of one entry are read one after another: the path they share is walked once.
    const qsizetype last = APath.lastIndexOf(u'/');
    const QStringView parentPath = APath.first(last);
    // After "/response/rates/[7]/route", the path "/response/rates/[7]/name" has the same parent
    // and needs one Step instead of four.
    if (!FParent || parentPath != FParentPath) {
        pugi::xml_node node = FDocument;
        for (qsizetype start = 1; start <= last;) {
            const qsizetype end = APath.indexOf(u'/', start);
            node = Step(node, APath.mid(start, end - start));
            start = end + 1;
        }
        // Reached only when each step succeeded, so a failed path leaves the previous parent and
        // its path as a matching pair.
        FParent = node;
        // Kept in the same buffer from entry to entry.
        FParentPath.truncate(0);
        FParentPath.append(parentPath);
    }
    return Step(FParent, APath.mid(last + 1));
}

QString TReplyDocument::Text(QStringView APath) const
{
    // An element without text gives an empty string; only a missing element throws.
    return QString::fromUtf8(Select(APath).text().get());
}

int TReplyDocument::ChildCount(QStringView APath) const
{
    // Counting builds the same child list that the "[n]" steps of a following read use.
    return static_cast<int>(Children(Select(APath)).size());
}

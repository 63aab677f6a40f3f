/*
 * Parses a reply with pugixml and reads it by path. Load replaces the document, Select walks the
 * path one step at a time from the document node, and Text and ChildCount read what it finds.
 * Children keeps an index for each list that was counted or entered by number, valid only as long
 * as the document it was built from.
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
    if (step.size() < 3 || step.front() != u'[' || step.back() != u']')
        return 0;
    bool ok = false;
    const int index = step.mid(1, step.size() - 2).toInt(&ok);
    // "[3]" gives 3; "[0]" and "[x]" give -1, which Select reports as an invalid step instead of
    // seeking an element of that name.
    return ok && index > 0 ? index : -1;
}

bool NameIs(pugi::xml_node node, QStringView name)
{
    return QAnyStringView::equal(name, QUtf8StringView(node.name()));
}

} // namespace

void TReplyDocument::Reset()
{
    // The index holds pointers into the document, so the two go together.
    FChildIndex.clear();
    FDocument.reset();
    FLoaded = false;
}

void TReplyDocument::Load(const QByteArray& AText)
{
    Reset();
    const pugi::xml_parse_result result = FDocument.load_buffer(AText.constData(), static_cast<std::size_t>(AText.size()));
    if (!result) {
        FDocument.reset();
        Fail(QCoreApplication::translate("TReplyDocument", "%1 at offset %2").arg(QString::fromUtf8(result.description())).arg(result.offset));
    }
    FLoaded = true;
}

const std::vector<pugi::xml_node>& TReplyDocument::Children(pugi::xml_node AParent) const
{
    // One lookup both finds and creates the entry; an empty list is indexed too and is not walked
    // again.
    auto [entry, added] = FChildIndex.try_emplace(AParent.internal_object());
    if (added)
        for (pugi::xml_node child = AParent.first_child(); child; child = child.next_sibling())
            if (child.type() == pugi::node_element)
                entry->second.push_back(child);
    return entry->second;
}

pugi::xml_node TReplyDocument::Select(QStringView APath) const
{
    if (!FLoaded)
        Fail(QCoreApplication::translate("TReplyDocument", "no document"));
    if (!APath.startsWith(u'/'))
        Fail(QCoreApplication::translate("TReplyDocument", "the path is not absolute"));
    pugi::xml_node node = FDocument;
    qsizetype start = 1;
    // A start equal to the size still counts as a step: "/a/" ends in an empty one and is
    // rejected, as is "/" alone.
    while (start <= APath.size()) {
        qsizetype end = APath.indexOf(u'/', start);
        if (end < 0)
            end = APath.size();
        const QStringView step = APath.mid(start, end - start);
        const int index = BracketIndex(step);
        if (index > 0) {
            const auto& children = Children(node);
            if (static_cast<std::size_t>(index) > children.size())
                Fail(QCoreApplication::translate("TReplyDocument", "there is no element %1").arg(step));
            node = children[static_cast<std::size_t>(index - 1)];
        } else if (index < 0 || step.isEmpty()) {
            Fail(QCoreApplication::translate("TReplyDocument", "invalid step '%1'").arg(step));
        } else {
            // The first child element of that name wins; later ones are reached only by number.
            pugi::xml_node child = node.first_child();
            while (child && !(child.type() == pugi::node_element && NameIs(child, step)))
                child = child.next_sibling();
            if (!child)
                Fail(QCoreApplication::translate("TReplyDocument", "there is no element '%1'").arg(step));
            node = child;
        }
        start = end + 1;
    }
    if (node == FDocument)
        Fail(QCoreApplication::translate("TReplyDocument", "the path selects no element"));
    return node;
}

QString TReplyDocument::Text(QStringView APath) const
{
    // An element without text gives an empty string, while a missing one throws.
    return QString::fromUtf8(Select(APath).text().get());
}

int TReplyDocument::ChildCount(QStringView APath) const
{
    return static_cast<int>(Children(Select(APath)).size());
}

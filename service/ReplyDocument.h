#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <pugixml.hpp>
#include <unordered_map>
#include <vector>

// The parsed reply of the last request and the path reader over it. A path is absolute,
// "/" separated; a name step selects the child element of that name (the first step
// names the root), a step "[n]" the n-th child element counting from 1, whatever its name.
// Entry n of a long list is reached through an index of the list's children, built once
// per list, so reading a whole list stays linear.
class TReplyDocument
{
public:
    void Reset();
    // Throws std::runtime_error with the parser's description when the text is no XML.
    void Load(const QByteArray& AText);

    // Both throw std::runtime_error when the path selects nothing.
    QString Text(QStringView APath) const;
    int ChildCount(QStringView APath) const;

private:
    pugi::xml_node Select(QStringView APath) const;
    pugi::xml_node Step(pugi::xml_node ANode, QStringView AStep) const;
    const std::vector<pugi::xml_node>& Children(pugi::xml_node AParent) const;

    pugi::xml_document FDocument;
    bool FLoaded = false;
    mutable std::unordered_map<pugi::xml_node_struct*, std::vector<pugi::xml_node>> FChildIndex;
    mutable pugi::xml_node FParent;
    mutable QString FParentPath;
};

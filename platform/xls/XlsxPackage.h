#pragma once

#include <QByteArray>
#include <QStringList>

namespace xls {

// The cell formats of stylesXml(), by their index: a cell names one in its s attribute.
enum class XlsxStyle { Plain, Caption, Money, OneDecimal, Length, DateTime, Date };

// The parts of an .xlsx package beside its worksheets (xl/worksheets/sheet1.xml, ...),
// as Excel insists on them: every part typed and reached by a relationship, and the
// counts of styles.xml matching its lists.
QByteArray contentTypesXml(int sheets);
QByteArray packageRelationshipsXml();
QByteArray workbookXml(const QStringList& sheetNames);
QByteArray workbookRelationshipsXml(int sheets);
QByteArray stylesXml();

} // namespace xls

/*
 * Composes the package's small XML parts as byte strings, with no state kept between calls. What
 * ties them together is numbering: sheet n is sheetn.xml in the content types, and rIdn both in
 * the workbook and in its relationships. The styles part takes the id after the last sheet. All
 * functions must therefore be given the same number of sheets, and the order of the cell formats
 * must stay that of XlsxStyle.
 */
#include "platform/xls/XlsxPackage.h"

#include "platform/xls/XmlText.h"

namespace xls {

namespace {

// An XML declaration is valid only at the very start of a document, so each part begins with this.
const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
const char kMain[] = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const char kRelationships[] = "http://schemas.openxmlformats.org/package/2006/relationships";
// Serves both as the namespace of the r: prefix and as the stem of the relationship types, whereas
// kRelationships is the namespace of the .rels elements themselves.
const char kOfficeRelationships[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

QByteArray NumberText(int n)
{
    return QByteArray::number(n);
}

} // namespace

QByteArray contentTypesXml(int sheets)
{
    QByteArray xml = kDeclaration;
    // The default for "xml" is only a fallback; an Override gives a part its specific type. Part
    // names here start with a slash, from the package's root.
    xml += "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
           "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
           "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
           "<Override PartName=\"/xl/workbook.xml\" "
           "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
           "<Override PartName=\"/xl/styles.xml\" "
           "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>";
    for (int sheet = 1; sheet <= sheets; ++sheet)
        xml += "<Override PartName=\"/xl/worksheets/sheet" + NumberText(sheet)
               + ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
    xml += "</Types>";
    return xml;
}

QByteArray packageRelationshipsXml()
{
    // The leading QByteArray makes each + a concatenation, since two character arrays cannot be
    // added. The target is relative to the package's root.
    return QByteArray(kDeclaration) + "<Relationships xmlns=\"" + kRelationships + "\">"
           + "<Relationship Id=\"rId1\" Type=\"" + kOfficeRelationships + "/officeDocument\" Target=\"xl/workbook.xml\"/>"
           + "</Relationships>";
}

QByteArray workbookXml(const QStringList& sheetNames)
{
    QByteArray xml = QByteArray(kDeclaration) + "<workbook xmlns=\"" + kMain + "\" xmlns:r=\"" + kOfficeRelationships
                     + "\"><bookViews><workbookView activeTab=\"0\"/></bookViews><sheets>";
    for (int sheet = 1; sheet <= sheetNames.size(); ++sheet) {
        std::string name;
        // The name lands inside a quoted attribute, where an unescaped quote or ampersand would
        // break the XML.
        appendXmlText(name, sheetNames[sheet - 1]);
        xml += "<sheet name=\"" + QByteArray::fromStdString(name) + "\" sheetId=\"" + NumberText(sheet) + "\" r:id=\"rId"
               + NumberText(sheet) + "\"/>";
    }
    xml += "</sheets></workbook>";
    return xml;
}

QByteArray workbookRelationshipsXml(int sheets)
{
    QByteArray xml = QByteArray(kDeclaration) + "<Relationships xmlns=\"" + kRelationships + "\">";
    // Targets are relative to the folder of the workbook part, so "worksheets/sheet1.xml" means
    // xl/worksheets/sheet1.xml.
    for (int sheet = 1; sheet <= sheets; ++sheet)
        xml += "<Relationship Id=\"rId" + NumberText(sheet) + "\" Type=\"" + kOfficeRelationships
               + "/worksheet\" Target=\"worksheets/sheet" + NumberText(sheet) + ".xml\"/>";
    // With three sheets, rId1 to rId3 are the worksheets and rId4 is the styles, so the ids stay
    // unique.
    xml += "<Relationship Id=\"rId" + NumberText(sheets + 1) + "\" Type=\"" + kOfficeRelationships
           + "/styles\" Target=\"styles.xml\"/></Relationships>";
    return xml;
}

// In the order of XlsxStyle. Custom number formats take ids from 164 on, past Excel's
// built-in ones; the grids' displays are ",0.0000;-,0.0000" and ",0.0;-,0.0".
QByteArray stylesXml()
{
    QByteArray xml = QByteArray(kDeclaration) + "<styleSheet xmlns=\"" + kMain + "\">";
    // The two formats written out here are Plain and Caption, the latter with font 1, the bold
    // one. The loop below adds the other five, which makes the 7 of cellXfs. A further format
    // needs both counts, the loop's bound and XlsxStyle changed together.
    xml += "<numFmts count=\"5\">"
           "<numFmt numFmtId=\"164\" formatCode=\"#,##0.0000;-#,##0.0000\"/>"
           "<numFmt numFmtId=\"165\" formatCode=\"#,##0.0;-#,##0.0\"/>"
           "<numFmt numFmtId=\"166\" formatCode=\"[h]:mm:ss\"/>"
           "<numFmt numFmtId=\"167\" formatCode=\"yyyy-mm-dd hh:mm:ss\"/>"
           "<numFmt numFmtId=\"168\" formatCode=\"yyyy-mm-dd\"/>"
           "</numFmts>"
           "<fonts count=\"2\">"
           "<font><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font>"
           "<font><b/><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font>"
           "</fonts>"
           // Excel wants these two fills first, whatever a book uses.
           "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
           "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
           "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
           "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
           "<cellXfs count=\"7\">"
           "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
           "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/>";
    // Ids 164 to 168 become formats 2 to 6: 164 is Money at index 2, and 168 is Date at index 6.
    for (int format = 164; format <= 168; ++format)
        xml += "<xf numFmtId=\"" + NumberText(format) + "\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>";
    xml += "</cellXfs>"
           "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
           "</styleSheet>";
    return xml;
}

} // namespace xls

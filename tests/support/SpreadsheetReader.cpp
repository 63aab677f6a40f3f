/*
 * Reads spreadsheet files for tests by handing the path to a short Python script and parsing the
 * JSON it prints. Both readers go through runPython, which blocks until the interpreter ends and
 * turns its failure into an exception, so the parsing code handles output of successful runs
 * alone.
 */
#include "support/SpreadsheetReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <stdexcept>

namespace {

// Debian's interpreter, the one its python3-xlrd and python3-openpyxl packages belong to.
const char* const kPython = "/usr/bin/python3";

// Both branches build the same list of names and rows, so one C++ loop reads either format.
// Popping the trailing blanks turns ['a', '', 'b', ''] into ['a', '', 'b'], and a blank row stays
// as an empty list, which keeps later row numbers right.
const char* const kScript = R"(
import json, sys
path = sys.argv[1]
sheets = []
if path.endswith('.xlsx'):
    import openpyxl
    from openpyxl.utils.escape import unescape
    book = openpyxl.load_workbook(path, read_only=True)
    show = lambda v: '' if v is None else unescape(v) if isinstance(v, str) else str(v)
    for ws in book.worksheets:
        rows = [[show(v) for v in row] for row in ws.iter_rows(values_only=True)]
        sheets.append({'name': ws.title, 'rows': rows})
else:
    import xlrd
    book = xlrd.open_workbook(path)
    for sh in book.sheets():
        rows = [[str(v) for v in sh.row_values(r)] for r in range(sh.nrows)]
        sheets.append({'name': sh.name, 'rows': rows})
for s in sheets:
    for r in s['rows']:
        while r and r[-1] == '':
            r.pop()
json.dump(sheets, sys.stdout)
)";

// The workbook is loaded without data_only, so a formula cell gives the formula's text, not its
// result. An empty cell has the type "NoneType".
const char* const kTypedScript = R"(
import json, sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
def kind(c):
    if c.data_type == 'f':
        return 'formula'
    return type(c.value).__name__
cells = [[[kind(c), '' if c.value is None else str(c.value), c.number_format, bool(c.font.b)] for c in row]
         for row in ws.iter_rows()]
widths = {k: v.width for k, v in ws.column_dimensions.items()}
json.dump({'cells': cells, 'frozen': ws.freeze_panes, 'widths': widths}, sys.stdout)
)";

} // namespace

QByteArray runPython(const char* script, const QString& path)
{
    QProcess python;
    python.start(QString::fromLatin1(kPython), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    // The wait is in milliseconds, two minutes at most. It also returns false when the interpreter
    // could not be started.
    if (!python.waitForFinished(120000) || python.exitCode() != 0)
        throw std::runtime_error(("reading " + path + " failed: " + QString::fromUtf8(python.readAllStandardError())).toStdString());
    return python.readAllStandardOutput();
}

QJsonObject readTypedXlsx(const QString& path)
{
    return QJsonDocument::fromJson(runPython(kTypedScript, path)).object();
}

QList<SpreadsheetSheet> readSpreadsheet(const QString& path)
{
    QList<SpreadsheetSheet> sheets;
    for (const QJsonValue& sheet : QJsonDocument::fromJson(runPython(kScript, path)).array()) {
        SpreadsheetSheet s;
        s.name = sheet[QStringLiteral("name")].toString();
        for (const QJsonValue& row : sheet[QStringLiteral("rows")].toArray()) {
            QStringList cells;
            for (const QJsonValue& cell : row.toArray())
                cells.append(cell.toString());
            s.rows.append(cells);
        }
        sheets.append(s);
    }
    return sheets;
}

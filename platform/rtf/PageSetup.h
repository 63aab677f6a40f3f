#pragma once

#include <QMarginsF>
#include <QSizeF>
#include <QString>

namespace rtf {

// The paper a document asks for (\paperw, \paperh, \margl, \margr, \margt, \margb), in
// twips as RTF gives it; A4 with 10 mm margins when the document names none.
struct PageSetup
{
    static constexpr int twipsPerMillimetre10 = 567;   // 10 mm
    int paperWidth = 11906;    // A4
    int paperHeight = 16838;
    int marginLeft = twipsPerMillimetre10;
    int marginRight = twipsPerMillimetre10;
    int marginTop = twipsPerMillimetre10;
    int marginBottom = twipsPerMillimetre10;
    // A roll of paper: the page is as long as the document (the keyword "continuous" in
    // the document's properties).
    bool continuous = false;
    // Why the document's own paper was not used, for the user; empty when it was.
    QString warning;

    QSizeF paperMillimetres() const;
    QMarginsF marginMillimetres() const;
    QSizeF printableMillimetres() const;

    // Replaces a paper no printer has (none, negative, larger than a metre) or margins
    // that leave nothing to print on with A4 and its margins, saying so in warning.
    void makeUsable();
};

} // namespace rtf

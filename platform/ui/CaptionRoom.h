#pragma once

#include <QObject>

class QHeaderView;

namespace ui {

// Keeps every column of a header at least as wide as its caption, whatever the language
// or the font: a width set in code for an English caption would cut a longer one. Widens
// only; made as the header's child, it lives as long as the header.
class CaptionRoom : public QObject
{
public:
    explicit CaptionRoom(QHeaderView* header);
    void fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHeaderView* header;
};

}

#pragma once

#include <QProcess>
#include <QString>

class ShopFixture;

// The real program started on a test shop, copied beside the shop's files under a name
// of its own so that a shop running on this machine is never disturbed. Its boxes are
// written to a log and answered with their default button.
class ProgramRun
{
public:
    ProgramRun(ShopFixture& shop, const QString& program, const QString& name);
    // Ends a program still running and gives the database back to the fixture.
    ~ProgramRun();

    void start();
    // Waits until the box log holds the text; false when the program ended or time ran out.
    bool waitForBox(const QString& text, int milliseconds);
    QString boxLog() const;
    // The shop's database under the fixture's own name again, for isql once the program ended.
    void returnDatabase();

    QString name() const { return FName; }
    // The program's own file beside it, such as its settings file (".ini").
    QString file(const QString& extension) const { return FFolder + QLatin1Char('/') + FName + extension; }
    QProcess process;

private:
    ShopFixture& FShop;
    QString FName;
    QString FFolder;
};

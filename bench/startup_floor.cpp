// The floor of the cold-start benchmark: a bare main window that attaches the same
// database, runs one select, shows itself and ends.
#include "StartupFloor.h"

int main(int argc, char** argv)
{
    return RunStartupFloor(argc, argv, QStringLiteral("select count(*) from OPERATORS"), [](QMainWindow&) {});
}

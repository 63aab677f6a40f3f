#pragma once

#include <QString>

// The program's version, as shown in the status bar.
QString GetFileVersionText();

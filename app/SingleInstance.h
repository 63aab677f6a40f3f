#pragma once

#include <QString>

// Keeps a second copy of the program from running: a lock named after the executable's
// file name, held for the whole run and released by the system when the process ends,
// however it ends.
class SingleInstance
{
public:
    explicit SingleInstance(const QString& name);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    bool Acquired() const { return FHandle >= 0; }
    // Why the lock was not taken when no other copy holds it: the folder for it is missing,
    // not the user's alone, or cannot be written. Empty when taken or held by another copy.
    QString Problem() const { return FProblem; }

    // The lock's name for the running executable.
    static QString ExecutableLockName();
    // XDG_RUNTIME_DIR, or else a folder of the user's own under the temporary folder;
    // empty when neither is the user's alone (no lock can then be taken safely).
    static QString LockFolder();

private:
    int FHandle = -1;
    QString FProblem;
};

#pragma once

#include "support/office.h"

#include <map>

namespace jaje {

// Everything that an action may write: the rows of the server's tables and the files of the start directory.
struct Snapshot {
    // Read through a workstation of its own, so that only what was committed counts.
    static Snapshot of(Office &office);

    // Puts back what differs from these books, through a workstation of its own.
    void restoreIn(Office &office) const;

    // Each table and file as text, with password hashes shown only as such: two hashes of one password
    // differ.
    std::map<QString, QString> shown() const;

    std::map<QString, Table> tables;
    std::map<QString, QByteArray> files;
};

// The names of the tables and files in which the two differ, as shown().
QStringList differences(const Snapshot &one, const Snapshot &other);

} // namespace jaje

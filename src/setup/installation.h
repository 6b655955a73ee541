#pragma once

#include <QDate>
#include <QStringList>

#include <functional>

namespace jaje {

struct Installation {
    QString directory;
    QString adminId;
    QString adminPassword;
    QString sqlPassword;
    QDate today;
    int sampleSlips = -1; // negative for empty books
    QString etaxAgent;    // the stand-in agent's library, which new books are pointed at
    std::function<void(int done, int total)> progress;
};

// Makes whatever the start directory and its databases lack, and destroys nothing.
// Returns what the person who installs should know, such as rows that stand in the way of a key.
QStringList install(const Installation &installation);

} // namespace jaje

#pragma once

#include "platform/secrets/secret_box.h"

#include <QStringList>

#include <functional>

namespace jaje {

// A share of another computer, to be reached under a drive letter.
struct ShareMount {
    QString computer;
    QString share;
    QString letter; // alone, without its colon
    QString folder; // where this workstation reaches the letter's files
    QString user;
    Secret password;
    QString program; // that mounts the share on the folder; none where the system mounts it itself

    QString path() const { return "\\\\" + computer + u'\\' + share; }
};

// Maps the share; what went wrong, in words for the user, or nothing. The password goes no further than
// the system's call or the mount program's environment.
using MapShare = std::function<std::optional<QString>(const ShareMount &mount)>;
std::optional<QString> mountShare(const ShareMount &mount);

} // namespace jaje

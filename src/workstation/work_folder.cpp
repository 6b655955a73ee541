/*
 * Turns the work folder setting into a path with forward slashes.
 */
#include "workstation/work_folder.h"

#include "platform/files/files.h"

#include <QRegularExpression>

namespace jaje {

QString workFolder(const Workstation &ws)
{
    const QString path = QString(ws.작업방).replace('\\', '/');
    if (path.size() < 2 || path[1] != ':')
        return path;
    // Without its leading slashes the rest is relative: C:\WORK\A gives "C:" and "WORK/A".
    return locate(ws.settings.folderOfDrive(path.left(2), ws.p_dir),
                  path.mid(2).remove(QRegularExpression("^/+")));
}

} // namespace jaje

#pragma once

#include "workstation/books.h"
#include "workstation/settings.h"
#include "workstation/shares.h"

namespace jaje {

// The globals that the drive table sets, and the shares it could not map.
struct DriveMapping {
    QString 조회용;
    QString sha_d;
    QStringList failures;
    QStringList mapped; // the shares, as paths
};

// Maps the share of each row of the drive table whose kind begins with "시험", in record order. Each row
// leaves its view-only flag; a row whose share was mapped leaves its drive as the data drive, one that was
// not leaves the data drive as it was and is named among the failures, never with its password. The key
// is asked for only where a row has a password.
DriveMapping DRIVE_연결(Books &books, const Settings &settings, DriveMapping current,
                        const std::function<QByteArray()> &key, const MapShare &map);

// Keeps the user name and, in protected form, the password of a row of the drive table.
void storeShareAccount(Books &books, int record, const QString &user, const QString &password,
                       const QByteArray &key);

} // namespace jaje

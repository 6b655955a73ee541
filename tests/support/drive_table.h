#pragma once

#include "maintenance/drive_screen.h"
#include "support/office.h"
#include "workstation/local_tables.h"

namespace jaje {

// Lists a share of the laboratory in the drive table with this view-only flag ("Y" or "N") on this drive
// letter, and maps the table as "드라이브 연결" does, so that the flag and the data drive are the last
// row's. Every share maps; the notice that says so is not kept among the messages.
inline void mapLaboratoryDrive(Workstation &ws, const QString &viewOnly, QChar letter = u'J')
{
    localTable(ws, local::drive).change([&](DbaseTable &drives) {
        drives.append({{"종류", "시험실"},
                       {"이름", "LAB"},
                       {"drive", QString(letter)},
                       {"drive1", "DATA"},
                       {"조회", viewOnly}});
    });
    ws.mapShare = [](const ShareMount &) -> std::optional<QString> { return std::nullopt; };
    auto &messages = dynamic_cast<ScriptedMessages &>(ws.messages);
    const size_t before = messages.shown.size();
    drive_연결(ws);
    messages.shown.resize(before);
}

} // namespace jaje

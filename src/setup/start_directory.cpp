/*
 * Lays out the directory in which a workstation starts: folders, settings, print layouts,
 * workbooks and local dBase tables. furnishStartDirectory can run again on a directory in use,
 * because provide leaves existing files alone and the table steps change just what is missing, too
 * narrow or still readable. The order matters: the settings file must exist before the drive
 * passwords are protected, and the tables before their fields are widened. fillSettings separately
 * writes values into the settings file.
 */
#include "setup/start_directory.h"

#include "platform/files/files.h"
#include "platform/secrets/key_store.h"
#include "platform/secrets/password_hash.h"
#include "platform/secrets/secret_box.h"
#include "platform/values/cp949.h"
#include "setup/schema.h"
#include "workstation/local_tables.h"

#include <QDir>

#include <algorithm>

namespace jaje {
namespace {

void makeFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        throw Failure(Fault::UnwritableFile, "폴더를 만들 수 없습니다: " + path, "만들기 " + path);
}

void provide(const QString &path, const QByteArray &content)
{
    if (!QFile::exists(path))
        saveFile(path, content);
}

// A record of 40 blanks with the drive letter at offset 36, its 37th byte.
QByteArray settingsRecord()
{
    constexpr int sharedDrive = 36;
    QByteArray record(40, ' ');
    record[sharedDrive] = 'C';
    return record;
}

void provideLocalTable(const QString &path, const TableDefinition &definition)
{
    std::vector<DbaseField> wanted;
    for (const ColumnDefinition &column : definition.columns)
        wanted.push_back({column.name, column.kind, column.width, column.places});
    // A new table gets the full set of fields here, so the change below finds something to add
    // just in tables that existed before.
    provide(path, DbaseTable(wanted).content());

    DbaseFile(path).change([&](DbaseTable &table) {
        const Table present = table.rows();
        for (const DbaseField &field : wanted) {
            if (!present.has(field.name))
                table.addField(field);
        }
    });
}

void hashLocalPasswords(DbaseTable &staff)
{
    // Widened first, since a hash would not fit the field of an older table.
    staff.widenField("password", passwordHashWidth);
    const Table rows = staff.rows();
    for (const TableRow row : rows) {
        const Value password = row["password"];
        // Blank passwords stay blank, and the check for a hash keeps a second run from hashing the
        // hashes, which would lock the staff out.
        if (!password.isBlank() && !isPasswordHash(password.text()))
            staff.update(row[DbaseTable::recordNumber].integer(),
                         {{"password", hashPassword(password.text())}});
    }
}

// Readable passwords of an older drive table, put into the form in which the program keeps them.
void protectDrivePasswords(DbaseTable &drives, const QString &directory)
{
    constexpr int width = 160;
    drives.widenField("pw", width);
    // The key is fetched at the first readable password, so a table without one never needs the
    // key store.
    std::optional<QByteArray> key;
    for (const TableRow row : drives.rows()) {
        const QString password = row["pw"].text().trimmed();
        if (password.isEmpty() || isProtected(password))
            continue;
        if (!key)
            key = boxKey(KeyStore{}, Settings::load(directory).driveKeyEntry, Settings::driveKeyVariable);
        drives.update(row[DbaseTable::recordNumber].integer(), {{"pw", protect(password, *key)}});
    }
}

} // namespace

void furnishStartDirectory(const QString &directory)
{
    const auto path = [&](const QString &relative) { return locate(directory, relative); };
    makeFolder(directory);
    for (const char *folder : {"db", "DAT", "TDBF", "MDBF", "SDBF", "KDBF", "PDBF", "IDX", "temp", "PRINT",
                               "PRINT/FRX", "Excel", "TEXT", "BACKUP", "BMPICO", "lng"})
        makeFolder(path(folder));

    provide(path(Settings::fileName), readFile(":/schema/jaje.ini"));
    provide(path("config.jaje"), settingsRecord());
    provide(path("SampleApp.ini"), "[Main]\nVersionUpdateUrl=\nVersion=14.01\n");
    // The text is kept with Windows line ends and in code page 949.
    provide(path("TEXT/JAJEMANU.TXT"),
            cp949::encodeOrRefuse(QString(readFile(":/schema/JAJEMANU.TXT")).replace("\n", "\r\n")));
    for (const QFileInfo &layout : QDir(":/layouts").entryInfoList())
        provide(path("PRINT/" + layout.fileName()), readFile(layout.filePath()));
    // A plain daily workbook until the firm puts its own in its place.
    for (const QFileInfo &workbook : QDir(":/workbooks").entryInfoList())
        provide(path("Excel/" + workbook.fileName()), readFile(workbook.filePath()));

    // Makes or completes the local tables, which the changes to staff, SEO and drive below rely
    // on.
    for (const TableDefinition &table : readSchema("local"))
        provideLocalTable(path(table.name.table), table);
    DbaseFile(path(local::staff)).change(hashLocalPasswords);
    // The print dialogs keep top margins up to 99999.
    DbaseFile(path(local::SEO)).change([](DbaseTable &seo) {
        for (const char *margin : {"t1_margin", "t2_margin"})
            seo.widenField(margin, 7);
    });
    DbaseFile(path(local::drive)).change([&](DbaseTable &drives) {
        protectDrivePasswords(drives, directory);
    });
}

// Fills empty keys, adds absent ones at the end of the section, and adds the section itself if
// there is none. With Name=A and Phone=1 for [Firm], the lines "[Firm]", "Name=", "[Other]" become
// "[Firm]", "Name=A", "Phone=1", "[Other]".
void fillSettings(const QString &directory, const QString &section,
                  const std::vector<std::pair<QString, QString>> &values)
{
    // Edited as text, so that the file's comments stay; a value already typed stays too.
    const QString path = locate(directory, Settings::fileName);
    QStringList lines;
    QStringList missing;
    for (const auto &[key, value] : values)
        missing << key;
    bool isInSection = false;
    bool hasSection = false;
    // Adds the keys that the section just left did not contain. It must run before isInSection
    // changes to the new header, or they would land in the wrong section.
    const auto endSection = [&] {
        for (const auto &[key, value] : values) {
            if (isInSection && missing.contains(key))
                lines << key + u'=' + value;
        }
        missing.clear();
    };
    for (QString line : QString::fromUtf8(readFile(path)).split(u'\n')) {
        if (line.startsWith(u'[')) {
            endSection();
            isInSection = line.trimmed() == u'[' + section + u']';
            hasSection = hasSection || isInSection;
            if (isInSection)
                for (const auto &[key, value] : values)
                    missing << key;
        }
        for (const auto &[key, value] : values) {
            if (isInSection && line.section(u'=', 0, 0).trimmed() == key) {
                // A key that is found counts as present even when it has a value, so it is not
                // added a second time.
                missing.removeAll(key);
                if (line.trimmed() == key + u'=')
                    line = key + u'=' + value;
            }
        }
        lines << line;
    }
    // The last section has no header after it to close it.
    endSection();
    if (!hasSection) {
        lines << u'[' + section + u']';
        for (const auto &[key, value] : values)
            lines << key + u'=' + value;
    }
    saveFile(path, lines.join(u'\n').toUtf8());
}

} // namespace jaje

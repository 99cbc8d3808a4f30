/*
 * Keeps the recent-years list and the last folder in an INI settings file, opened afresh for every
 * read and write. Remember reads the current list through List, reorders it and rewrites the whole
 * array, so the file is the only state shared between calls. KeepQtSettingsUnwritten separately
 * redirects Qt's native-format user settings path.
 */
#include "app/window/recent_sources.h"

#include <QFileInfo>
#include <QSettings>
#include <memory>

namespace klimora {
namespace {

constexpr const char* kRecentArray = "Recent";
constexpr const char* kLastFolderKey = "LastFolder";

// A new QSettings object is made per call, so each read sees what the last Remember wrote.
std::unique_ptr<QSettings> KlimoraSettings() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Klimora"),
                                       QStringLiteral("Klimora"));
}

}  // namespace

RecentSource RecentSource::File(const QString& path) {
    const QFileInfo file(path);
    // Station 0 marks the entry as a file; its label is the bare file name.
    return {file.absoluteFilePath(), 0, file.fileName()};
}

RecentSource RecentSource::DatabaseStation(int station, const QString& title) {
    return {QString(), station, title};
}

QList<RecentSource> RecentSources::List() const {
    const auto settings = KlimoraSettings();
    QList<RecentSource> list;
    const int size = settings->beginReadArray(kRecentArray);
    // Stops at kMaximum entries even if the file holds more.
    for (int i = 0; i < size && list.size() < kMaximum; ++i) {
        settings->setArrayIndex(i);
        RecentSource source{settings->value("Path").toString(), settings->value("Station").toInt(),
                            settings->value("Label").toString()};
        // An entry edited by hand into neither a file nor a station is skipped.
        if (source.IsFile() == !source.Path.isEmpty() && source.Station >= 0) list.append(source);
    }
    settings->endArray();
    return list;
}

void RecentSources::Remember(const RecentSource& source) {
    QList<RecentSource> list = List();
    // SameYear compares path and station, not label, so a station whose title changed still
    // replaces its old entry.
    list.removeIf([&](const RecentSource& entry) { return entry.SameYear(source); });
    list.prepend(source);
    while (list.size() > kMaximum) list.removeLast();
    const auto settings = KlimoraSettings();
    // The whole array is removed first, so index keys beyond the new size are not left over from a
    // longer list.
    settings->remove(kRecentArray);
    settings->beginWriteArray(kRecentArray, static_cast<int>(list.size()));
    for (int i = 0; i < list.size(); ++i) {
        settings->setArrayIndex(i);
        settings->setValue("Path", list[i].Path);
        settings->setValue("Station", list[i].Station);
        settings->setValue("Label", list[i].Label);
    }
    settings->endArray();
    // Only a file updates the last folder; a station leaves it as it was.
    if (source.IsFile()) settings->setValue(kLastFolderKey, QFileInfo(source.Path).absolutePath());
}

void KeepQtSettingsUnwritten() {
    // A folder below a device file can never be made.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null/klimora"));
}

QString RecentSources::LastFolder() const {
    // Empty when the key was never written.
    return KlimoraSettings()->value(kLastFolderKey).toString();
}

}  // namespace klimora

#pragma once

#include <QList>
#include <QString>

namespace klimora {

// A year the user loaded: a weather file by its path, or a database station
// by its number, with the name the Open Recent menu shows.
struct RecentSource {
    QString Path;     // the file's absolute path; empty for a station
    int Station = 0;  // the station's number in the database; 0 for a file
    QString Label;    // the file's name, or the station's title

    static RecentSource File(const QString& path);
    static RecentSource DatabaseStation(int station, const QString& title);
    bool IsFile() const { return Station == 0; }
    bool SameYear(const RecentSource& other) const { return Path == other.Path && Station == other.Station; }
};

// What Klimora remembers between runs: the last ten years loaded, newest
// first, and the folder the last file came from. They are kept in
// Klimora's own settings file (QSettings, INI format, organisation and
// application "Klimora": ~/.config/Klimora/Klimora.ini on Linux).
class RecentSources {
public:
    static constexpr int kMaximum = 10;

    QList<RecentSource> List() const;
    // Puts the year first in the list, dropping an older entry for it and
    // the entries beyond the tenth; a file also sets the last folder.
    void Remember(const RecentSource& source);
    // The folder of the last file loaded, or empty.
    QString LastFolder() const;
};

// Qt's file dialog (used to save a chart) keeps its own state in a
// settings file of Qt's ("QtProject.conf", native format). Klimora keeps
// its settings in INI format alone, so the native format's user folder is
// pointed where nothing can be created, and Qt's dialogs write nothing.
void KeepQtSettingsUnwritten();

}  // namespace klimora

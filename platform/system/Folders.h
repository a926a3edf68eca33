#pragma once

#include <QString>

// The user's documents folder, where an installed program keeps its records; the home
// folder when the system names none that exists. One implementation per system.
[[nodiscard]] QString documentsDirectory();

// Whether this program may make files in the folder, as the system's permissions say.
[[nodiscard]] bool isWritableFolder(const QString& path);

// Where the user's programs keep state that outlives a run but is not a document: the XDG
// state home (XDG_STATE_HOME when absolute, else ~/.local/state) on Linux, the profile's
// local application data on Windows. It need not exist yet. One implementation per
// system.
[[nodiscard]] QString stateDirectory();

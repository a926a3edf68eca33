#pragma once

#include <QString>

// The user's documents folder, where an installed program keeps its records; the home
// folder when the system names none that exists. One implementation per system.
[[nodiscard]] QString documentsDirectory();

// Whether this program may make files in the folder, as the system's permissions say.
[[nodiscard]] bool isWritableFolder(const QString& path);

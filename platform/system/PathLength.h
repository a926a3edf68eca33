#pragma once

#include <QString>

// Whether the system takes a path, and if not, what is too long: one of its names (a
// folder's or the file's) or the whole path.
enum class PathLength { Fits, NameTooLong, PathTooLong };

// Judges an absolute path, with either separator, as the record file's append hands it to
// the system. One implementation per system.
[[nodiscard]] PathLength judgePathLength(const QString& absolutePath);

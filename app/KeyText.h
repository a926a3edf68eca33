#pragma once

#include <QKeyCombination>
#include <QString>

// A key with its modifiers as --help and the docs name it: "Ctrl+S", "Shift+F11",
// "Space", "Delete", "Esc".
QString keyText(QKeyCombination keys);

#pragma once

class QCoreApplication;

// Loads Qt's own Chinese translations, so that its dialogs and the command-line help read
// 确定 / 是 / 否 like the rest of the program. Without them installed, Qt's English stays;
// false tells so.
bool loadQtTranslations(QCoreApplication& application);

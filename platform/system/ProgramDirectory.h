#pragma once

#include <QString>

// The directory of the running executable, without a trailing separator (except for the
// root directory itself).
QString programDirectory();

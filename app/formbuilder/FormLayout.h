#pragma once

#include <QString>
#include <QVariantMap>
#include <cstdint>
#include <optional>
#include <vector>

// One control of a window's stored layout. Positions and sizes are in twips, relative
// to the control's container (the window itself when it names none).
struct ControlLayout {
    struct Font {
        QString name;
        double size = 9;
        bool bold = false;
    };

    QString name;
    QString kind;
    QString container;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    QString caption;
    bool visible = true;
    bool enabled = true;
    std::optional<std::uint32_t> foreColor;
    std::optional<Font> font;
    QString picture;
    int interval = 0;
    // The persisted properties of a user control, as its property bag reads them.
    QVariantMap properties;
};

// A window's stored layout: its own settings and its controls in their stored order.
struct FormLayout {
    QString name;
    QString caption;
    double width = 0;
    double height = 0;
    bool centreOnScreen = false;
    // The window has no frame or caption of the window system's.
    bool borderless = false;
    std::vector<ControlLayout> controls;
};

// Reads a layout resource of the program; a missing or malformed one is a build fault.
FormLayout readFormLayout(const QString& resourcePath);

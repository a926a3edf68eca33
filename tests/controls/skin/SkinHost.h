#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QMouseEvent>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "controls/common/PropertyBag.h"
#include "controls/skin/KvoSkin.h"
#include "platform/PreciseTimer.h"
#include "tests/support/Printers.h"

inline void PrintTo(const QColor& colour, std::ostream* out) {
    *out << "RGB(" << colour.red() << ", " << colour.green() << ", " << colour.blue() << ")";
}

struct RaisedMouse {
    std::int16_t button;
    std::int16_t shift;
    float x;
    float y;
};

// The events a skin raised, by name in the order raised, with the arguments of its
// mouse events in the same order.
class SkinEvents {
public:
    void watch(KvoSkin& skin) {
        const auto named = [this](const char* name) {
            return [this, name] { names << QLatin1String(name); };
        };
        const auto mouse = [this](const char* name) {
            return [this, name](std::int16_t& button, std::int16_t& shift, float& x, float& y) {
                names << QLatin1String(name);
                arguments.push_back({button, shift, x, y});
            };
        };
        QObject::connect(&skin, &KvoSkin::Resize, named("Resize"));
        QObject::connect(&skin, &KvoSkin::Click, named("Click"));
        QObject::connect(&skin, &KvoSkin::DblClick, named("DblClick"));
        QObject::connect(&skin, &KvoSkin::TitleClick, named("TitleClick"));
        QObject::connect(&skin, &KvoSkin::TitleDblClick, named("TitleDblClick"));
        QObject::connect(&skin, &KvoSkin::TitleRebutton, named("TitleRebutton"));
        QObject::connect(&skin, &KvoSkin::TitleMinbutton, named("TitleMinbutton"));
        QObject::connect(&skin, &KvoSkin::TitleEndbutton,
                         [this](bool&) { names << QStringLiteral("TitleEndbutton"); });
        QObject::connect(&skin, &KvoSkin::MouseDown, mouse("MouseDown"));
        QObject::connect(&skin, &KvoSkin::MouseMove, mouse("MouseMove"));
        QObject::connect(&skin, &KvoSkin::MouseUp, mouse("MouseUp"));
        QObject::connect(&skin, &KvoSkin::TitleMouseDown, mouse("TitleMouseDown"));
        QObject::connect(&skin, &KvoSkin::TitleMouseMove, mouse("TitleMouseMove"));
        QObject::connect(&skin, &KvoSkin::TitleMouseUp, mouse("TitleMouseUp"));
    }

    qsizetype count(const char* name) const { return names.count(QLatin1String(name)); }

    QStringList names;
    std::vector<RaisedMouse> arguments;
};

// A border-less top-level window of 300 x 200 pixels at (100, 100) framed by a skin,
// fitted by the first tick of the skin's timer as in the running program.
class SkinHostTest : public ::testing::Test {
protected:
    static QVariantMap mainWindowStore() {
        return {{QStringLiteral("backcolor"), 16744576},
                {QStringLiteral("arraystyle"), 1},
                {QStringLiteral("rebutton"), 0}};
    }

    void open(const QVariantMap& stored = {}, QSize size = QSize(300, 200)) {
        host = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
        host->setWindowTitle(QStringLiteral("Torvane专业计时器秒表"));
        host->setGeometry(QRect(QPoint(100, 100), size));
        skin = new KvoSkin(host.get());
        skin->readProperties(PropertyBag(stored));
        host->show();
        emit skin->Timer1()->timeout();
        events.watch(*skin);
    }

    // A mouse move with no button held, as the window system sends while hovering.
    static void hover(QWidget* widget, QPoint position) {
        QMouseEvent move(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }

    std::unique_ptr<QWidget> host;
    KvoSkin* skin = nullptr;
    SkinEvents events;
};

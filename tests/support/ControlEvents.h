#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QObject>
#include <QPoint>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

struct RaisedMouse {
    std::int16_t button;
    std::int16_t shift;
    float x;
    float y;
};

// The events a drawn window control (a skin or a case) raised, by name in the order
// raised, with the arguments of its mouse events in the same order.
class ControlEvents {
public:
    // Records the events both controls raise; a host records the rest with named().
    template <class Control>
    void watch(Control& control) {
        QObject::connect(&control, &Control::Resize, named("Resize"));
        QObject::connect(&control, &Control::Click, named("Click"));
        QObject::connect(&control, &Control::DblClick, named("DblClick"));
        QObject::connect(&control, &Control::TitleClick, named("TitleClick"));
        QObject::connect(&control, &Control::TitleDblClick, named("TitleDblClick"));
        QObject::connect(&control, &Control::TitleMinbutton, named("TitleMinbutton"));
        QObject::connect(&control, &Control::MouseDown, mouse("MouseDown"));
        QObject::connect(&control, &Control::MouseMove, mouse("MouseMove"));
        QObject::connect(&control, &Control::MouseUp, mouse("MouseUp"));
        QObject::connect(&control, &Control::TitleMouseDown, mouse("TitleMouseDown"));
        QObject::connect(&control, &Control::TitleMouseMove, mouse("TitleMouseMove"));
        QObject::connect(&control, &Control::TitleMouseUp, mouse("TitleMouseUp"));
    }

    // Records an event by name, whatever its arguments.
    auto named(const char* name) {
        return [this, name](auto&...) { names << QLatin1String(name); };
    }

    qsizetype count(const char* name) const { return names.count(QLatin1String(name)); }
    QStringList without(const char* name) const {
        QStringList rest = names;
        rest.removeAll(QLatin1String(name));
        return rest;
    }

    QStringList names;
    std::vector<RaisedMouse> arguments;

private:
    auto mouse(const char* name) {
        return [this, name](std::int16_t& button, std::int16_t& shift, float& x, float& y) {
            names << QLatin1String(name);
            arguments.push_back({button, shift, x, y});
        };
    }
};

// Handles events until the condition holds, passing straight from one pass of the event
// loop to the next: a control's roll takes a step each pass, and QTest::qWaitFor pauses
// between its passes. False if the condition still fails after the time out.
inline bool handleEventsUntil(const std::function<bool()>& condition, int timeoutMs = 20000) {
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents();
    }
    return true;
}

// A mouse move with no button held, as the window system sends while hovering.
inline void hover(QWidget* widget, QPoint position) {
    QMouseEvent move(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

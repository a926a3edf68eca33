#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QMouseEvent>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

#include "controls/common/PropertyBag.h"
#include "controls/wincase/KvoWinCase.h"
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

// The events a case raised, by name in the order raised, with the arguments of its
// mouse events in the same order.
class CaseEvents {
public:
    void watch(KvoWinCase& windowCase) {
        const auto named = [this](const char* name) {
            return [this, name] { names << QLatin1String(name); };
        };
        const auto mouse = [this](const char* name) {
            return [this, name](std::int16_t& button, std::int16_t& shift, float& x, float& y) {
                names << QLatin1String(name);
                arguments.push_back({button, shift, x, y});
            };
        };
        QObject::connect(&windowCase, &KvoWinCase::Resize, named("Resize"));
        QObject::connect(&windowCase, &KvoWinCase::Click, named("Click"));
        QObject::connect(&windowCase, &KvoWinCase::DblClick, named("DblClick"));
        QObject::connect(&windowCase, &KvoWinCase::TitleClick, named("TitleClick"));
        QObject::connect(&windowCase, &KvoWinCase::TitleDblClick, named("TitleDblClick"));
        QObject::connect(&windowCase, &KvoWinCase::TitleMinbutton, named("TitleMinbutton"));
        QObject::connect(&windowCase, &KvoWinCase::TitleEndbutton, named("TitleEndbutton"));
        QObject::connect(&windowCase, &KvoWinCase::MouseDown, mouse("MouseDown"));
        QObject::connect(&windowCase, &KvoWinCase::MouseMove, mouse("MouseMove"));
        QObject::connect(&windowCase, &KvoWinCase::MouseUp, mouse("MouseUp"));
        QObject::connect(&windowCase, &KvoWinCase::TitleMouseDown, mouse("TitleMouseDown"));
        QObject::connect(&windowCase, &KvoWinCase::TitleMouseMove, mouse("TitleMouseMove"));
        QObject::connect(&windowCase, &KvoWinCase::TitleMouseUp, mouse("TitleMouseUp"));
    }

    qsizetype count(const char* name) const { return names.count(QLatin1String(name)); }
    QStringList without(const char* name) const {
        QStringList rest = names;
        rest.removeAll(QLatin1String(name));
        return rest;
    }

    QStringList names;
    std::vector<RaisedMouse> arguments;
};

// A test window of 600 x 400 pixels at (100, 100), the container, holding a case read
// from stored state and placed at (30, 20) with the given size in pixels.
class CaseHostTest : public ::testing::Test {
protected:
    // A case that popped out is no longer the container's to delete.
    void TearDown() override {
        if (windowCase && windowCase->isWindow()) delete windowCase;
    }

    void open(const QVariantMap& stored = {}, QSize size = QSize(232, 152)) {
        container = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
        container->setWindowTitle(QStringLiteral("container"));
        container->setGeometry(100, 100, 600, 400);
        windowCase = new KvoWinCase(container.get());
        windowCase->readProperties(PropertyBag(stored));
        windowCase->setGeometry(QRect(QPoint(30, 20), size));
        container->show();
        events.watch(*windowCase);
    }

    // A mouse move with no button held, as the window system sends while hovering.
    static void hover(QWidget* widget, QPoint position) {
        QMouseEvent move(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }

    std::unique_ptr<QWidget> container;
    QPointer<KvoWinCase> windowCase;
    CaseEvents events;
};

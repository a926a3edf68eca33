#pragma once

#include <gtest/gtest.h>

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QVariantMap>
#include <QWidget>
#include <memory>

#include "controls/common/PropertyBag.h"
#include "controls/wincase/KvoWinCase.h"
#include "tests/support/ControlEvents.h"
#include "tests/support/Printers.h"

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
        QObject::connect(windowCase, &KvoWinCase::TitleEndbutton, events.named("TitleEndbutton"));
    }

    std::unique_ptr<QWidget> container;
    QPointer<KvoWinCase> windowCase;
    ControlEvents events;
};

#pragma once

#include <gtest/gtest.h>

#include <QRect>
#include <QSize>
#include <QVariantMap>
#include <QWidget>
#include <memory>

#include "controls/common/PropertyBag.h"
#include "controls/skin/KvoSkin.h"
#include "platform/system/PreciseTimer.h"
#include "tests/support/ControlEvents.h"
#include "tests/support/Printers.h"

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
        QObject::connect(skin, &KvoSkin::TitleRebutton, events.named("TitleRebutton"));
        QObject::connect(skin, &KvoSkin::TitleEndbutton, events.named("TitleEndbutton"));
    }

    std::unique_ptr<QWidget> host;
    KvoSkin* skin = nullptr;
    ControlEvents events;
};

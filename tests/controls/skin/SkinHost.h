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
#include "tests/controls/common/TitledFrameHost.h"
#include "tests/support/ControlEvents.h"
#include "tests/support/Printers.h"

// A border-less top-level window, of 300 x 200 pixels unless asked otherwise, at
// (100, 100), framed by a skin, fitted by the first tick of the skin's timer as in the
// running program. The close glyph's end of the program is the event "end" here.
class SkinHost : public TitledFrameHost {
public:
    static QVariantMap mainWindowStore() {
        return {{QStringLiteral("backcolor"), 16744576},
                {QStringLiteral("arraystyle"), 1},
                {QStringLiteral("rebutton"), 0}};
    }

    void open(const QVariantMap& stored = {}, QSize size = {}) override {
        if (!size.isValid()) size = QSize(300, 200);
        m_opened = QRect(QPoint(100, 100), size);
        host = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
        host->setWindowTitle(QStringLiteral("Torvane专业计时器秒表"));
        host->setGeometry(m_opened);
        skin = new KvoSkin(host.get());
        skin->readProperties(PropertyBag(stored));
        host->show();
        emit skin->Timer1()->timeout();
        events.watch(*skin);
        QObject::connect(skin, &KvoSkin::TitleRebutton, events.named("TitleRebutton"));
        QObject::connect(skin, &KvoSkin::TitleEndbutton, events.named("TitleEndbutton"));
        skin->setProgramEnd([this] { events.names << QStringLiteral("end"); });
    }

    TitledFrame* frame() const override { return skin; }
    QWidget* titleArea() const override { return skin->TitleBar(); }
    Label* caption() const override { return skin->Captions(); }
    TitleGlyph* glyph(int index) const override { return skin->SysButton(index); }
    int glyphCount() const override { return 3; }
    int rollGlyph() const override { return 1; }
    QString unrolledGlyph() const override { return KvoSkin::RollUpGlyph; }
    QWidget* sized() const override { return host.get(); }

    std::unique_ptr<QWidget> host;
    KvoSkin* skin = nullptr;
};

class SkinHostTest : public ::testing::Test, public SkinHost {};

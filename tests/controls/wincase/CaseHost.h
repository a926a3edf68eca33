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
#include "tests/controls/common/TitledFrameHost.h"
#include "tests/support/ControlEvents.h"
#include "tests/support/Printers.h"

// A test window of 600 x 400 pixels at (100, 100), the container, holding a case read
// from stored state and placed at (30, 20), 232 x 152 pixels unless asked otherwise.
class CaseHost : public TitledFrameHost {
public:
    // A case that popped out is no longer the container's to delete.
    ~CaseHost() override {
        if (windowCase && windowCase->isWindow()) delete windowCase;
    }

    void open(const QVariantMap& stored = {}, QSize size = {}) override {
        if (!size.isValid()) size = QSize(232, 152);
        m_opened = QRect(QPoint(30, 20), size);
        container = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
        container->setWindowTitle(QStringLiteral("container"));
        container->setGeometry(100, 100, 600, 400);
        windowCase = new KvoWinCase(container.get());
        windowCase->readProperties(PropertyBag(stored));
        windowCase->setGeometry(m_opened);
        container->show();
        events.watch(*windowCase);
        QObject::connect(windowCase, &KvoWinCase::TitleEndbutton, events.named("TitleEndbutton"));
    }

    TitledFrame* frame() const override { return windowCase; }
    QWidget* titleArea() const override { return windowCase->Title(); }
    Label* caption() const override { return windowCase->Captions(); }
    TitleGlyph* glyph(int index) const override { return windowCase->Minexit(index); }
    int glyphCount() const override { return 2; }
    int rollGlyph() const override { return 0; }
    QString unrolledGlyph() const override { return KvoWinCase::ExpandedGlyph; }
    QWidget* sized() const override { return windowCase; }

    std::unique_ptr<QWidget> container;
    QPointer<KvoWinCase> windowCase;
};

class CaseHostTest : public ::testing::Test, public CaseHost {};

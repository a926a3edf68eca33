#pragma once

#include <gtest/gtest.h>

#include <QRect>
#include <QSize>
#include <QString>
#include <QVariantMap>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "controls/common/TitleGlyph.h"
#include "controls/common/TitledFrame.h"
#include "controls/forms/Label.h"
#include "tests/support/ControlEvents.h"
#include "tests/support/Printers.h"

// A titled frame on a shown window, as the cases that the skin and the window case share
// reach it. Each control's tests give one: SkinHost and CaseHost.
class TitledFrameHost {
public:
    virtual ~TitledFrameHost() = default;

    // Places a frame read from the stored state on a shown window, with the given size in
    // pixels, or the host's usual size when the size is not valid.
    virtual void open(const QVariantMap& stored = {}, QSize size = {}) = 0;

    virtual TitledFrame* frame() const = 0;
    virtual QWidget* titleArea() const = 0;
    virtual Label* caption() const = 0;
    virtual TitleGlyph* glyph(int index) const = 0;
    virtual int glyphCount() const = 0;
    virtual int rollGlyph() const = 0;
    // What the roll glyph shows while the frame is not rolled up.
    virtual QString unrolledGlyph() const = 0;
    // The widget that the frame moves, sizes and rolls: the skin's window, the case itself.
    virtual QWidget* sized() const = 0;
    // Its geometry as the last open() placed it.
    QRect opened() const { return m_opened; }

    ControlEvents events;

protected:
    QRect m_opened;
};

// The host's frame as its control, for the rows that a control's file writes for its own.
template <class Control>
Control& control(const TitledFrameHost& host) {
    return static_cast<Control&>(*host.frame());
}

// A step of a row on the host's frame as its control.
template <class Control, class Step>
std::function<void(TitledFrameHost&)> on(Step step) {
    return [step](TitledFrameHost& host) { step(control<Control>(host)); };
}

// Makes the host of one control, for the cases that a control's file instantiates.
using MakeHost = std::unique_ptr<TitledFrameHost> (*)();

template <class Host>
std::unique_ptr<TitledFrameHost> makeHost() {
    return std::make_unique<Host>();
}

// The host that a control's file runs the shared cases on: the first generator of each
// of their parameters.
template <class Host>
auto onHost() {
    return ::testing::Values(&makeHost<Host>);
}

// A case that the skin and the window case share. Its parameter is the host's maker,
// then the case's row, if it has one, in one or more parts.
template <class... Row>
class TitledFrameTest : public ::testing::TestWithParam<std::tuple<MakeHost, Row...>> {
protected:
    TitledFrameTest() : host(std::get<0>(this->GetParam())()) {}

    template <std::size_t Part = 0>
    const auto& row() const {
        return std::get<Part + 1>(this->GetParam());
    }

    std::unique_ptr<TitledFrameHost> host;
};

// Names the instances of a case after the name of their row.
struct RowName {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return std::get<1>(info.param).name;
    }
};

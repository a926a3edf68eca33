#pragma once

#include <QPoint>
#include <QRect>
#include <functional>
#include <ostream>
#include <vector>

#include "tests/controls/common/TitledFrameHost.h"

// The window behaviour that the skin and the window case share: each control's file runs
// these cases on its host, with rows of its own.

// The rubber bands on the screen, where a resize shows the size it will take.
std::vector<QRect> shownRubberBands();

// A kind of mouse input on the frame.
struct MouseInput {
    const char* name;
    std::function<void(TitledFrameHost&)> act;
};

inline void PrintTo(const MouseInput& row, std::ostream* out) { *out << row.name; }

// Where a control's mouse input goes: a press in its corner zone and a point past the
// corner to drag it to, the glyph to hover and the glyphs to click.
struct InputPlaces {
    QPoint corner;
    QPoint dragTo;
    int hovered;
    std::vector<int> clicked;
};

// Each kind of mouse input, at the control's places.
std::vector<MouseInput> mouseInputs(const InputPlaces& places);

class DisabledFrameTest : public TitledFrameTest<MouseInput> {};

// How a host closes the frame during its roll, and what a whole roll of the frame as
// opened would have been: its steps and the event that its end raises.
struct Closing {
    const char* name;
    std::function<void(TitledFrameHost&)> close;
    int wholeRollSteps;
    const char* rollEndEvent;
};

inline void PrintTo(const Closing& row, std::ostream* out) { *out << row.name; }

class ClosedDuringTheRollTest : public TitledFrameTest<Closing> {};

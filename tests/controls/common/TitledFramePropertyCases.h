#pragma once

#include <functional>
#include <ostream>

#include "tests/controls/common/TitledFrameHost.h"

// The properties of a titled frame as the skin and the window case share them: each
// control's file runs these cases on its host, with rows of its own.

// A write of a property, and how many times it raises Resize.
struct PropertyWrite {
    const char* name;
    std::function<void(TitledFrameHost&)> write;
    int resizes;
};

inline void PrintTo(const PropertyWrite& row, std::ostream* out) { *out << row.name; }

class PropertyWriteTest : public TitledFrameTest<PropertyWrite> {};

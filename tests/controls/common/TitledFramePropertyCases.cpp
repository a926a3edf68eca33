#include "tests/controls/common/TitledFramePropertyCases.h"

// A write that changes the look redraws the frame and raises Resize at once, even of the
// value that the property has; the other writes raise nothing.
TEST_P(PropertyWriteTest, RaisesResizeOnlyWhereTheLookDependsOnIt) {
    host->open();
    row().write(*host);
    EXPECT_EQ(host->events.count("Resize"), row().resizes);
}

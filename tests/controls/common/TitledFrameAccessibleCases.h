#pragma once

#include <QAccessible>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <ostream>

#include "tests/controls/common/TitledFrameHost.h"

// The title of a titled frame as a screen reader sees it, the same on the skin and the
// window case: each control's file runs these cases on its host, with rows of its own.

// The interfaces of the controls installed, as the program installs them at start-up.
template <class... Row>
class TitledFrameAccessibleTest : public TitledFrameTest<Row...> {
protected:
    static void SetUpTestSuite() { QAccessible::installFactory(&accessibleTitleGlyph); }
    static void TearDownTestSuite() { QAccessible::removeFactory(&accessibleTitleGlyph); }

    QAccessibleInterface* glyph(int index) const {
        return QAccessible::queryAccessibleInterface(this->host->glyph(index));
    }
    void press(int index) const {
        glyph(index)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    bool rollEnded() const {
        return handleEventsUntil([this] { return !this->host->frame()->rolling(); });
    }
};

enum class Way { Click, Press };

struct GlyphRow {
    int index;
    const char* name;
    QStringList raised;
    // What the click does to the frame or its window.
    std::function<bool(const TitledFrameHost&)> done;
};

inline void PrintTo(const GlyphRow& row, std::ostream* out) { *out << row.index; }

class GlyphPressTest : public TitledFrameAccessibleTest<GlyphRow, Way> {};

// How the frame shows that it has rolled down again, as its control's tests measure it.
struct RolledDown {
    std::function<void(const TitledFrameHost&)> expect;
};

class RollGlyphNameTest : public TitledFrameAccessibleTest<RolledDown> {};

struct Unreachable {
    const char* name;
    QVariantMap stored;
    bool enabled;
    int index;
    bool invisible;
};

inline void PrintTo(const Unreachable& row, std::ostream* out) { *out << row.name; }

class UnreachableGlyphTest : public TitledFrameAccessibleTest<Unreachable> {};

// The caption that the stored state gives, and what it reads.
struct CaptionRow {
    QVariantMap stored;
    const char* name;
};

inline void PrintTo(const CaptionRow& row, std::ostream* out) { *out << row.name; }

class AccessibleCaptionTest : public TitledFrameAccessibleTest<CaptionRow> {};

class AccessibleFrameTest : public TitledFrameAccessibleTest<> {};

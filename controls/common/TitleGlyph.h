#pragma once

#include "controls/forms/Label.h"

class QAccessibleInterface;

// A glyph button on the title of a titled frame (close, roll, minimise): a label that
// its frame acts on when clicked, and that a screen reader sees as a push button named
// for what the click does, and can press while a click could reach it.
class TitleGlyph : public Label {
    Q_OBJECT

public:
    // What a screen reader calls each glyph.
    static const QString CloseName;
    static const QString MinimizeName;
    // The roll glyph's name says what its next click does.
    static QString rollName(bool rolledUp);

    explicit TitleGlyph(QWidget* frame);
};

// The creator for the program's accessibility factory: an interface for a TitleGlyph,
// nothing for any other object.
QAccessibleInterface* accessibleTitleGlyph(const QString& className, QObject* object);

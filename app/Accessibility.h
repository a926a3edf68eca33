#pragma once

// Gives the program's own controls the interfaces that screen readers use: Qt knows
// only its stock widgets, and would show a printed time as nothing and a clickable
// label as plain text. Called once, after the application object is made and before
// the first window.
void installAccessibility();

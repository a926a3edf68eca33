#pragma once

// A key held down auto-repeats. Some window systems send each repeat as a release and a
// press, which the toolkit cannot always tell from real ones; most can be asked to send
// a held key as repeated presses and one release at the end instead. True where the
// window system will; one implementation per window system.
bool requestDetectableAutoRepeat();

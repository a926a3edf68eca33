/* What the tests' virtual input devices share: the connection to the compositor, the time
 * of their events, and the Unix socket on which tests send them commands. */
#ifndef VIRTUAL_INPUT_H
#define VIRTUAL_INPUT_H

#include <stdint.h>
#include <wayland-client.h>

/* The session's display and its first seat, once connectInput has found them. */
extern struct wl_display* inputDisplay;
extern struct wl_seat* inputSeat;

/* Connects to the session's compositor and binds its seat and the global that makes
 * devices of the given interface, in version 1; ends the program, with a message under
 * its name, where there is no such global. */
void* connectInput(const char* program, const struct wl_interface* manager);

/* Event times in milliseconds of the monotonic clock, as input devices give them. */
uint32_t eventTime(void);

/* Waits until the compositor has taken all sent so far. */
void settle(void);

/* What a device does with one command line: NULL once its events are sent, otherwise
 * what is wrong with the line. */
typedef const char* (*PerformCommand)(const char* line);

/* Lets go of what a test left pressed; false when nothing was. */
typedef int (*ReleaseAll)(void);

/* Listens on the socket at that path and serves the tests, one at a time, until the
 * compositor goes away: each command line is answered "ok" once the compositor has
 * taken its events. When a test goes away, releaseAll runs, so that the next test starts
 * clean. Returns the program's exit status. */
int serveCommands(const char* path, PerformCommand perform, ReleaseAll releaseAll);

#endif

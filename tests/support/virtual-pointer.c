/* A pointer of the tests' own on a wlroots compositor (sway), where no X server takes
 * XTEST input for native windows: a virtual pointer moved and clicked as a user's mouse
 * would be. Usage: virtual-pointer WIDTH HEIGHT SOCKET, with the size of the output
 * layout. The pointer stays for the whole session: on wlroots 0.15 a pointer that comes
 * and goes can crash the compositor when XWayland asks for it just after it went.
 *
 * Tests connect to the Unix socket SOCKET, one at a time, and send commands, one a line.
 * Each is answered "ok" once the compositor has taken it:
 *   move X Y   puts the pointer at a point of the layout, in its pixels
 *   down       presses the left button
 *   up         releases it
 * A button left pressed when a test goes away is released, so the next test starts clean.
 */
#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "virtual-input.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

static struct zwlr_virtual_pointer_v1* pointer;
static uint32_t width;
static uint32_t height;
static int pressed;

static void press(int down) {
    zwlr_virtual_pointer_v1_button(
        pointer, eventTime(), BTN_LEFT,
        down ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
    pressed = down;
}

static const char* perform(const char* line) {
    unsigned x = 0;
    unsigned y = 0;
    if (sscanf(line, "move %u %u", &x, &y) == 2) {
        zwlr_virtual_pointer_v1_motion_absolute(pointer, eventTime(), x, y, width, height);
    } else if (strcmp(line, "down") == 0 || strcmp(line, "up") == 0) {
        press(line[0] == 'd');
    } else {
        return "unknown command";
    }
    zwlr_virtual_pointer_v1_frame(pointer);
    return NULL;
}

static int releaseAll(void) {
    if (!pressed) {
        return 0;
    }
    press(0);
    zwlr_virtual_pointer_v1_frame(pointer);
    return 1;
}

int main(int argc, char* argv[]) {
    if (argc != 4) {
        fprintf(stderr, "usage: virtual-pointer WIDTH HEIGHT SOCKET\n");
        return 2;
    }
    width = (uint32_t)strtoul(argv[1], NULL, 10);
    height = (uint32_t)strtoul(argv[2], NULL, 10);
    struct zwlr_virtual_pointer_manager_v1* manager =
        connectInput("virtual-pointer", &zwlr_virtual_pointer_manager_v1_interface);
    pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager, inputSeat);
    settle();
    /* The socket appears only once the seat has the pointer: the session waits for it. */
    return serveCommands(argv[3], perform, releaseAll);
}

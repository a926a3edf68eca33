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
#include <errno.h>
#include <linux/input-event-codes.h>
#include <poll.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>
#include <wayland-client.h>

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

static struct zwlr_virtual_pointer_manager_v1* manager;
static struct wl_seat* seat;

static void announce(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                     uint32_t version) {
    (void)data;
    (void)version;
    if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
        manager = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
    } else if (strcmp(interface, wl_seat_interface.name) == 0 && !seat) {
        seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    }
}

static void withdraw(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registryListener = {announce, withdraw};

/* Event times in milliseconds, as input devices give them. */
static uint32_t now(void) {
    struct timespec time;
    clock_gettime(CLOCK_MONOTONIC, &time);
    return (uint32_t)(time.tv_sec * 1000 + time.tv_nsec / 1000000);
}

static struct wl_display* display;
static struct zwlr_virtual_pointer_v1* pointer;
static uint32_t width;
static uint32_t height;
static int pressed;

static void press(int down) {
    zwlr_virtual_pointer_v1_button(
        pointer, now(), BTN_LEFT,
        down ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
    pressed = down;
}

/* Sends a command's events; false for a line that is no command. */
static int perform(const char* line) {
    unsigned x = 0;
    unsigned y = 0;
    if (sscanf(line, "move %u %u", &x, &y) == 2) {
        zwlr_virtual_pointer_v1_motion_absolute(pointer, now(), x, y, width, height);
    } else if (strcmp(line, "down") == 0 || strcmp(line, "up") == 0) {
        press(line[0] == 'd');
    } else {
        return 0;
    }
    zwlr_virtual_pointer_v1_frame(pointer);
    return 1;
}

static void leave(void) {
    fprintf(stderr, "virtual-pointer: the compositor went away\n");
    exit(1);
}

/* Waits until the compositor has taken all sent so far. */
static void settle(void) {
    if (wl_display_roundtrip(display) < 0) {
        leave();
    }
}

static int listenOn(const char* path) {
    struct sockaddr_un address = {.sun_family = AF_UNIX};
    if (strlen(path) >= sizeof address.sun_path) {
        fprintf(stderr, "virtual-pointer: the socket's path is too long\n");
        return -1;
    }
    strcpy(address.sun_path, path);
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    if (listener < 0 || bind(listener, (struct sockaddr*)&address, sizeof address) < 0 ||
        listen(listener, 4) < 0) {
        perror("virtual-pointer: the socket");
        return -1;
    }
    return listener;
}

/* Takes what a test sent; false once the test has gone. */
static int serve(int client, char* line, size_t size, size_t* used) {
    const ssize_t count = read(client, line + *used, size - 1 - *used);
    if (count <= 0) {
        return 0;
    }
    *used += (size_t)count;
    line[*used] = '\0';
    char* end;
    while ((end = strchr(line, '\n')) != NULL) {
        *end = '\0';
        const char* answer = "ok\n";
        if (perform(line)) {
            settle();
        } else {
            answer = "unknown command\n";
        }
        if (send(client, answer, strlen(answer), MSG_NOSIGNAL) < 0) {
            return 0;
        }
        *used -= (size_t)(end + 1 - line);
        memmove(line, end + 1, *used + 1);
    }
    /* A line longer than any command ends the conversation. */
    return *used < size - 1;
}

int main(int argc, char* argv[]) {
    if (argc != 4) {
        fprintf(stderr, "usage: virtual-pointer WIDTH HEIGHT SOCKET\n");
        return 2;
    }
    width = (uint32_t)strtoul(argv[1], NULL, 10);
    height = (uint32_t)strtoul(argv[2], NULL, 10);
    display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "virtual-pointer: no Wayland display\n");
        return 1;
    }
    wl_registry_add_listener(wl_display_get_registry(display), &registryListener, NULL);
    wl_display_roundtrip(display);
    if (!manager || !seat) {
        fprintf(stderr, "virtual-pointer: the compositor offers no virtual pointers\n");
        return 1;
    }
    pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager, seat);
    settle();
    /* The socket appears only once the seat has the pointer: the session waits for it. */
    const int listener = listenOn(argv[3]);
    if (listener < 0) {
        return 1;
    }
    int client = -1;
    char line[128];
    size_t used = 0;
    for (;;) {
        /* The compositor's events are read while idle too, so that they never pile up. */
        struct pollfd watched[2] = {{wl_display_get_fd(display), POLLIN, 0},
                                    {client >= 0 ? client : listener, POLLIN, 0}};
        if (wl_display_dispatch_pending(display) < 0 ||
            (wl_display_flush(display) < 0 && errno != EAGAIN)) {
            leave();
        }
        if (poll(watched, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            perror("virtual-pointer: poll");
            return 1;
        }
        if (watched[0].revents && wl_display_dispatch(display) < 0) {
            /* At the session's end the compositor goes first; with no test here, no error. */
            if (client < 0) {
                return 0;
            }
            leave();
        }
        if (!watched[1].revents) {
            continue;
        }
        if (client < 0) {
            client = accept(listener, NULL, NULL);
            used = 0;
        } else if (!serve(client, line, sizeof line, &used)) {
            close(client);
            client = -1;
            if (pressed) {
                press(0);
                zwlr_virtual_pointer_v1_frame(pointer);
                settle();
            }
        }
    }
}

#include "virtual-input.h"

#include <errno.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

struct wl_display* inputDisplay;
struct wl_seat* inputSeat;

static const char* programName;
static const struct wl_interface* managerInterface;
static void* manager;

static void announce(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                     uint32_t version) {
    (void)data;
    (void)version;
    if (strcmp(interface, managerInterface->name) == 0) {
        manager = wl_registry_bind(registry, name, managerInterface, 1);
    } else if (strcmp(interface, wl_seat_interface.name) == 0 && !inputSeat) {
        inputSeat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    }
}

static void withdraw(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registryListener = {announce, withdraw};

void* connectInput(const char* program, const struct wl_interface* wanted) {
    programName = program;
    managerInterface = wanted;
    inputDisplay = wl_display_connect(NULL);
    if (!inputDisplay) {
        fprintf(stderr, "%s: no Wayland display\n", programName);
        exit(1);
    }
    wl_registry_add_listener(wl_display_get_registry(inputDisplay), &registryListener, NULL);
    wl_display_roundtrip(inputDisplay);
    if (!manager || !inputSeat) {
        fprintf(stderr, "%s: the compositor offers no %s\n", programName, wanted->name);
        exit(1);
    }
    return manager;
}

uint32_t eventTime(void) {
    struct timespec time;
    clock_gettime(CLOCK_MONOTONIC, &time);
    return (uint32_t)(time.tv_sec * 1000 + time.tv_nsec / 1000000);
}

static void leave(void) {
    fprintf(stderr, "%s: the compositor went away\n", programName);
    exit(1);
}

void settle(void) {
    if (wl_display_roundtrip(inputDisplay) < 0) {
        leave();
    }
}

static int listenOn(const char* path) {
    struct sockaddr_un address = {.sun_family = AF_UNIX};
    if (strlen(path) >= sizeof address.sun_path) {
        fprintf(stderr, "%s: the socket's path is too long\n", programName);
        return -1;
    }
    strcpy(address.sun_path, path);
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    if (listener < 0 || bind(listener, (struct sockaddr*)&address, sizeof address) < 0 ||
        listen(listener, 4) < 0) {
        fprintf(stderr, "%s: the socket: %s\n", programName, strerror(errno));
        return -1;
    }
    return listener;
}

/* Takes what a test sent; false once the test has gone. */
static int serve(int client, char* line, size_t size, size_t* used, PerformCommand perform) {
    const ssize_t count = read(client, line + *used, size - 1 - *used);
    if (count <= 0) {
        return 0;
    }
    *used += (size_t)count;
    line[*used] = '\0';
    char* end;
    while ((end = strchr(line, '\n')) != NULL) {
        *end = '\0';
        char answer[160];
        const char* wrong = perform(line);
        if (wrong) {
            snprintf(answer, sizeof answer, "%s\n", wrong);
        } else {
            settle();
            strcpy(answer, "ok\n");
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

int serveCommands(const char* path, PerformCommand perform, ReleaseAll releaseAll) {
    const int listener = listenOn(path);
    if (listener < 0) {
        return 1;
    }
    int client = -1;
    char line[128];
    size_t used = 0;
    for (;;) {
        /* The compositor's events are read while idle too, so that they never pile up. */
        struct pollfd watched[2] = {{wl_display_get_fd(inputDisplay), POLLIN, 0},
                                    {client >= 0 ? client : listener, POLLIN, 0}};
        if (wl_display_dispatch_pending(inputDisplay) < 0 ||
            (wl_display_flush(inputDisplay) < 0 && errno != EAGAIN)) {
            leave();
        }
        if (poll(watched, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            fprintf(stderr, "%s: poll: %s\n", programName, strerror(errno));
            return 1;
        }
        if (watched[0].revents && wl_display_dispatch(inputDisplay) < 0) {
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
        } else if (!serve(client, line, sizeof line, &used, perform)) {
            close(client);
            client = -1;
            if (releaseAll()) {
                settle();
            }
        }
    }
}

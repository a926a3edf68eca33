/* A keyboard of the tests' own on a wlroots compositor (sway): keys pressed and released
 * as on a user's keyboard, each event stamped with the moment it was sent, as a keyboard's
 * driver stamps it. Usage: virtual-keyboard SOCKET. The keyboard stays for the whole
 * session: a seat without a keyboard tells programs that it has none, and keys typed on a
 * keyboard that joins only for them reach a program only after that keyboard went again.
 *
 * The keymap is written here: each key of the table below gives one keysym, so that tests
 * name keys by their keysyms alone, as xdotool does on X11.
 *
 * Tests connect to the Unix socket SOCKET, one at a time, and send commands, one a line.
 * Each is answered "ok" once the compositor has taken its events:
 *   down KEYS         presses the keys, in order
 *   up KEYS           releases them, in the reverse order
 *   tap KEYS [HOLD]   presses them, and releases them HOLD milliseconds later (at once
 *                     without HOLD)
 * KEYS is a keysym's name, after modifiers joined to it by "+": "space", "shift+F11",
 * "ctrl+s". Keys left pressed when a test goes away are released.
 */
#define _GNU_SOURCE
#include <errno.h>
#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

#include "virtual-input.h"
#include "virtual-keyboard-unstable-v1-client-protocol.h"

struct Key {
    const char* keysym;
    uint32_t code; /* the evdev code; xkb's keycodes are these plus 8 */
    uint32_t modifier;
};

/* The modifiers' bits in the keymap's state: Shift, Lock and Control come first in xkb's
 * fixed order. */
enum { ShiftBit = 1, ControlBit = 4 };

static const struct Key keys[] = {
    {"Shift_L", KEY_LEFTSHIFT, ShiftBit},
    {"Control_L", KEY_LEFTCTRL, ControlBit},
    {"Escape", KEY_ESC, 0},
    {"Tab", KEY_TAB, 0},
    {"Return", KEY_ENTER, 0},
    {"BackSpace", KEY_BACKSPACE, 0},
    {"space", KEY_SPACE, 0},
    {"Delete", KEY_DELETE, 0},
    {"Home", KEY_HOME, 0},
    {"End", KEY_END, 0},
    {"F1", KEY_F1, 0},
    {"F2", KEY_F2, 0},
    {"F3", KEY_F3, 0},
    {"F4", KEY_F4, 0},
    {"F5", KEY_F5, 0},
    {"F6", KEY_F6, 0},
    {"F7", KEY_F7, 0},
    {"F8", KEY_F8, 0},
    {"F9", KEY_F9, 0},
    {"F10", KEY_F10, 0},
    {"F11", KEY_F11, 0},
    {"F12", KEY_F12, 0},
    {"a", KEY_A, 0},
    {"b", KEY_B, 0},
    {"c", KEY_C, 0},
    {"d", KEY_D, 0},
    {"e", KEY_E, 0},
    {"f", KEY_F, 0},
    {"g", KEY_G, 0},
    {"h", KEY_H, 0},
    {"i", KEY_I, 0},
    {"j", KEY_J, 0},
    {"k", KEY_K, 0},
    {"l", KEY_L, 0},
    {"m", KEY_M, 0},
    {"n", KEY_N, 0},
    {"o", KEY_O, 0},
    {"p", KEY_P, 0},
    {"q", KEY_Q, 0},
    {"r", KEY_R, 0},
    {"s", KEY_S, 0},
    {"t", KEY_T, 0},
    {"u", KEY_U, 0},
    {"v", KEY_V, 0},
    {"w", KEY_W, 0},
    {"x", KEY_X, 0},
    {"y", KEY_Y, 0},
    {"z", KEY_Z, 0},
    {"0", KEY_0, 0},
    {"1", KEY_1, 0},
    {"2", KEY_2, 0},
    {"3", KEY_3, 0},
    {"4", KEY_4, 0},
    {"5", KEY_5, 0},
    {"6", KEY_6, 0},
    {"7", KEY_7, 0},
    {"8", KEY_8, 0},
    {"9", KEY_9, 0},
};

enum { KeyCount = sizeof keys / sizeof keys[0], KeycodeOffset = 8, ChordLength = 4 };

static struct zwp_virtual_keyboard_v1* keyboard;
static int held[KeyCount];

/* The keymap in xkb's text form, in a file of its own: one keycode and one keysym per key
 * of the table. The types and the modifiers' rules are xkb's usual ones. */
static int writeKeymap(uint32_t* size) {
    const int file = memfd_create("keymap", MFD_CLOEXEC);
    if (file < 0) {
        return -1;
    }
    int failed = dprintf(file, "xkb_keymap {\nxkb_keycodes \"tests\" {\n") < 0;
    failed |= dprintf(file, "    minimum = 8;\n    maximum = 255;\n") < 0;
    for (size_t index = 0; index < KeyCount; ++index) {
        const uint32_t keycode = keys[index].code + KeycodeOffset;
        failed |= dprintf(file, "    <K%u> = %u;\n", keycode, keycode) < 0;
    }
    failed |= dprintf(file,
                      "};\n"
                      "xkb_types \"tests\" { include \"complete\" };\n"
                      "xkb_compatibility \"tests\" { include \"complete\" };\n"
                      "xkb_symbols \"tests\" {\n") < 0;
    for (size_t index = 0; index < KeyCount; ++index) {
        failed |= dprintf(file, "    key <K%u> { [ %s ] };\n", keys[index].code + KeycodeOffset,
                          keys[index].keysym) < 0;
    }
    failed |= dprintf(file,
                      "    modifier_map Shift { <K%u> };\n"
                      "    modifier_map Control { <K%u> };\n"
                      "};\n};\n",
                      KEY_LEFTSHIFT + KeycodeOffset, KEY_LEFTCTRL + KeycodeOffset) < 0;
    /* The compositor reads the keymap as a string that ends within the size given. */
    failed |= write(file, "", 1) != 1;
    const off_t end = lseek(file, 0, SEEK_CUR);
    if (failed || end <= 0) {
        close(file);
        return -1;
    }
    *size = (uint32_t)end;
    return file;
}

static uint32_t modifiers(void) {
    uint32_t state = 0;
    for (size_t index = 0; index < KeyCount; ++index) {
        if (held[index]) {
            state |= keys[index].modifier;
        }
    }
    return state;
}

static void press(size_t index, int down) {
    zwp_virtual_keyboard_v1_key(
        keyboard, eventTime(), keys[index].code,
        down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
    held[index] = down;
    if (keys[index].modifier) {
        zwp_virtual_keyboard_v1_modifiers(keyboard, modifiers(), 0, 0, 0);
    }
}

/* The table's index of a key named by its keysym, or by a modifier's short name. */
static int findKey(const char* name, size_t* index) {
    if (strcmp(name, "shift") == 0) {
        name = "Shift_L";
    } else if (strcmp(name, "ctrl") == 0) {
        name = "Control_L";
    }
    for (size_t candidate = 0; candidate < KeyCount; ++candidate) {
        if (strcmp(keys[candidate].keysym, name) == 0) {
            *index = candidate;
            return 1;
        }
    }
    return 0;
}

/* The keys of "shift+F11" and the like, in the order pressed; none for an unknown name. */
static size_t parseChord(char* names, size_t chord[ChordLength]) {
    size_t count = 0;
    char* rest = NULL;
    for (char* name = strtok_r(names, "+", &rest); name; name = strtok_r(NULL, "+", &rest)) {
        if (count == ChordLength || !findKey(name, &chord[count])) {
            return 0;
        }
        ++count;
    }
    return count;
}

/* A hold's milliseconds; false for what is no number. */
static int parseHold(const char* text, unsigned long* hold) {
    if (!text) {
        *hold = 0;
        return 1;
    }
    char* end = NULL;
    errno = 0;
    *hold = strtoul(text, &end, 10);
    return errno == 0 && end != text && *end == '\0' && text[0] != '-';
}

static void sleepFor(unsigned long milliseconds) {
    struct timespec duration = {.tv_sec = (time_t)(milliseconds / 1000),
                                .tv_nsec = (long)(milliseconds % 1000) * 1000000};
    while (nanosleep(&duration, &duration) < 0 && errno == EINTR) {
    }
}

static const char* perform(const char* line) {
    char words[128];
    snprintf(words, sizeof words, "%s", line);
    char* rest = NULL;
    const char* command = strtok_r(words, " ", &rest);
    char* names = strtok_r(NULL, " ", &rest);
    const char* holdText = strtok_r(NULL, " ", &rest);
    const int tap = command && strcmp(command, "tap") == 0;
    const int down = command && strcmp(command, "down") == 0;
    const int up = command && strcmp(command, "up") == 0;
    unsigned long hold = 0;
    if (!(tap || down || up) || !names || strtok_r(NULL, " ", &rest) || (holdText && !tap) ||
        !parseHold(holdText, &hold)) {
        return "unknown command";
    }
    size_t chord[ChordLength];
    const size_t count = parseChord(names, chord);
    if (count == 0) {
        return "unknown key";
    }
    if (tap || down) {
        for (size_t step = 0; step < count; ++step) {
            press(chord[step], 1);
        }
    }
    if (tap && hold > 0) {
        settle();
        sleepFor(hold);
    }
    if (tap || up) {
        for (size_t step = count; step > 0; --step) {
            press(chord[step - 1], 0);
        }
    }
    return NULL;
}

/* Other keys before the modifiers, as a user lets go of a chord. */
static int releaseAll(void) {
    int released = 0;
    for (int modifiersToo = 0; modifiersToo < 2; ++modifiersToo) {
        for (size_t index = 0; index < KeyCount; ++index) {
            if (held[index] && (keys[index].modifier != 0) == modifiersToo) {
                press(index, 0);
                released = 1;
            }
        }
    }
    return released;
}

int main(int argc, char* argv[]) {
    if (argc != 2) {
        fprintf(stderr, "usage: virtual-keyboard SOCKET\n");
        return 2;
    }
    struct zwp_virtual_keyboard_manager_v1* manager =
        connectInput("virtual-keyboard", &zwp_virtual_keyboard_manager_v1_interface);
    keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(manager, inputSeat);
    uint32_t size = 0;
    const int keymap = writeKeymap(&size);
    if (keymap < 0) {
        perror("virtual-keyboard: the keymap");
        return 1;
    }
    zwp_virtual_keyboard_v1_keymap(keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, keymap, size);
    settle();
    close(keymap);
    /* The socket appears only once the seat has the keyboard: the session waits for it. */
    return serveCommands(argv[1], perform, releaseAll);
}

# How a build's tests are run, with the one retry policy of every test run here; sourced
# by ./test and scripts/windows/test.
#
# A test that needs a display gets one more run when it fails; a test without one runs
# once, so that a flaky one shows. A test on a display depends on timing that a loaded
# machine does not keep: the X server's, its window manager's and, under Wine, Wine's own
# (Wine ends a program that takes over a second to exit, which a busy machine can make a
# passed test take). A real fault fails both runs. The tests that need a display are those
# labelled
# - x11 and e2e: they run on a private Xvfb with a window manager (tests/support/with-x11);
# - wine: every test of the Windows build, unit tests too, since under Wine each test
#   program runs as a Wine process on the X display, inside Wine's desktop, whatever Qt
#   platform it draws on (tests/CMakeLists.txt gives them the label).
DISPLAY_LABELS='x11|e2e|wine'

# run_tests BUILD_FOLDER [LABELS]: runs the tests of the build (those whose labels match
# the pattern LABELS, when given) by that policy, those without a display first. Both
# groups run whatever the first one gave; the status is a failure if any test failed.
run_tests() {
    local build=$1
    local chosen=()
    if [[ -n ${2:-} ]]; then
        chosen=(-L "$2")
    fi
    local status=0
    run_test_group "$build" "${chosen[@]}" -LE "$DISPLAY_LABELS" || status=$?
    run_test_group "$build" "${chosen[@]}" -L "$DISPLAY_LABELS" --repeat until-pass:2 ||
        status=$?
    return "$status"
}

# run_test_group BUILD_FOLDER CTEST_ARGUMENT...: one CTest run; a group without a test is
# left out, rather than have CTest report that it found none.
run_test_group() {
    local build=$1
    shift
    local listed
    listed=$(cd "$build" && ctest -N "$@") || return
    if [[ $listed != *"Total Tests: "[1-9]* ]]; then
        return 0
    fi
    (cd "$build" && ctest --output-on-failure -j "$(nproc)" "$@")
}

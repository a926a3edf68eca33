# How a build's tests are run, with the one retry policy of every test run here; sourced
# by ./test and scripts/windows/test.
#
# A test that needs a display gets one more run when it fails; a test without one runs
# once, so that a flaky one shows. A test on a display depends on timing that a loaded
# machine does not keep: the X server's, its window manager's and, under Wine, Wine's own
# (Wine ends a program that takes over a second to exit, which a busy machine can make a
# passed test take). A real fault fails both runs; a test that passes only on its second run
# is named after its group's run, so that it shows in a log that passed. The tests that need
# a display are those labelled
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
    local status=0
    (cd "$build" && ctest --output-on-failure -j "$(nproc)" "$@") || status=$?
    report_second_runs "$build/Testing/Temporary/LastTest.log"
    return "$status"
}

# report_second_runs CTEST_LOG: names each test that the CTest run of the log passed only
# on its second run. CTest's summary and its JUnit file give only a test's last result;
# its log has a block per run: the test's number and name, its start time, its output, its
# result. Runs are counted by the test's number, since two tests may share a name. The
# output may hold anything, even lines like the log's own, so the log is read in the order
# CTest writes it: the output runs from the "Output:" right after the start time to a line
# ending "<end of output>" that the test time follows, and the result comes after that.
report_second_runs() {
    [[ -f $1 ]] || return 0
    awk '
        in_output {
            if (output_ended && /^Test time = /) {
                in_output = 0
                result_next = 1
            }
            output_ended = /<end of output>$/
            next
        }
        started {
            started = 0
            if ($0 == "Output:") {
                in_output = 1
                output_ended = 0
                next
            }
        }
        /^[0-9]+\/[0-9]+ Test: / {
            number = $0
            sub(/\/.*$/, "", number)
            test = $0
            sub(/^[0-9]+\/[0-9]+ Test: /, "", test)
            next
        }
        /^".*" start time: / {
            runs[number]++
            started = 1
            next
        }
        result_next && /^Test / {
            result_next = 0
            if ($0 == "Test Passed." && runs[number] == 2) print "passed on its second run: " test
        }
    ' "$1"
}

#pragma once

// The faults that the saving copy injects into its own system calls, each asked for by
// setting the environment variable of that name.
namespace InjectedFaults {

// The flush of a regular file (fdatasync) fails with EIO.
inline constexpr char FailFileFlush[] = "TORVANE_FAIL_FILE_FSYNC";
// fsync of a folder fails with EIO.
inline constexpr char FailFolderFlush[] = "TORVANE_FAIL_FOLDER_FSYNC";
// The first write to a regular file stops half-way and the next fails with EINTR, as on
// a file system that lets a signal interrupt a write.
inline constexpr char InterruptWrite[] = "TORVANE_INTERRUPT_WRITE";
// Locks are refused with ENOLCK, as on a network share without its lock service.
inline constexpr char NoLocks[] = "TORVANE_NO_LOCKS";
// A descriptor that gets 'f' when the flush of a regular file begins and 'l' before a lock
// is waited for.
inline constexpr char ReportDescriptor[] = "TORVANE_REPORT_FD";
// A descriptor that the flush of a regular file reads to its end before going on, so that a
// test can hold a copy amid its flush.
inline constexpr char HoldDescriptor[] = "TORVANE_HOLD_FD";

}  // namespace InjectedFaults

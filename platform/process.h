#pragma once
// Starting other programs. A program is always started with an argument list: the program and
// each argument are separate words that no shell ever sees, so no file name or text can change
// what runs. Every routine returns the system's error number (errno), 0 on success.

#include <functional>
#include <string>
#include <vector>

namespace orva::platform {

// Finds a program: a name with a "/" is taken as it is, others are searched along PATH. path
// receives the program's file; ENOENT when there is none that may be run.
int findProgram(const std::string& name, std::string& path);

// Starts words[0] with the arguments words[1..] and does not wait; the program runs on by itself
// (it is not left as a child of this process). EINVAL for an empty list.
int startProgram(const std::vector<std::string>& words);

// Result of runProgram when the time-out passed while the program still ran.
inline constexpr int kRunTimedOut = -1;

// Starts a program and waits for it to end. With a negative time-out it waits as long as it
// takes, calling whileWaiting (when given) about every 100 ms; with a time-out of 0 or more
// seconds it returns kRunTimedOut once that time has passed (the program runs on). exitStatus,
// when given, receives the program's exit status when it ended (128 plus the signal's number when
// a signal ended it).
int runProgram(const std::vector<std::string>& words, int timeoutSeconds,
               const std::function<void()>& whileWaiting = {}, int* exitStatus = nullptr);

// A program started to run on while this process goes on, watched for its end.
struct WatchedProgram {
  int process = 0;  // its process id
  // Readable once it has ended (a process descriptor); -1 where there is none, or once the caller
  // has taken it over.
  int endDescriptor = -1;
};

// Starts a program from its argument list without waiting for it; it stays this process's child
// until watchedProgramEnded reaps it.
int startWatchedProgram(const std::vector<std::string>& words, WatchedProgram& program);

// 0 when the program has ended: it is reaped, its descriptor (if still held) closed and exitStatus
// set (128 plus the signal's number when a signal ended it); EAGAIN while it runs; else the wait's
// error (the descriptor closed then too).
int watchedProgramEnded(WatchedProgram& program, int& exitStatus);

// Starts a program and waits, without a time-out, until it ends or the wait is cancelled: every
// 100 ms or so whileWaiting runs, then cancelled is asked; when it answers true the program is
// ended (SIGTERM) and ECANCELED returned. exitStatus receives the program's exit status, 128 plus
// the signal's number when a signal ended it.
int runProgramToEnd(const std::vector<std::string>& words, const std::function<void()>& whileWaiting,
                    const std::function<bool()>& cancelled, int& exitStatus);

}  // namespace orva::platform

/*
 * Ignores SIGXFSZ so writes past the file-size limit fail instead.
 */
#include "file_size_signal.h"

#include <csignal>

void FailWritesBeyondFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

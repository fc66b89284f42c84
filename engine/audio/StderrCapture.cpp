/*
 * Swaps the process's stderr descriptor for a temporary file and later swaps it back and reads the
 * file. A valid savedFd_ marks a running capture, so Take works once and the destructor can call
 * it again.
 */
#include "engine/audio/StderrCapture.h"

#include <cstdio>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#define AURA_HAS_POSIX_FDS 1
#endif

namespace engine {

StderrCapture::StderrCapture() {
#ifdef AURA_HAS_POSIX_FDS
    // Sends text buffered earlier to the real stderr before the swap.
    std::fflush(stderr);
    std::FILE* file = std::tmpfile();
    if (!file) return;
    captureFd_ = dup(fileno(file));
    std::fclose(file);  // the duplicate keeps the unlinked file open
    if (captureFd_ < 0) return;
    savedFd_ = dup(STDERR_FILENO);
    if (savedFd_ < 0 || dup2(captureFd_, STDERR_FILENO) < 0) {
        if (savedFd_ >= 0) close(savedFd_);
        close(captureFd_);
        savedFd_ = captureFd_ = -1;
    }
#endif
}

StderrCapture::~StderrCapture() { Take(); }

std::string StderrCapture::Take() {
    std::string text;
#ifdef AURA_HAS_POSIX_FDS
    if (savedFd_ < 0) return text;
    std::fflush(stderr);
    dup2(savedFd_, STDERR_FILENO);
    close(savedFd_);
    savedFd_ = -1;
    // Descriptors made by dup share one file offset, which the writes left at the end.
    if (lseek(captureFd_, 0, SEEK_SET) == 0) {
        char chunk[4096];
        ssize_t got = 0;
        while ((got = read(captureFd_, chunk, sizeof chunk)) > 0) text.append(chunk, static_cast<std::size_t>(got));
    }
    close(captureFd_);
    captureFd_ = -1;
#endif
    return text;
}

}  // namespace engine

/*
 * Sends each log line to one sink: the innermost live LogCapture if there is one, otherwise
 * stderr. The level functions and both Exception forms end in Write, which makes that choice. Each
 * capture remembers the one it replaces in outer, so together they form a stack.
 */
#include "Engine/Core/Log.h"

#include <cstdio>

namespace engine {
namespace {
LogCapture*& CurrentCapture() {
    static LogCapture* capture = nullptr;
    return capture;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    return "log";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (LogCapture* capture = CurrentCapture()) {
        capture->entries.push_back({level, std::string(text)});
        return;
    }
    // A string_view need not end in a null character, so its length is passed along.
    std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }
void Log::Exception(const std::exception& error) { Write(LogLevel::Exception, error.what()); }

void Log::Exception(std::exception_ptr error) {
    try {
        // Rethrowing is how the type behind the pointer is found; error must not be null.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Exception(e);
    } catch (...) {
        Write(LogLevel::Exception, "unknown exception");
    }
}

LogCapture::LogCapture() : outer(CurrentCapture()) { CurrentCapture() = this; }
// Captures must end in the reverse order of their creation, as nested scopes do, for outer to be
// the right one to restore.
LogCapture::~LogCapture() { CurrentCapture() = outer; }

int LogCapture::Count(LogLevel level, std::string_view part) const {
    int count = 0;
    for (const LogEntry& entry : entries)
        if (entry.level == level && entry.text.find(part) != std::string::npos) ++count;
    return count;
}

}  // namespace engine

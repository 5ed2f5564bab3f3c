// The engine's log: information, warnings, errors and exceptions, with a capturing sink for tests.
#pragma once
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level;
    std::string text;
};

namespace Log {
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
// Logs an exception with its message; used for failures of hooks, handlers and flows.
void Exception(const std::exception& error);
void Exception(std::exception_ptr error);
void Write(LogLevel level, std::string_view text);
}  // namespace Log

// While alive, every log line is recorded here instead of printed. Captures nest: the innermost records.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries; }
    // Number of entries of a level whose text contains `part` (all texts when empty).
    int Count(LogLevel level, std::string_view part = {}) const;
    bool Contains(LogLevel level, std::string_view part) const { return Count(level, part) > 0; }
    void Clear() { entries.clear(); }

private:
    friend void Log::Write(LogLevel, std::string_view);
    std::vector<LogEntry> entries;
    LogCapture* outer;
};

}  // namespace engine

// The publisher layer's logger. It tags each line with the file and the operation that wrote it.
#pragma once

#include <string>

namespace dralm::LogTool {

enum class Color { none, red, yellow, green, blue, lightblue, purple, silver };

/// Switches this logger, which is off until then, and the engine's whole log with it.
void Init(bool logFlg);

void DebugLog(const std::string& log, Color color = Color::none,
              const char* path = __builtin_FILE(), const char* name = __builtin_FUNCTION());
void Error(const std::string& log, const char* path = __builtin_FILE(),
           const char* name = __builtin_FUNCTION());

}  // namespace dralm::LogTool

/*
 * Writes tagged lines to the engine's log while one flag, set by Init, is on. DebugLog and Error
 * both build the line with Tagged, and DebugLog then wraps it in a colour. Until Init(true) both
 * drop their text.
 */
#include "services/utilities/LogTool.h"

#include <array>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/LogSwitch.h"
#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"

namespace dralm::LogTool {
namespace {

// Indexed by the value of Color, so the order here must follow that enum.
constexpr std::array m_colorS{
    "{0}",
    "<color=#ff0000>{0}</color>",
    "<color=#ffff00ff>{0}</color>",
    "<color=#008000ff>{0}</color>",
    "<color=#0000ffff>{0}</color>",
    "<color=#add8e6ff>{0}</color>",
    "<color=#800080ff>{0}</color>",
    "<color=#c0c0c0ff>{0}</color>",
    "{0}",
};

PerRun<bool> g_logFlg;

// Path "a/b/Shop.cpp", name "Buy" and text "ok" give "[Shop.cpp_Buy]:ok". A null path counts as
// empty.
std::string Tagged(const std::string& log, const char* path, const char* name) {
    return Format("[{0}_{1}]:{2}", Split(path ? path : "", "/").back(), name, log);
}

}  // namespace

void Init(bool logFlg) {
    *g_logFlg = logFlg;
    Log::SetEnabled(logFlg);
}

void DebugLog(const std::string& log, Color color, const char* path, const char* name) {
    if (*g_logFlg) {
        // The finished line goes in as an argument, not as part of the pattern; at() throws for a
        // colour outside the table.
        Log::Info(Format(m_colorS.at(static_cast<std::size_t>(color)), Tagged(log, path, name)));
    }
}

void Error(const std::string& log, const char* path, const char* name) {
    if (*g_logFlg) {
        Log::Error((path ? "" : "Error!!! ") + Tagged(log, path, name));
    }
}

}  // namespace dralm::LogTool

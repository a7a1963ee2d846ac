#pragma once

#include <span>

#include "engine/core/DateTime.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Transform.h"
#include "frame/root/Singleton.h"
#include "frame/utilities/TreeEnumerator.h"

namespace dralm {

/// Where a call was written, taken as a default argument. It stands for std::source_location,
/// which libstdc++ 12 offers to g++ alone.
class CallSite {
public:
    static constexpr CallSite Here(const char* file = __builtin_FILE(), int line = __builtin_LINE(),
                                   const char* function = __builtin_FUNCTION()) {
        return CallSite(file, line, function);
    }
    constexpr const char* File() const { return m_file; }
    constexpr int Line() const { return m_line; }
    constexpr const char* Function() const { return m_function; }

private:
    constexpr CallSite(const char* file, int line, const char* function)
        : m_file(file), m_line(line), m_function(function) {}

    const char* m_file;
    int m_line;
    const char* m_function;
};

/// The general toolbox. It has no state, so its operations need no instance.
class Utility : public Singleton<Utility> {
public:
    using Objects = std::vector<Ref<SceneObject>>;
    using Caller = CallSite;

    // Trees of objects

    /// Appends all descendants, hidden ones too, depth first.
    static void GetChildStageObjects(Ref<SceneObject> go, Objects& ret);
    static TreeEnumerator GetStageObjAllChildEnumerator(Ref<SceneObject> go) { return {go, false}; }
    static TreeEnumerator GetStageObjTreeEnumerator(Ref<SceneObject> go) { return {go, true}; }
    static Ref<SceneObject> GetStageObjRoot(Ref<SceneObject> obj);
    /// `paths` becomes the chain from the root down to the object.
    static Ref<SceneObject> GetStageObjRoot(Ref<SceneObject> obj, Objects& paths);
    /// `path` becomes "A/B/C/".
    static Ref<SceneObject> GetStageObjRoot(Ref<SceneObject> obj, std::string& path);
    /// The object itself or the first shown one below it.
    static Ref<SceneObject> GetStageObjectForName(Ref<SceneObject> obj, std::string_view name);
    static void MoveToLayer(Ref<Transform> root, int layer);

    // Hashes, in upper-case hexadecimal

    /// Empty when there is no such file, or, with an error in the log, when it cannot be read.
    static std::string MD5Hash(const std::string& path);
    static std::string MD5HashString(std::string_view str);

    // Texts

    /// The text of a zero-terminated field, without emoji.
    static std::string TdrBytesToString(std::span<const char> bytes);
    /// Writes no terminating zero. Throws when the text does not fit.
    static void StringToTdrBytes(std::span<char> bytes, std::string_view str);
    /// In columns: each UTF-16 unit before a NUL takes one, or from U+0100 on two.
    static int GetStringVisualLength(std::string_view str);
    /// The longest beginning of whole characters that fits in so many columns.
    static std::string GetCutString(std::string_view inputstring, int maxLen);
    /// The same, with room left for the "..." that then follows.
    static std::string GetCutStringEx(std::string_view inputstring, int maxLen);
    /// Removes everything in square brackets.
    static std::string RemoveTextColorTag(std::string s);
    /// "#ff7f00".
    static std::string ToHexColor(Color color);
    static std::string GetKeyString(KeyCode key);

    // Times. The server counts seconds from 1970-01-01 08:00:00.

    static DateTime ServerTimeToLocalTime(std::uint32_t nTime);
    static std::uint32_t LocalTimeToServerTime(DateTime LocalTime);
    /// Seconds as "27:46:40".
    static std::string ConvertTimeStr(int time);
    static std::string GetRemindTime(int time) { return ConvertTimeStr(time); }
    /// Whole seconds since 1970 in universal time.
    static std::string GetTimeStamp();

    // Files and diagnostics

    /// 0 when there is no such file.
    static std::int64_t GetFileSize(const std::string& filePath);
    static std::string GetCodePos(Caller at = Caller::Here());
    static int GetLineNum(Caller at = Caller::Here()) { return at.Line(); }
    static std::string GetFileName(Caller at = Caller::Here()) { return at.File(); }
    static std::string GetFuncName(Caller at = Caller::Here()) { return at.Function(); }
    /// Of the first network interface that has one; else empty.
    static std::string GetMacAddress();

    // Geometry

    /// In degrees; clockwise is positive.
    static float VectorAngle(Vec2 from, Vec2 to);
    /// Where the line from the origin through the point meets the plane z = `destZ`.
    static Vec3 GetCastPosition(const Vec3& Pos, float destZ);
    /// The point ahead of the node by half the depth of its last renderer, times the ratio.
    static Vec3 GetBodyHeadPos(Ref<Transform> trans, float scaleRatio);
    /// Does nothing: the tools draw with the game's own shaders.
    static void ResetShaderInEditor(Ref<SceneObject> /*go*/) {}
};

}  // namespace dralm

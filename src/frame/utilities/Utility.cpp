#include "frame/utilities/Utility.h"

#include <filesystem>
#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>

#include "engine/core/Owned.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "frame/crypto/Digest.h"
#include "frame/files/ByteStream.h"
#include "frame/log/Debugger.h"
#include "frame/utilities/CommonHelper.h"

namespace dralm {
namespace {

constexpr std::pair<KeyCode, std::string_view> KeyLabels[] = {
    {KeyCode::KeypadPoint, "Keypad."},
    {KeyCode::KeypadDivide, "Keypad/"},
    {KeyCode::KeypadMultiply, "Keypad*"},
    {KeyCode::KeypadMinus, "Keypad-"},
    {KeyCode::KeypadPlus, "Keypad+"},
    {KeyCode::KeypadEquals, "Keypad="},
    {KeyCode::Up, "↑"},
    {KeyCode::Down, "↓"},
    {KeyCode::Right, "→"},
    {KeyCode::Left, "←"},
    {KeyCode::RightShift, "RShift"},
    {KeyCode::LeftShift, "LShift"},
    {KeyCode::LeftControl, "LCtrl"},
    {KeyCode::RightAlt, "RAlt"},
    {KeyCode::LeftAlt, "LAlt"},
    {KeyCode::MouseLeft, "LeftMouse"},
    {KeyCode::MouseRight, "RightMouse"},
    {KeyCode::MouseMiddle, "MidMouse"},
};

DateTime ServerEpoch() {
    return {1970, 1, 1, 8};
}

bool IsFile(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

bool IsEmoji(char32_t character) {
    return character >= 0x1F300 && character <= 0x1F6FF;
}

std::u32string CharactersBeforeNul(std::string_view text) {
    return DecodeUtf8(text.substr(0, text.find('\0')));
}

int Columns(char32_t character) {
    if (character > 0xFFFF) {
        return 4;  // two UTF-16 units
    }
    return character >= 256 ? 2 : 1;
}

std::string HardwareAddress(const ifaddrs& entry) {
    if (!entry.ifa_addr || entry.ifa_addr->sa_family != AF_PACKET ||
        (entry.ifa_flags & IFF_LOOPBACK)) {
        return "";
    }
    const auto* link = reinterpret_cast<const sockaddr_ll*>(entry.ifa_addr);
    return Digest::ToHex({reinterpret_cast<const char*>(link->sll_addr),
                          std::min<std::size_t>(link->sll_halen, sizeof link->sll_addr)});
}

}  // namespace

void Utility::GetChildStageObjects(Ref<SceneObject> go, Objects& ret) {
    const std::vector<SceneObject*> objects = go->SelfAndDescendants();
    ret.insert(ret.end(), objects.begin() + 1, objects.end());
}

Ref<SceneObject> Utility::GetStageObjRoot(Ref<SceneObject> obj) {
    while (obj->Parent()) {
        obj = obj->Parent();
    }
    return obj;
}

Ref<SceneObject> Utility::GetStageObjRoot(Ref<SceneObject> obj, Objects& paths) {
    paths = {obj};
    while (const Ref<SceneObject> parent = paths.front()->Parent()) {
        paths.insert(paths.begin(), parent);
    }
    return paths.front();
}

Ref<SceneObject> Utility::GetStageObjRoot(Ref<SceneObject> obj, std::string& path) {
    path = obj->Path() + "/";
    return GetStageObjRoot(obj);
}

Ref<SceneObject> Utility::GetStageObjectForName(Ref<SceneObject> obj, std::string_view name) {
    const std::vector<SceneObject*> objects = obj->SelfAndDescendants(false);
    const auto found = std::ranges::find(objects, name, &SceneObject::Name);
    return found == objects.end() ? nullptr : *found;
}

void Utility::MoveToLayer(Ref<Transform> root, int layer) {
    CommonHelper::SetTransfromLayer(root, layer);
}

std::string Utility::MD5Hash(const std::string& path) {
    try {
        return IsFile(path) ? MD5HashString(FileReadStream(path).ReadToEnd()) : "";
    } catch (const std::exception& exception) {
        Debugger::LogError("File is Error: {0} {1}", path, exception);
        return "";
    }
}

std::string Utility::MD5HashString(std::string_view str) {
    return Digest::ToHex(Digest::Md5(str));
}

std::string Utility::TdrBytesToString(std::span<const char> bytes) {
    std::u32string characters = CharactersBeforeNul({bytes.data(), bytes.size()});
    std::erase_if(characters, IsEmoji);
    return EncodeUtf8(characters);
}

void Utility::StringToTdrBytes(std::span<char> bytes, std::string_view str) {
    if (!bytes.data()) {
        return;
    }
    if (str.size() > bytes.size()) {
        throw std::length_error("the text is longer than its field");
    }
    std::ranges::copy(str, bytes.begin());
}

int Utility::GetStringVisualLength(std::string_view str) {
    int length = 0;
    for (const char32_t character : CharactersBeforeNul(str)) {
        length += Columns(character);
    }
    return length;
}

std::string Utility::GetCutString(std::string_view inputstring, int maxLen) {
    int length = GetStringVisualLength(inputstring);
    if (length <= maxLen) {
        return std::string(inputstring);
    }
    std::u32string characters = CharactersBeforeNul(inputstring);
    while (length > maxLen && !characters.empty()) {
        length -= Columns(characters.back());
        characters.pop_back();
    }
    return EncodeUtf8(characters);
}

std::string Utility::GetCutStringEx(std::string_view inputstring, int maxLen) {
    if (maxLen < 0) {
        return "";
    }
    if (GetStringVisualLength(inputstring) <= maxLen) {
        return std::string(inputstring);
    }
    return GetCutString(inputstring, std::max(maxLen / 2 * 2 - 2, 0)) + "...";
}

std::string Utility::RemoveTextColorTag(std::string s) {
    for (std::size_t open = s.find('['); open != s.npos; open = s.find('[', open)) {
        const std::size_t close = s.find(']', open);
        if (close == s.npos) {
            break;
        }
        s.erase(open, close - open + 1);
    }
    return s;
}

std::string Utility::ToHexColor(Color color) {
    const auto digits = [](float channel) { return ToText(TruncateToInt(channel * 255), "x2"); };
    return Format("#{0}{1}{2}", digits(color.r), digits(color.g), digits(color.b));
}

std::string Utility::GetKeyString(KeyCode key) {
    const int code = static_cast<int>(key);
    if ((code >= '!' && code <= '@' && key != KeyCode::Percent) || (code >= '[' && code <= '`')) {
        return ToText(static_cast<char>(code));
    }
    for (const auto& [labelled, label] : KeyLabels) {
        if (labelled == key) {
            return std::string(label);
        }
    }
    return EnumName(key);
}

DateTime Utility::ServerTimeToLocalTime(std::uint32_t nTime) {
    return DateTime(ServerEpoch().Ticks() + nTime * DateTime::TicksPerSecond);
}

std::uint32_t Utility::LocalTimeToServerTime(DateTime LocalTime) {
    const std::int64_t ticks = LocalTime.Ticks() - ServerEpoch().Ticks();
    return static_cast<std::uint32_t>(ticks / DateTime::TicksPerSecond);
}

std::string Utility::ConvertTimeStr(int time) {
    return Format("{0:D2}:{1:D2}:{2:D2}", time / 3600, time / 60 % 60, time % 60);
}

std::string Utility::GetTimeStamp() {
    return ToText(TruncateToLong(std::nearbyint(Time::UtcNow().SecondsSince(DateTime::Epoch()))));
}

std::int64_t Utility::GetFileSize(const std::string& filePath) {
    return IsFile(filePath) ? FileReadStream(filePath).Length() : 0;
}

std::string Utility::GetCodePos(Caller at) {
    return Format("{0}: {1}", at.File(), at.Line());
}

std::string Utility::GetMacAddress() {
    ifaddrs* entry = nullptr;
    const Owned<ifaddrs, freeifaddrs> list(getifaddrs(&entry) == 0 ? entry : nullptr);
    std::string address;
    for (entry = list.get(); entry; entry = entry->ifa_next) {
        address = HardwareAddress(*entry);
        if (!address.empty() || std::string_view(entry->ifa_name) == "en0") {
            break;
        }
    }
    Debugger::Log("Mac Address = {0}", address);
    return address;
}

float Utility::VectorAngle(Vec2 from, Vec2 to) {
    const float angle = AngleBetween(Vec3(from, 0), Vec3(to, 0));
    return from.x * to.y - from.y * to.x > 0 ? -angle : angle;
}

Vec3 Utility::GetCastPosition(const Vec3& Pos, float destZ) {
    return {Pos.x * destZ / Pos.z, Pos.y * destZ / Pos.z, destZ};
}

Vec3 Utility::GetBodyHeadPos(Ref<Transform> trans, float scaleRatio) {
    if (!trans) {
        return {};
    }
    const std::vector<Ref<Renderer>> renderers = trans->GetComponentsInChildren<Renderer>(true);
    const float half = renderers.empty() ? 0 : renderers.back()->Bounds().Size().z / 2;
    return trans->ToWorld({0, 0, half / trans->WorldScale().y * scaleRatio});
}

}  // namespace dralm

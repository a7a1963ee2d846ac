/*
 * Passes numbered messages to the host's activity and hands the host's answers to listeners.
 * Outgoing requests go through SendMessageToAndroid, while readiness questions and the channel
 * name are asked directly and answered at once. Incoming text arrives at
 * recieveMessageFromAndroid, is read as JSON, and Dowork picks the listener by number. Results
 * therefore come back on a separate path from the request, and a listener has to be set beforehand
 * or its result is dropped.
 */
#include "services/channel/VostReceive.h"

#include "engine/core/Strings.h"
#include "engine/platform/Host.h"
#include "engine/scene/Operations.h"
#include "engine/scene/Scenes.h"
#include "services/utilities/JsonObject.h"

namespace dralm {
namespace {

HostObject Activity() {
    return HostObject(Host::Activity);
}

/// A JSON object from the host. Asking for what it lacks throws.
class Message {
public:
    explicit Message(const std::string& json) : m_members(JsonObject::Read(json)) {}

    // A text that gave no members fails here just like a missing name, so callers have one error
    // to deal with. The reference points into this Message and is good only while the Message
    // lives.
    const std::string& Text(const std::string& name) const {
        if (!m_members || !m_members->contains(name)) {
            throw std::invalid_argument("the host's message has no member " + name);
        }
        return m_members->at(name);
    }

    // A member that is present but does not parse as an integer throws too, so no default number
    // can slip into a message type or a prop count.
    int Number(const std::string& name) const {
        const std::optional<int> number = ParseInt(Text(name));
        if (!number) {
            throw std::invalid_argument("the host's message has no integer " + name);
        }
        return *number;
    }

private:
    std::optional<JsonObject::Members> m_members;
};

}  // namespace

DRALM_COMPONENT(VostReceive);

Ref<VostReceive> VostReceive::GetInstance() {
    // The object is looked up by name on each call, so a missing object sets the cached reference
    // back to null, and callers must be ready for null.
    const Ref<SceneObject> object = Scenes::FindObject(ObjectName);
    instance = object ? object->GetComponent<VostReceive>() : nullptr;
    return instance;
}

void VostReceive::Expose(Operations& operations) {
    operations("recieveMessageFromAndroid", this, &VostReceive::recieveMessageFromAndroid);
}

void VostReceive::OnCreate() {
    // The host addresses the bridge by this name and GetInstance searches for it, so renaming the
    // object cuts off both.
    Object().SetName(ObjectName);
    Object().KeepAcrossLoads();
}

void VostReceive::SendMessageToAndroid(SendAndroid type, const std::string& msg) {
    Activity().Call("ReciveMessageFromGlimt", static_cast<int>(type), msg);
}

void VostReceive::Login() {
    SendMessageToAndroid(SendAndroid::Login);
    Log::Info("Glimt调用登录");
}

void VostReceive::ShowInters() {
    // When none is ready the request is dropped without a word to the caller; ShowReward reports
    // the same case by its result.
    if (getIntersFlag()) {
        SendMessageToAndroid(SendAndroid::ShowInterVideo);
    }
}

bool VostReceive::ShowReward() {
    if (!getVideoFlag()) {
        return false;
    }
    SendMessageToAndroid(SendAndroid::ShowRewardedVideo);
    // True means only that the request went out. The outcome arrives later as onResult and goes to
    // adListener.
    return true;
}

bool VostReceive::getIntersFlag() const {
    return Activity().Ask<bool>("getIntersFlag");
}

bool VostReceive::getVideoFlag() const {
    return Activity().Ask<bool>("getVideoFlag");
}

bool VostReceive::getBigNativeFlag() const {
    return Activity().Ask<bool>("getBigNativeFlag");
}

std::string VostReceive::getChannelName() const {
    return Activity().Ask<std::string>("reqeustChannelValue");
}

bool VostReceive::isSupportExit() const {
    return Activity().Ask<bool>("isSupportExit");
}

void VostReceive::recieveMessageFromAndroid(const std::string& data) {
    const Message message(data);
    // The enum has a fixed underlying type, so an unlisted number is still a valid value; 5, for
    // one, matches no case in Dowork and does nothing.
    const auto type = static_cast<FromAndroid>(message.Number("type"));
    Dowork(type, message.Text("msg"));
}

void VostReceive::Dowork(FromAndroid type, const std::string& msg) {
    switch (type) {
    case FromAndroid::InitSDKSuccessful:
        TellLoginListener("Glimt InitSDKSuccessful ================================= WexlSDK "
                          "=============================== 调用成功",
                          &LoginListener::InitSDKSuccessful);
        break;
    case FromAndroid::InitSDKFail:
        TellLoginListener("Glimt InitSDKFail ================================= WexlSDK "
                          "=============================== 调用失败",
                          &LoginListener::InitSDKFail);
        break;
    case FromAndroid::LoginSuccess:
        TellLoginListener("Glimt "
                          "LoginSuccess=================================WexlSDK===================="
                          "===========调用成功",
                          &LoginListener::LoginSuccess);
        break;
    case FromAndroid::LoginFail:
        TellLoginListener("Glimt "
                          "LoginFail====================================WexlSDK===================="
                          "===========调用失败",
                          &LoginListener::LoginFail);
        break;
    case FromAndroid::onRedeemResult: {
        // For a gift, msg is itself a JSON object, nested as text inside the outer message. Its
        // members are read before the listener is checked, so a malformed gift throws even when
        // nobody listens.
        const Message gift(msg);
        const int propNumber = gift.Number("propNumber");
        const std::string& propType = gift.Text("propType");
        const std::string& text = gift.Text("msg");
        if (giftListener) {
            giftListener->onRedeemResult(propNumber, propType, text);
        }
        break;
    }
    case FromAndroid::onResult:
        if (adListener) {
            adListener->RewardVideo(msg);
        }
        break;
    case FromAndroid::onResourceResult:
        if (queryGameDataListener) {
            queryGameDataListener->onResourceResult(msg);
        }
        break;
    case FromAndroid::Exit:
        break;
    }
}

// The line is logged whether or not a listener is set, so the log shows the host's answer even
// when it goes nowhere.
void VostReceive::TellLoginListener(const std::string& line, void (LoginListener::*operation)()) {
    Log::Info(line);
    if (loginListener) {
        (loginListener.Get()->*operation)();
    }
}

}  // namespace dralm

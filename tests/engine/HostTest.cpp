/*
 * Checks both directions of the bridge to the host: a call gets its answer on the spot, while a
 * message posted back reaches a scene object's exposed operation only once frames run.
 */
#include "engine/platform/Host.h"

#include "engine/scene/Operations.h"
#include "support/EngineTest.h"

namespace dralm {
namespace {

struct EchoHost final : Host {
    HostValue Call(const HostCall& call) override {
        Post("Inbox", call.method, call.target);
        return call.arguments.at(0);
    }
};

class Inbox final : public Component {
public:
    void Expose(Operations& operations) override { operations("Receive", this, &Inbox::Receive); }
    void Receive(const std::string& text) { received += text; }

    std::string received;
};

using HostTest = EngineTest;

TEST_F(HostTest, CallsAreAnsweredAtOnceAndMessagesInTheNextFrame) {
    const Ref<Inbox> inbox = SceneObject::Create("Inbox")->AddComponent<Inbox>();
    EXPECT_FALSE(HostObject("A").Ask<bool>("Receive", true));

    Host::Install(std::make_shared<EchoHost>());
    EXPECT_EQ(HostObject("B").Ask<std::string>("Receive", "text"), "text");
    EXPECT_EQ(HostObject("C").Ask<int>("Unknown", 7), 7);
    EXPECT_EQ(HostObject("D").Ask<int>("Receive", "no number"), 0);
    EXPECT_EQ(inbox->received, "");
    RunFrames(2);
    // A is missing because no host was installed yet, and C because Inbox exposes no "Unknown",
    // which is logged instead.
    EXPECT_EQ(inbox->received, "BD");
    EXPECT_EQ(CountLogged("Inbox.Unknown"), 1);
}

}  // namespace
}  // namespace dralm

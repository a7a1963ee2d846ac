/*
 * Outgoing calls reach whichever host is installed, while incoming messages are queued by Post and
 * sent on by name in the engine's Messages phase. Both the host and the queue are kept per run.
 */
#include "engine/platform/Host.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"

namespace dralm {
namespace {

struct InstalledHost {
    std::shared_ptr<Host> host = std::make_shared<Host>();
};

struct Message {
    std::string objectName;
    std::string operation;
    std::string argument;
};

struct Mailbox : Tracked {
    Mailbox() { Engine::At(Phase::Messages).Add(this, &Mailbox::Deliver); }

    void Deliver() {
        // The queue is emptied before the first delivery, so a message posted by a receiver waits
        // for the next round and cannot disturb this loop.
        for (const Message& message : std::exchange(messages, {})) {
            Guarded([&] {
                const Ref<SceneObject> receiver = Scenes::FindObject(message.objectName);
                if (!receiver || !receiver->Send(message.operation, message.argument)) {
                    Log::Warning("Nothing receives the host's message " + message.objectName + "." +
                                 message.operation);
                }
            });
        }
    }

    std::vector<Message> messages;
};

PerRun<InstalledHost> g_installed;
PerRun<Mailbox> g_mailbox;

}  // namespace

Host& Host::Current() {
    return *g_installed->host;
}

void Host::Install(std::shared_ptr<Host> host) {
    // Null is replaced by a plain Host, so Current can dereference the pointer without a test.
    g_installed->host = host ? std::move(host) : std::make_shared<Host>();
}

void Host::Post(std::string objectName, std::string operation, std::string argument) {
    g_mailbox->messages.push_back(
        {std::move(objectName), std::move(operation), std::move(argument)});
}

}  // namespace dralm

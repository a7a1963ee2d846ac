#pragma once

#include <deque>
#include <gmock/gmock.h>

#include "app/Launch.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "services/analytics/GameDataSDKBase.h"
#include "support/EngineTest.h"
#include "support/Pointing.h"

namespace dralm {

using Lines = std::vector<std::string>;

/// Writes down each call as "method(arguments)", and answers by the method's name.
class ScriptedHost final : public Host {
public:
    bool Offers(const std::string&) const override { return offersClasses; }

    HostValue Call(const HostCall& call) override {
        Lines arguments;
        for (const HostValue& argument : call.arguments) {
            const std::string text = EventArgs{"", argument}.ValueText();
            arguments.push_back(std::holds_alternative<std::string>(argument) ? "'" + text + "'"
                                                                              : text);
        }
        m_calls[call.target].push_back(call.method + "(" + Join(arguments, ",") + ")");

        std::deque<HostValue>& left = answers[call.method];
        const HostValue answer = left.empty() ? HostValue() : left.front();
        if (left.size() > 1) {
            left.pop_front();
        }
        return answer;
    }

    /// The calls to that target since this was last asked.
    Lines Take(const std::string& target = Activity) { return std::exchange(m_calls[target], {}); }

    /// Given in turn; the last one stays.
    std::map<std::string, std::deque<HostValue>> answers;
    bool offersClasses = true;

private:
    std::map<std::string, Lines> m_calls;
};

class ServicesTest : public EngineTest {
protected:
    /// A new run on the same data, up to where the first scene would load.
    void Relaunch() {
        Restart();
        Launch(host);
    }

    void Click(std::string_view button) {
        RunSeconds(0.5);
        PostClick(Object(button));
        RunFrames();
    }

    std::shared_ptr<ScriptedHost> host = std::make_shared<ScriptedHost>();
};

}  // namespace dralm

/*
 * Turns an effect type into its asset path; an empty result makes ObjectManager create nothing.
 */
#include "frame/pools/FxPathBase.h"

#include "frame/log/Debugger.h"

namespace dralm {

std::string FxPathBase::GetFxPath(int type) {
    if (type == 0 || m_fxDict->empty()) {
        return "";
    }
    if (!m_fxDict->contains(type)) {
        Debugger::LogError("[vrom]fx path is null:{0}", type);
        return "";
    }
    return m_fxDict->at(type);
}

}  // namespace dralm

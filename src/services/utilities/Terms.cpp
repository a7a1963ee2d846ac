#include "services/utilities/Terms.h"

#include <map>

#include "tables/text/TolvarTextLocalization.h"

namespace dralm::Terms {

std::string Translate(const std::string& term) {
    static const std::map<std::string, std::string> sourceTexts{
        {"AD/NOREADY", "暂时没有可播放的视频，请稍后再试。"},
        {"AD/BREAK", "视频还没看完，无法获得奖励。"},
        {"Days", "{0}天"},
    };
    const auto found = sourceTexts.find(term);
    return found == sourceTexts.end() ? term
                                      : TolvarTextLocalization::GetTranslageText(found->second);
}

}  // namespace dralm::Terms

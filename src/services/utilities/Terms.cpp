/*
 * Translates in two steps: a term leads to its Chinese source text, and that text is what the
 * localization table is asked for.
 */
#include "services/utilities/Terms.h"

#include <map>

#include "tables/text/TolvarTextLocalization.h"

namespace dralm::Terms {

std::string Translate(const std::string& term) {
    // Built once, on the first call. The {0} in "Days" is left for the caller to fill in.
    static const std::map<std::string, std::string> sourceTexts{
        {"AD/NOREADY", "暂无视频，请稍后再试。"},
        {"AD/BREAK", "看完视频才能获得奖励。"},
        {"Days", "{0}天"},
    };
    const auto found = sourceTexts.find(term);
    return found == sourceTexts.end() ? term
                                      : TolvarTextLocalization::GetTranslageText(found->second);
}

}  // namespace dralm::Terms

// The bake's regional wordings of traditional Chinese against the ones the documents list.
#include "bake/tables/Traditional.h"

#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"

namespace dralm {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

TEST(TraditionalTest, TheBakeAllowsTheRegionalWordingsThatTheDocumentsList) {
    const std::string document = Files::Read(DRALM_SOURCE_FOLDER "/docs/tables.md").value();
    Pairs listed;
    bool inTable = false;
    for (const std::string& line : Split(document, "\n")) {
        // The separator row under the header starts with "|---" and matches no branch, so it is
        // passed over. The first line after the header that does not start with "|" ends the
        // table.
        if (line.starts_with("| Simplified | Traditional |")) {
            inTable = true;
        } else if (inTable && line.starts_with("| ") && !line.starts_with("|---")) {
            // A row "| a | b | c |" splits into "| a", "b" and "c |". The first cell still has its
            // leading "| ", which substr(2) removes; the second is clean because another column
            // follows it.
            const std::vector<std::string> cells = Split(line, " | ");
            listed.emplace_back(cells.at(0).substr(2), cells.at(1));
        } else if (inTable && !line.starts_with("|")) {
            break;
        }
    }
    Pairs allowed;
    for (const bake::Wording& wording : bake::RegionalWordings()) {
        allowed.emplace_back(wording.simplified, wording.traditional);
    }
    EXPECT_THAT(allowed, testing::UnorderedElementsAreArray(listed));
}

}  // namespace
}  // namespace dralm

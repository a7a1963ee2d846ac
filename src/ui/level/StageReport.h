#pragma once

namespace dralm {

/// Reports what happens to the stage being played, whose number is the count of wins plus one.
void ReportCurrentStage(const char* type);

}  // namespace dralm
